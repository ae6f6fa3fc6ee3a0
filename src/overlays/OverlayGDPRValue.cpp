/*
 * Keeps no state of its own: awake hooks up two buttons, and each press is passed straight on to
 * ConsentFlow.
 */
#include "overlays/OverlayGDPRValue.h"

#include "overlays/ConsentFlow.h"
#include "ui/Widgets.h"

void OverlayGDPRValue::awake() {
    Widgets::wireButton(gameObject(), "ButtonFix", [this] { FixPressed(); });
    Widgets::wireButton(gameObject(), "ButtonUnderstand", [this] { UnderstandPressed(); });
}

void OverlayGDPRValue::FixPressed() {
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}

void OverlayGDPRValue::UnderstandPressed() {
    ConsentFlow::leave();
}
