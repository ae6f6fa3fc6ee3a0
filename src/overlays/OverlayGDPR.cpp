#include "overlays/OverlayGDPR.h"

#include "overlays/ConsentFlow.h"
#include "overlays/OverlayButtons.h"
#include "ui/ScreenState.h"

void OverlayGDPR::awake() {
    wireOverlayButton(gameObject(), "ButtonAwesome", [this] { AwesomePressed(); });
    wireOverlayButton(gameObject(), "ButtonSettings", [this] { SettingsPressed(); });
}

void OverlayGDPR::AwesomePressed() {
    ConsentFlow::store(true, true);
    ConsentFlow::leave();
}

void OverlayGDPR::SettingsPressed() {
    if (!secondNotice) {
        ConsentFlow::moveTo(Panel::Overlay::GDPR2);
        return;
    }
    ScreenState::current().consent.enteredFromStartup = true;
    ConsentFlow::moveTo(Panel::Overlay::GDPRSelection);
}
