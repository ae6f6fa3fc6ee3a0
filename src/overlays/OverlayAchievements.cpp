#include "overlays/OverlayAchievements.h"

#include "model/Brain.h"
#include "overlays/OverlayButtons.h"
#include "ui/Panel.h"

void OverlayAchievements::awake() {
    wireOverlayButton(gameObject(), "ButtonClose", [this] { closePressed(); });
}

void OverlayAchievements::closePressed() {
    if (Panel* panel = Panel::self()) {
        panel->closeOverlay();
    }
    Brain::rewardedAdverts().forgetAchievementGold();
}
