#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <functional>

// A control that tells its listeners when it is clicked.
class Button : public Selectable {
public:
    UiEvent<>& onClickEvent() { return clicked; }
    // Makes handler the one listener of the clicks.
    void setOnlyListener(std::function<void()> handler) {
        clicked.removeAllListeners();
        clicked.addListener(std::move(handler));
    }

protected:
    void onClick() override { clicked.invoke(); }

private:
    UiEvent<> clicked;
};
