/*
 * Hooks up two buttons that hand over to ConsentFlow.
 */
#include "overlays/OverlayGDPRWarning.h"

#include "overlays/ConsentFlow.h"
#include "ui/ScreenState.h"
#include "ui/Widgets.h"

void OverlayGDPRWarning::awake() {
    Widgets::wireButton(gameObject(), "ButtonClose", [this] { ClosePressed(); });
    Widgets::wireButton(gameObject(), "ButtonFix", [this] { FixPressed(); });
}

void OverlayGDPRWarning::ClosePressed() {
    ConsentFlow::leave();
}

void OverlayGDPRWarning::FixPressed() {
    ScreenState::Consent& consent = ScreenState::current().consent;
    // Both flags are shared state, so they are cleared before the move; a value left by an earlier
    // entry would still be set in the selection.
    consent.enteredFromSettingsPanel = false;
    consent.enteredFromStartup = false;
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}
