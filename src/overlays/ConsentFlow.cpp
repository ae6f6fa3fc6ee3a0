#include "overlays/ConsentFlow.h"

#include "model/Brain.h"
#include "services/AdManager.h"

namespace ConsentFlow {

void store(bool analytics, bool advertising) {
    Brain::setAnalyticConsent(analytics);
    Brain::setAdConsent(advertising);
    AdManager::tellGivenConsent();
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
