#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <optional>

class Label;

// A small mark on the top bar after a save that reached the disk: full strength for holdSeconds
// of game time, then fading out over fadeSeconds. A busy factory saves about once a second (the
// cash of each second), so after showing the mark stays dark for quietSeconds whatever is saved,
// instead of pulsing (and redrawing the screens) all the time. Its child "Text" is the mark; it
// takes no presses.
class SaveMark : public Component {
public:
    static constexpr double holdSeconds = 0.3;
    static constexpr double fadeSeconds = 0.7;
    static constexpr double quietSeconds = 20.0;

    bool isShowing() const;

protected:
    void awake() override;
    void update() override;

private:
    ObjectRef<GameObject> mark;
    ObjectRef<Label> text;
    Color textColour;
    long long savesSeen = 0;
    std::optional<double> shownAt;
};
