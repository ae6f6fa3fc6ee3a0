/*
 * Closes the overlay first and then has the game drop the awaited achievement gold; a missing
 * panel doesn't keep the game from being told, nor the reverse.
 */
#include "overlays/OverlayAchievements.h"

#include "game/Game.h"
#include "platform/scene/Scene.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

void OverlayAchievements::awake() {
    Widgets::wireButton(gameObject(), "ButtonClose", [this] { closePressed(); });
}

void OverlayAchievements::closePressed() {
    if (Panel* panel = Panel::self()) {
        panel->closeOverlay();
    }
    if (Game* game = Game::of(scene())) {
        game->giveUpAchievementGold();
    }
}
