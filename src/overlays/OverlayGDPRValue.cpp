#include "overlays/OverlayGDPRValue.h"

#include "overlays/ConsentFlow.h"
#include "overlays/OverlayButtons.h"

void OverlayGDPRValue::awake() {
    wireOverlayButton(gameObject(), "ButtonFix", [this] { FixPressed(); });
    wireOverlayButton(gameObject(), "ButtonUnderstand", [this] { UnderstandPressed(); });
}

void OverlayGDPRValue::FixPressed() {
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}

void OverlayGDPRValue::UnderstandPressed() {
    ConsentFlow::leave();
}
