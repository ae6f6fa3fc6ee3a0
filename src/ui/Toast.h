#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

class Image;
class Label;

// One short line drawn over every screen (the panel, the top bar and the overlays) that goes
// by itself: full strength for holdSeconds of game time, then fading out over fadeSeconds. It
// takes no presses and pauses nothing; a new line replaces the one showing and starts its time
// again. Its child "Box" (an image) holds the label "Text"; changes show from the next frame.
class Toast : public Component {
public:
    static constexpr double holdSeconds = 1.5;
    static constexpr double fadeSeconds = 0.5;

    void show(const std::string& line);
    bool isShowing() const;
    // The line showing; empty while none shows.
    std::string line() const;

protected:
    void awake() override;
    void update() override;

private:
    // Fades the box and its text to strength (1 as authored, 0 gone).
    void setStrength(float strength);

    ObjectRef<GameObject> box;
    ObjectRef<Image> background;
    ObjectRef<Label> text;
    Color backgroundColour;
    Color textColour;
    double shownAt = 0.0;
};
