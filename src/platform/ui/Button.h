#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// A control that tells its listeners when it is clicked.
class Button : public Selectable {
public:
    UiEvent<>& onClickEvent() { return clicked; }

protected:
    void onClick() override { clicked.invoke(); }

private:
    UiEvent<> clicked;
};
