#include "overlays/OverlayAchievementsGrid.h"

#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdManager.h"
#include "ui/DecimalMessage.h"

namespace {

const Color gatherOn{0.5f, 0.5f, 0.5f, 1.0f};
const Color gatherOff{0.5f, 0.5f, 0.5f, 0.175f};
const Color gather2xOn{1.0f, 0.5882f, 0.0784f, 1.0f};
const Color gather2xOff{1.0f, 0.5882f, 0.0784f, 0.175f};

void setLabel(GameObject& row, const char* name, const std::string& text) {
    GameObject* child = row.find(name);
    auto* label = child ? child->getComponent<Label>() : nullptr;
    if (label && label->text() != text) {
        label->setText(text);
    }
}

void tint(GameObject& row, const char* name, const Color& colour) {
    GameObject* child = row.find(name);
    if (auto* image = child ? child->getComponent<Image>() : nullptr) {
        image->setColor(colour);
    }
}

void listen(GameObject& row, const char* name, std::function<void()> handler) {
    GameObject* child = row.find(name);
    if (auto* button = child ? child->getComponent<Button>() : nullptr) {
        button->onClickEvent().addListener(std::move(handler));
    }
}

} // namespace

void OverlayAchievementsGrid::start() {
    Populate();
    Refresh();
}

void OverlayAchievementsGrid::onEnable() {
    if (!achievementItemObjects.empty()) {
        Refresh();
    }
}

void OverlayAchievementsGrid::update() {
    Refresh();
}

void OverlayAchievementsGrid::Populate() {
    for (int i = 0; i < Brain::achievement().getAchievementCount(); ++i) {
        GameObject* copy = scene().instantiate(rowTemplate, &gameObject());
        if (!copy) {
            continue;
        }
        achievementItemObjects.push_back(refTo(*copy));
        const std::string message = std::to_string(i);
        listen(*copy, "ButtonGather", [this, message] { buttonGatherPressed(message); });
        listen(*copy, "ButtonGather2x", [this, message] { buttonGather2xPressed(message); });
    }
}

GameObject* OverlayAchievementsGrid::row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= achievementItemObjects.size()) {
        return nullptr;
    }
    return achievementItemObjects[static_cast<std::size_t>(index)].get();
}

void OverlayAchievementsGrid::Refresh() {
    Components::achievement& achievements = Brain::achievement();
    const bool videoReady = AdManager::IsRewardedVideoReady();
    for (int i = 0; i < static_cast<int>(achievementItemObjects.size()); ++i) {
        GameObject* target = row(i);
        if (!target) {
            continue;
        }
        const std::string info = achievements.getInfo(i);
        const std::size_t split = info.find('^');
        setLabel(*target, "TextTitle", info.substr(0, split));
        setLabel(*target, "TextInfo", split == std::string::npos ? std::string() : info.substr(split + 1));
        setLabel(*target, "TextGold", achievements.getName(i));
        const bool collectable = achievements.canCollect(i);
        tint(*target, "ButtonGather", collectable ? gatherOn : gatherOff);
        tint(*target, "ButtonGather2x", collectable && videoReady ? gather2xOn : gather2xOff);
    }
}

void OverlayAchievementsGrid::buttonGatherPressed(const std::string& message) {
    const int index = parseDecimalMessage(message);
    Log::write("gather:" + std::to_string(index));
    Brain::achievement().collect(index);
}

void OverlayAchievementsGrid::buttonGather2xPressed(const std::string& message) {
    const int index = parseDecimalMessage(message);
    if (!AdManager::IsRewardedVideoReady()) {
        if (Brain::achievement().canCollect(index)) {
            AdManager::tellAdvertNotAvailable();
        }
        return;
    }
    Log::write("gather2x:" + std::to_string(index));
    if (Brain::achievement().collectDouble(index)) {
        Brain::rewardedAdverts().askFor(Reward::AchievementGold{index});
        AdManager::showVideo();
    }
}
