#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <string>

// An on/off switch that flips when clicked. Its mark (a child object given by path) shows
// while it is on.
class Toggle : public Selectable {
public:
    bool isOn() const { return on; }
    // Sets the state; listeners hear of a change.
    void setIsOn(bool isOn);
    // Sets the state without telling the listeners.
    void setIsOnWithoutNotify(bool isOn);
    void setMarkPath(std::string path);
    UiEvent<bool>& onValueChanged() { return changed; }

protected:
    void start() override;
    void onClick() override { setIsOn(!on); }

private:
    void showMark() const;

    bool on = false;
    std::string markPath;
    UiEvent<bool> changed;
};
