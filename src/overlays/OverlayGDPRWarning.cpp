#include "overlays/OverlayGDPRWarning.h"

#include "overlays/ConsentFlow.h"
#include "services/GameSession.h"
#include "ui/Widgets.h"

void OverlayGDPRWarning::awake() {
    Widgets::wireButton(gameObject(), "ButtonClose", [this] { ClosePressed(); });
    Widgets::wireButton(gameObject(), "ButtonFix", [this] { FixPressed(); });
}

void OverlayGDPRWarning::ClosePressed() {
    ConsentFlow::leave();
}

void OverlayGDPRWarning::FixPressed() {
    GameSession::Consent& consent = GameSession::current().consent;
    consent.enteredFromSettingsPanel = false;
    consent.enteredFromStartup = false;
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}
