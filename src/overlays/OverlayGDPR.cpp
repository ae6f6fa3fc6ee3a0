/*
 * Accepting stores both consents before leaving, because leaving hands the network whatever is
 * stored; the settings button stores nothing and only moves on.
 */
#include "overlays/OverlayGDPR.h"

#include "overlays/ConsentFlow.h"
#include "ui/ScreenState.h"
#include "ui/Widgets.h"

void OverlayGDPR::awake() {
    Widgets::wireButton(gameObject(), "ButtonAwesome", [this] { AwesomePressed(); });
    Widgets::wireButton(gameObject(), "ButtonSettings", [this] { SettingsPressed(); });
}

void OverlayGDPR::AwesomePressed() {
    ConsentFlow::store(scene(), true, true);
    ConsentFlow::leave();
}

void OverlayGDPR::SettingsPressed() {
    if (!secondNotice) {
        ConsentFlow::moveTo(Panel::Overlay::GDPR2);
        return;
    }
    // Remembered for the selection, whose back button then returns to the second notice.
    ScreenState::current().consent.enteredFromStartup = true;
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}
