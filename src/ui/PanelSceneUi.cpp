/*
 * Passes requests from the factory and the model on to the panel, its overlays, the top bar and
 * the tabs. The panel is held by an ObjectRef that is tested before each use, while the top bar is
 * looked up anew through ScorePanel::self(). Without its target a query gives a default answer and
 * a command does nothing. Tab refreshes go another way: they only set a flag.
 */
#include "ui/PanelSceneUi.h"

#include "platform/scene/GameObject.h"
#include "ui/AdvertOffer.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelBoosts.h"
#include "ui/PanelSettings.h"
#include "ui/PanelUpgrades.h"
#include "ui/ScorePanel.h"
#include "ui/Toast.h"

PanelSceneUi::PanelSceneUi(Panel& panel) : panel(refTo(panel)) {}

// Compares identity, not just type: answers installed for an earlier panel, or of another SceneUi
// class, give false.
bool PanelSceneUi::isInstalledFor(const Panel& panel) {
    const auto* installed = dynamic_cast<const PanelSceneUi*>(&SceneUi::current());
    return installed && installed->panel.get() == &panel;
}

// Once the panel is gone, this and the next two queries give the base class's answer.
bool PanelSceneUi::isShowingOverlay() const { return panel ? panel->isShowingOverlay() : SceneUi::isShowingOverlay(); }

float PanelSceneUi::getPanelYPos() const { return panel ? panel->getPanelYPos() : SceneUi::getPanelYPos(); }

float PanelSceneUi::getPanelHeightRatio() const {
    return panel ? panel->getPanelHeightRatio() : SceneUi::getPanelHeightRatio();
}

void PanelSceneUi::showLuckyOverlay() {
    if (panel) {
        panel->showOverlay(Panel::Overlay::Lucky);
    }
}

void PanelSceneUi::showCollectOverlay() {
    if (panel) {
        panel->showOverlay(Panel::Overlay::Collect);
    }
}

float PanelSceneUi::topBarHeight() const {
    const ScorePanel* bar = ScorePanel::self();
    return bar ? bar->getHeight() : 0.0f;
}

void PanelSceneUi::updateMultiplierCountDowns() {
    if (ScorePanel* bar = ScorePanel::self()) {
        bar->updateMultiplierCountDowns();
    }
}

void PanelSceneUi::showAchievementButton(bool collectable) {
    if (ScorePanel* bar = ScorePanel::self()) {
        bar->showAchievementButton(collectable);
    }
}

// The flag is static, so no tab object is needed to set it.
void PanelSceneUi::forceRefreshBallsTab() { PanelBalls::forceRefresh() = true; }

void PanelSceneUi::refreshCurrentPanel() {
    if (panel) {
        panel->refreshCurrentPanel();
    }
}

void PanelSceneUi::forceRefreshBallsAndUpgradesTabs() {
    PanelBalls::forceRefresh() = true;
    PanelUpgrades::forceRefresh() = true;
}

// The cast drops the fraction, so 44.7 units become 44. The value is stored statically and needs
// no bar to exist yet.
void PanelSceneUi::setTopBarYConstraint(float units) { ScorePanel::yConstraint() = static_cast<int>(units); }

void PanelSceneUi::luckyDidLoadAd() {
    if (AdvertOffer* lucky = advertOffer(Panel::Overlay::Lucky)) {
        lucky->didLoadAd();
    }
}

void PanelSceneUi::collectDidLoadAd() {
    if (AdvertOffer* collect = advertOffer(Panel::Overlay::Collect)) {
        collect->didLoadAd();
    }
}

void PanelSceneUi::collectDidStartAd() {
    if (AdvertOffer* collect = advertOffer(Panel::Overlay::Collect)) {
        collect->didStartAd();
    }
}

// Looks the offer up afresh on each call and keeps no pointer. A missing panel, a missing overlay
// object or a root without an AdvertOffer all end in null, which the callers above take as nothing
// to tell.
AdvertOffer* PanelSceneUi::advertOffer(Overlay overlay) const {
    const GameObject* root = panel ? panel->overlayObject(overlay) : nullptr;
    return root ? root->getComponent<AdvertOffer>() : nullptr;
}

void PanelSceneUi::showToast(const std::string& line) {
    if (Toast* toast = panel ? panel->toast() : nullptr) {
        toast->show(line);
    }
}

void PanelSceneUi::showBoostsCollectOverlay() {
    if (panel) {
        panel->showOverlay(Panel::Overlay::BoostsCollect);
    }
}

// An overlay root without children counts as no consent notice, so the object's existence alone is
// not enough.
bool PanelSceneUi::hasConsentOverlay() const {
    const GameObject* notice = panel ? panel->overlayObject(Panel::Overlay::GDPR) : nullptr;
    return notice && notice->childCount() > 0;
}

void PanelSceneUi::showConsentOverlay() {
    if (panel) {
        panel->showOverlay(Panel::Overlay::GDPR);
    }
}

void PanelSceneUi::forceRefreshSettingsTab() { PanelSettings::forceRefresh() = true; }
