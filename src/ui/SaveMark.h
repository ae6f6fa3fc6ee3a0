#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Label;

// A small mark on the top bar after each save that reached the disk: full strength for
// holdSeconds of game time, then fading out over fadeSeconds. Its child "Text" is the mark;
// it takes no presses.
class SaveMark : public Component {
public:
    static constexpr double holdSeconds = 0.3;
    static constexpr double fadeSeconds = 0.7;

    bool isShowing() const;

protected:
    void awake() override;
    void update() override;

private:
    ObjectRef<GameObject> mark;
    ObjectRef<Label> text;
    Color textColour;
    long long savesSeen = 0;
    double shownAt = 0.0;
};
