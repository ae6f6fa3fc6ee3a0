/*
 * Carries out or drops a prestige once the player has answered; the decision whether it is allowed
 * rests with Game::prestige.
 */
#include "overlays/OverlayPrestige.h"

#include "platform/scene/GameObject.h"
#include "game/Game.h"
#include "platform/scene/Scene.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

void OverlayPrestige::awake() {
    Widgets::wireButton(gameObject(), "ButtonConfirm", [this] { confirmPressed(); });
    Widgets::wireButton(gameObject(), "ButtonCancel", [this] { cancelPressed(); });
}

void OverlayPrestige::confirmPressed() {
    Panel* panel = Panel::self();
    if (!panel || panel->shownOverlay() != Panel::Overlay::Prestige) {
        return;
    }
    // Closed before the attempt, so the overlay is gone whether or not the prestige succeeds; the
    // refresh below follows only a success.
    panel->closeOverlay();
    // Refused (the bank fell short meanwhile): the factory keeps its balls and its levels.
    Game* game = Game::of(scene());
    if (!game || !game->prestige()) {
        return;
    }
    panel->refreshCurrentPanel();
}

void OverlayPrestige::cancelPressed() {
    if (Panel* panel = Panel::self()) {
        panel->closeOverlay();
    }
}
