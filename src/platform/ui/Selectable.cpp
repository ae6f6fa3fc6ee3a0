/*
 * Lets a click through only to a started, active, interactable control.
 */
#include "platform/ui/Selectable.h"

void Selectable::click() {
    if (interactable_ && hasStarted() && isActiveAndEnabled()) {
        onClick();
    }
}
