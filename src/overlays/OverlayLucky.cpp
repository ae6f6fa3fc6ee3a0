/*
 * Shows the current lucky ball's prize and keeps the watch button in step with whether a rewarded
 * video is ready. The prize texts and picture are polled from Brain in update, while the button
 * changes only on events: onEnable, didLoadAd and a press. Both presses first check with Panel
 * that this overlay is the one showing.
 */
#include "overlays/OverlayLucky.h"

#include "game/Game.h"
#include "model/Brain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "services/AdManager.h"
#include "ui/GlobalUIConstants.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

using Widgets::setLabel;

OverlayLucky* OverlayLucky::self() { return InstanceSlot<OverlayLucky>::get(); }

OverlayLucky::OverlayLucky() : slot(*this) {}

PanelSprite OverlayLucky::getLuckyImage(const Components::luckyball& lucky) {
    using type = Components::luckyball::type;
    switch (lucky.luckyBallType) {
    case type::gold:
        return PanelSprite::Gold1;
    case type::multiple4:
    case type::multiple8:
        return PanelSprite::BoostsLightning;
    // Cash shares the clock with any value not listed above.
    case type::cash:
        break;
    }
    return PanelSprite::BoostsClock;
}

void OverlayLucky::awake() {
    GameObject& root = gameObject();
    TextTitle = refOrEmpty(root.find("TextTitle"));
    TextInfo = refOrEmpty(root.find("TextInfo"));
    ImageType = refOrEmpty(root.find("ImageType"));
    ButtonWatch = refOrEmpty(root.find("ButtonWatch"));
    TextButtonText = refOrEmpty(root.find("ButtonWatch/TextButton"));
    Widgets::wireButton(root, "ButtonClose", [this] { closePressed(); });
    Widgets::wireButton(root, "ButtonWatch", [this] { watchPressed(); });
    initialised = true;
}

void OverlayLucky::onEnable() {
    // The child references are filled in awake, so until it has run there is no button to set.
    if (!initialised) {
        return;
    }
    // Readiness may have changed since the button was last set, so it is asked again on each
    // enable.
    if (AdManager::IsRewardedVideoReady()) {
        didLoadAd();
    } else {
        disable2X();
    }
}

void OverlayLucky::update() {
    const Components::luckyball& lucky = Brain::luckyball();
    setLabel(TextInfo, lucky.getInfo());
    setLabel(TextTitle, lucky.getTitle());
    Panel* panel = Panel::self();
    if (auto* image = ImageType && panel ? ImageType->getComponent<Image>() : nullptr) {
        image->setSprite(panel->GetSpriteImage(getLuckyImage(lucky)));
    }
}

void OverlayLucky::didLoadAd() {
    setLabel(TextButtonText, "Watch");
    Widgets::setButtonState(ButtonWatch, true, GlobalUIConstants::buttonColorActive);
}

void OverlayLucky::disable2X() {
    setLabel(TextButtonText, "Loading...");
    Widgets::setButtonState(ButtonWatch, false, GlobalUIConstants::buttonColorInactiveAlphad);
}

void OverlayLucky::closePressed() {
    Panel* panel = Panel::self();
    // Without this check a late press could close a different overlay.
    if (panel && panel->shownOverlay() == Panel::Overlay::Lucky) {
        panel->closeOverlay();
    }
}

void OverlayLucky::watchPressed() {
    Panel* panel = Panel::self();
    // A press that arrives after the overlay closed asks for nothing.
    if (!panel || panel->shownOverlay() != Panel::Overlay::Lucky) {
        return;
    }
    // Disabled before anything else, so a second press cannot follow. If no video is ready, the
    // button stays on "Loading..." until didLoadAd or the next enable.
    disable2X();
    // The advert offered has gone since the button was enabled: the prize stays on offer.
    if (!AdManager::IsRewardedVideoReady()) {
        AdManager::tellAdvertNotAvailable();
        return;
    }
    if (Game* game = Game::of(scene())) {
        game->watchAdvertForLuckyPrize();
    }
    panel->closeOverlay();
}
