#include "ui/PanelComponents.h"

#include "overlays/OverlayAchievements.h"
#include "overlays/OverlayAchievementsGrid.h"
#include "overlays/OverlayBoostsCollect.h"
#include "overlays/OverlayCollect.h"
#include "overlays/OverlayGDPR.h"
#include "overlays/OverlayGDPRSelection.h"
#include "overlays/OverlayGDPRValue.h"
#include "overlays/OverlayGDPRWarning.h"
#include "overlays/OverlayLucky.h"
#include "overlays/OverlayPrestige.h"
#include "platform/scene/GameObject.h"
#include "ui/MultiplierTimer.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelBoosts.h"
#include "ui/PanelSettings.h"
#include "ui/PanelUpgrades.h"
#include "ui/ScorePanel.h"
#include "ui/Toast.h"

namespace {

template <class Tab>
ComponentFactory tab(std::shared_ptr<std::vector<std::string>> referenced) {
    return [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const std::string cell = s.string("cellTemplate");
        referenced->push_back(cell);
        return [cell](GameObject& object) { object.addComponent<Tab>(cell); };
    };
}

// The Settings tab, the Achievements overlay and the consent screens.
void addSettingsComponents(ComponentRegistry& registry, const std::shared_ptr<std::vector<std::string>>& referenced) {
    registry.add("PanelSettings", tab<PanelSettings>(referenced));
    registry.addPlain<OverlayAchievements>("OverlayAchievements");
    registry.add("OverlayAchievementsGrid", [referenced](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const std::string row = s.string("rowTemplate");
        referenced->push_back(row);
        return [row](GameObject& object) { object.addComponent<OverlayAchievementsGrid>(row); };
    });
    registry.add("OverlayGDPR", [](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const bool second = s.boolean("secondNotice", false);
        return [second](GameObject& object) { object.addComponent<OverlayGDPR>(second); };
    });
    registry.addPlain<OverlayGDPRSelection>("OverlayGDPRSelection");
    registry.addPlain<OverlayGDPRValue>("OverlayGDPRValue");
    registry.addPlain<OverlayGDPRWarning>("OverlayGDPRWarning");
}

} // namespace

void addPanelComponents(ComponentRegistry& registry, const std::shared_ptr<std::vector<std::string>>& referenced) {
    registry.addPlain<Panel>("Panel");
    registry.addPlain<ScorePanel>("ScorePanel");
    registry.add("MultiplierTimer", [](const ContentObject& s, const ContentContext&) -> ComponentBuilder {
        const bool isOcta = s.boolean("isOcta", false);
        return [isOcta](GameObject& object) { object.addComponent<MultiplierTimer>(isOcta); };
    });
    registry.add("PanelBalls", tab<PanelBalls>(referenced));
    registry.add("PanelUpgrades", tab<PanelUpgrades>(referenced));
    registry.add("PanelBoosts", tab<PanelBoosts>(referenced));
    registry.addPlain<OverlayCollect>("OverlayCollect");
    registry.addPlain<OverlayPrestige>("OverlayPrestige");
    registry.addPlain<OverlayLucky>("OverlayLucky");
    registry.addPlain<OverlayBoostsCollect>("OverlayBoostsCollect");
    registry.addPlain<Toast>("Toast");
    addSettingsComponents(registry, referenced);
}
