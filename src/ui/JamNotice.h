#pragma once

#include "platform/InstanceSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scene/FactoryJam.h"

// A short panel under the top bar that says what stopped the factory and which upgrade helps,
// shown when the player taps the stop warning; a tap on it opens the Upgrades tab at that
// upgrade's cell. It goes by itself after showSeconds of game time, and at once while an
// overlay shows (it never covers one). Its child "Box" (an image with a button) holds the
// label "Text". Changes show from the next frame.
class JamNotice : public Component {
public:
    static constexpr double showSeconds = 5.0;
    static constexpr const char* grindersFull = "Grinders are full: upgrade grinder speed or size";
    static constexpr const char* hammersFull = "Hammers are full: upgrade hammer speed";

    // The notice of the current session, or null.
    static JamNotice* self();
    // The line for a stop; empty for none.
    static const char* explanation(FactoryJam jam);
    // The Upgrades tab cell that helps with a stop; -1 for none.
    static int helpingCell(FactoryJam jam);

    // Shows what stopped, unless nothing has or an overlay shows.
    void explain(FactoryJam jam);
    bool isShowing() const;
    // Opens the Upgrades tab at the cell that helps and hides the notice.
    void pressed();

protected:
    void awake() override;
    void update() override;

private:
    InstanceSlot<JamNotice> slot;
    void hide();

    ObjectRef<GameObject> box;
    ObjectRef<GameObject> text;
    FactoryJam shown = FactoryJam::None;
    double shownAt = 0.0;
};
