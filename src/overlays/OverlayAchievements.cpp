#include "overlays/OverlayAchievements.h"

#include "model/Brain.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

void OverlayAchievements::awake() {
    Widgets::wireButton(gameObject(), "ButtonClose", [this] { closePressed(); });
}

void OverlayAchievements::closePressed() {
    if (Panel* panel = Panel::self()) {
        panel->closeOverlay();
    }
    Brain::rewardedAdverts().forgetAchievementGold();
}
