#pragma once

#include "model/GameState.h"
#include "model/PlayStatistics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The Statistics overlay: the player's lifetime figures (time played, balls, money, prestiges,
// gold, adverts, achievements) and how long ago the game was last saved, as two columns, the
// names in "TextNames" and the figures in "TextValues", one line each; redrawn every frame it
// shows. Its close button closes it.
class OverlayStatistics : public Component {
public:
    using Row = std::pair<std::string, std::string>;

    // The lines the overlay shows for a record, the figures kept beside it, and the seconds
    // since the last save reached the disk (none before the first).
    static std::vector<Row> rows(const GameState& record, const PlayStatistics::Counters& counters,
                                 int achievementsGathered, std::optional<double> lastSaveAgeSeconds);

    void closePressed();

protected:
    void awake() override;
    void update() override;

private:
    ObjectRef<GameObject> names;
    ObjectRef<GameObject> values;
};
