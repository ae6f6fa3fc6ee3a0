/*
 * Lets the player set the two consents separately. Enabling loads the toggles from the consents
 * given, and both Accept and Back store them again before choosing the next screen, so going back
 * keeps the changes. Where Back leads depends on the entry flags in the shared screen state, which
 * must be set before this screen opens.
 */
#include "overlays/OverlayGDPRSelection.h"

#include "model/Brain.h"
#include "overlays/ConsentFlow.h"
#include "platform/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "services/Deployment.h"
#include "ui/ScreenState.h"
#include "ui/Widgets.h"

namespace {

constexpr const char* analyticsToggle = "TextStuff1/Toggle";
constexpr const char* advertisingToggle = "TextStuff2/Toggle";

} // namespace

void OverlayGDPRSelection::awake() {
    Widgets::wireButton(gameObject(), "ButtonAccept", [this] { AcceptPressed(); });
    Widgets::wireButton(gameObject(), "ButtonBack", [this] { BackPressed(); });
    for (int link = 1; link <= linkCount; ++link) {
        const std::string name = "ButtonLink" + std::to_string(link);
        Widgets::wireButton(gameObject(), name.c_str(), [this, link] { LinkPressed(link); });
        GameObject* text = gameObject().find(name + "/Text");
        if (auto* label = text ? text->getComponent<Label>() : nullptr) {
            // Links count from 1 and the list from 0, so link 5 reads entry 4; the list needs at
            // least linkCount entries.
            label->setText(Deployment::policyLinks()[static_cast<std::size_t>(link - 1)]);
        }
    }
}

void OverlayGDPRSelection::onEnable() {
    if (Toggle* analytics = toggle(analyticsToggle)) {
        // Set without notifying, so that loading the stored value doesn't count as a change by the
        // player.
        analytics->setIsOnWithoutNotify(Brain::analyticConsentGiven());
    }
    if (Toggle* advertising = toggle(advertisingToggle)) {
        advertising->setIsOnWithoutNotify(Brain::adConsentGiven());
    }
}

Toggle* OverlayGDPRSelection::toggle(const char* path) const {
    GameObject* object = gameObject().find(path);
    return object ? object->getComponent<Toggle>() : nullptr;
}

void OverlayGDPRSelection::storeToggles() {
    const Toggle* analytics = toggle(analyticsToggle);
    const Toggle* advertising = toggle(advertisingToggle);
    // A missing toggle stands for the consent already given, so storing leaves that choice as it
    // was.
    ConsentFlow::store(scene(), analytics ? analytics->isOn() : Brain::analyticConsentGiven(),
                       advertising ? advertising->isOn() : Brain::adConsentGiven());
}

void OverlayGDPRSelection::AcceptPressed() {
    storeToggles();
    // Asked of the model after storing, so the new choices decide. Analytics on with adverts off,
    // for example, leads to the value screen.
    if (Brain::analyticConsent() && Brain::adConsent()) {
        ConsentFlow::leave();
    } else {
        ConsentFlow::moveTo(Panel::Overlay::GDPRValue);
    }
}

void OverlayGDPRSelection::BackPressed() {
    storeToggles();
    const ScreenState::Consent& consent = ScreenState::current().consent;
    // The start-up flag is tested first and wins if both are set. With neither flag set the
    // warning follows; with only the settings flag the screens are left.
    if (consent.enteredFromStartup) {
        ConsentFlow::moveTo(Panel::Overlay::GDPR2);
    } else if (!consent.enteredFromSettingsPanel) {
        ConsentFlow::moveTo(Panel::Overlay::GDPRWarning);
    } else {
        ConsentFlow::leave();
    }
}

void OverlayGDPRSelection::LinkPressed(int link) {
    // Guards the list access below: 0 would give index -1, and 6 would read past the fifth entry.
    if (link < 1 || link > linkCount) {
        return;
    }
    // The plain address, never the label's styled text.
    Platform::browser().open(Deployment::policyLinks()[static_cast<std::size_t>(link - 1)]);
}
