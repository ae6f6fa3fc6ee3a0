#include "overlays/OverlayGDPRWarning.h"

#include "overlays/ConsentFlow.h"
#include "overlays/OverlayButtons.h"
#include "ui/ScreenState.h"

void OverlayGDPRWarning::awake() {
    wireOverlayButton(gameObject(), "ButtonClose", [this] { ClosePressed(); });
    wireOverlayButton(gameObject(), "ButtonFix", [this] { FixPressed(); });
}

void OverlayGDPRWarning::ClosePressed() {
    ConsentFlow::leave();
}

void OverlayGDPRWarning::FixPressed() {
    ScreenState::Consent& consent = ScreenState::current().consent;
    consent.enteredFromSettingsPanel = false;
    consent.enteredFromStartup = false;
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}
