/*
 * Builds one row for each achievement when the component starts, then rewrites texts and button
 * tints from the model on every update. The row list is the shared state: start() fills it through
 * Populate(), and Refresh() walks it by the same index that the model uses. Button presses carry
 * that index to the game, which does the actual gathering, so a changed amount shows at the next
 * refresh and not in the handlers.
 */
#include "overlays/OverlayAchievementsGrid.h"

#include "game/Game.h"
#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/AdManager.h"
#include "ui/GlobalUIConstants.h"
#include "ui/Widgets.h"

using Widgets::setLabel;
using Widgets::tint;

void OverlayAchievementsGrid::start() {
    Populate();
    Refresh();
}

void OverlayAchievementsGrid::onEnable() {
    // Rows exist only once start() has run, so an enable before that has nothing to rewrite.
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
        // The index is captured by value, so the button keeps its own achievement after the loop
        // has moved on.
        Widgets::wireButton(*copy, "ButtonGather", [this, i] { buttonGatherPressed(i); });
        Widgets::wireButton(*copy, "ButtonGather2x", [this, i] { buttonGather2xPressed(i); });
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
    // Read once per refresh, so the whole list shows the same advert state.
    const bool videoReady = AdManager::IsRewardedVideoReady();
    for (int i = 0; i < static_cast<int>(achievementItemObjects.size()); ++i) {
        GameObject* target = row(i);
        if (!target) {
            continue;
        }
        const AchievementInfo info = achievements.getInfo(i);
        setLabel(*target, "TextTitle", info.title);
        setLabel(*target, "TextInfo", info.progress);
        setLabel(*target, "TextGold", achievements.getName(i));
        const bool collectable = achievements.canCollect(i);
        tint(*target, "ButtonGather",
             collectable ? GlobalUIConstants::gatherOn : GlobalUIConstants::gatherOff);
        // Only the tint changes here and the button isn't disabled, so a press can still arrive
        // without a video; buttonGather2xPressed() therefore asks again.
        tint(*target, "ButtonGather2x",
             collectable && videoReady ? GlobalUIConstants::gather2xOn : GlobalUIConstants::gather2xOff);
    }
}

void OverlayAchievementsGrid::buttonGatherPressed(int index) {
    Log::write("gather:" + std::to_string(index));
    if (Game* game = Game::of(scene())) {
        game->gatherAchievement(index);
    }
}

void OverlayAchievementsGrid::buttonGather2xPressed(int index) {
    if (!AdManager::IsRewardedVideoReady()) {
        // The player is told about the missing advert only if there was gold to double; otherwise
        // the press passes silently.
        if (Brain::achievement().canCollect(index)) {
            AdManager::tellAdvertNotAvailable();
        }
        return;
    }
    Log::write("gather2x:" + std::to_string(index));
    if (Game* game = Game::of(scene())) {
        game->gatherAchievementDoubled(index);
    }
}
