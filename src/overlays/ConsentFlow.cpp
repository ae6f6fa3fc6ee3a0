/*
 * Moves between the consent screens by asking for the game and panel at the moment of each call;
 * where one is missing, that step is skipped and the rest still run.
 */
#include "overlays/ConsentFlow.h"

#include "game/Game.h"
#include "services/AdManager.h"

namespace ConsentFlow {

void store(const Scene& scene, bool analytics, bool advertising) {
    if (Game* game = Game::of(scene)) {
        game->chooseConsent(analytics, advertising);
    }
}

void moveTo(Panel::Overlay overlay) {
    if (Panel* panel = Panel::self()) {
        panel->changeOverlay(overlay);
    }
}

void leave() {
    AdManager::tellGivenConsent();
    if (Panel* panel = Panel::self()) {
        panel->closeOverlay();
    }
    AdManager::startAdvertsIfNotStarted();
}

} // namespace ConsentFlow
