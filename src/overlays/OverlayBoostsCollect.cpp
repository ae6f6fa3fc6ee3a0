/*
 * Shows the title, text and picture of the most recent boost, copied from the model on each
 * update, so a boost applied while the notice is up replaces what it shows. The world is held from
 * onEnable() until the button is pressed or the object is disabled, whichever comes first.
 */
#include "overlays/OverlayBoostsCollect.h"

#include "game/Game.h"
#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

void OverlayBoostsCollect::awake() {
    GameObject& root = gameObject();
    TextTitle = refOrEmpty(root.find("TextTitle"));
    TextInfo = refOrEmpty(root.find("TextInfo"));
    ImageBoost = refOrEmpty(root.find("ImageBoost"));
    Widgets::wireButton(root, "ButtonOkay", [this] { buttonPressed(); });
    initialised = true;
}

void OverlayBoostsCollect::onEnable() {
    // Before awake() has found the parts and wired the button, an enable must not hold the world.
    if (!initialised) {
        return;
    }
    if (Game* game = Game::of(scene())) {
        game->holdWorld(true);
    }
    Log::detail("StopUpdate: true overlayboost.onEnable");
}

void OverlayBoostsCollect::onDisable() {
    if (Game* game = Game::of(scene())) {
        game->holdWorld(false);
    }
    Log::detail("StopUpdate: false overlayboost.onDisable");
}

void OverlayBoostsCollect::update() {
    const Components::boost& boost = Brain::boost();
    Widgets::setLabel(TextTitle, boost.recentBoostTitleDisplay);
    Widgets::setLabel(TextInfo, boost.recentBoostInfoDisplay);
    Panel* panel = Panel::self();
    // The image is looked up only when a panel exists, so a non-null image also proves that the
    // panel can be used below.
    if (auto* image = ImageBoost && panel ? ImageBoost->getComponent<Image>() : nullptr) {
        image->setSprite(panel->GetSpriteImage(boost.recentBoostIsDrop ? Panel::PanelSprite::BoostsClock
                                                                        : Panel::PanelSprite::BoostsLightning));
    }
}

void OverlayBoostsCollect::buttonPressed() {
    Panel* panel = Panel::self();
    // A late press, after another overlay has taken this one's place, must not close that other
    // overlay.
    if (!panel || panel->shownOverlay() != Panel::Overlay::BoostsCollect) {
        return;
    }
    if (Game* game = Game::of(scene())) {
        game->holdWorld(false);
    }
    Log::detail("StopUpdate: false overlayboost.buttonPressed");
    panel->closeOverlay();
}
