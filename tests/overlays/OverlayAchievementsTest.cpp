/*
 * Drives the Achievements overlay by pressing its buttons in a headless game and checks the gold
 * paid, the goals shown and the adverts requested. The set-up prepares one finished goal, a ready
 * rewarded advert and zero gold, then opens the overlay. A plain gather pays once; a doubled one
 * pays at once and again when the advert's reward arrives, unless the overlay was closed in
 * between. The pending kind of reward is kept in shared state, so the tests also check that it is
 * cleared.
 */
#include "model/Brain.h"
#include "platform/ui/Label.h"
#include "services/AdManager.h"
#include "support/FakeAdvertising.h"
#include "support/HeadlessGame.h"
#include "ui/Panel.h"

namespace {

using AchievementType = Components::achievement::type;
// Counted from zero, so this is the third row.
constexpr int gatherRow = 2;

// The Achievements overlay opened from the top bar, with adverts started on a fake network
// that has a rewarded advert ready.
class OverlayAchievementsTest : public HeadlessGame {
protected:
    void configure(GameSession::Services& services) override { services.advertising = advertising; }

    // The game must be running before the network reports in. The verdict that rules do not apply
    // keeps the consent notice from covering the top bar, and five gathers reach the first goal.
    void SetUp() override {
        HeadlessGame::SetUp();
        advertising->events().sdkInitialised(ConsentApplicability::DoesNotApply);
        advertising->rewardedReady = true;
        Brain::world().setGold(0.0);
        Brain::achievement().increment(AchievementType::gather, 5.0);
        // The top bar lights its achievement button at its once-a-second refresh.
        seconds(1.1);
        ASSERT_TRUE(press("TopBar/Image/ButtonAchievementOn"));
        frames(2);
        ASSERT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Achievements);
    }

    GameObject& overlay() const { return *Panel::self()->overlayObject(Panel::Overlay::Achievements); }

    // Returns null for a row that does not exist. A negative index turns into a huge unsigned one
    // and is refused by the same comparison.
    GameObject* row(int index) const {
        GameObject* list = overlay().find("List");
        return list && static_cast<std::size_t>(index) < list->childCount()
                   ? &list->child(static_cast<std::size_t>(index))
                   : nullptr;
    }

    std::string rowText(int index, const char* name) const {
        GameObject* target = row(index);
        GameObject* child = target ? target->find(name) : nullptr;
        const auto* label = child ? child->getComponent<Label>() : nullptr;
        return label ? label->text() : "<none>";
    }

    void pressRow(int index, const char* button) {
        GameObject* target = row(index);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(press(*target->find(button)));
        frames(1);
    }

    // Plays the network's side of a full viewing in order: shown, rewarded, closed. The frame
    // afterwards lets the overlay react.
    void watchToTheEnd() {
        const std::string unit = AdManager::AdUnitIds::reward();
        advertising->events().rewardedDisplayed(unit);
        advertising->events().rewardedReceivedReward(unit, "reward", 1);
        advertising->events().rewardedHidden(unit);
        frames(1);
    }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
};

TEST_F(OverlayAchievementsTest, TheRowsShowTheSevenTracksAndAGatherPaysOnceAndMovesTheGoal) {
    EXPECT_EQ(rowText(0, "TextTitle"), "Balls crushed in app");
    EXPECT_EQ(rowText(gatherRow, "TextTitle"), "Gather income");
    EXPECT_EQ(rowText(gatherRow, "TextInfo"), "5/5 times");
    EXPECT_EQ(rowText(gatherRow, "TextGold"), "2");
    // The last of the seven tracks, counted from zero.
    ASSERT_NE(row(6), nullptr);
    pressRow(gatherRow, "ButtonGather");
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 2.0);
    // The count of 5 is kept while the goal moves to 15, and the next reward rises from 2 to 3.
    EXPECT_EQ(rowText(gatherRow, "TextInfo"), "5/15 times");
    EXPECT_EQ(rowText(gatherRow, "TextGold"), "3");
    // Nothing more to gather: the press changes nothing.
    pressRow(gatherRow, "ButtonGather");
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 2.0);
    EXPECT_EQ(advertising->count("showRewarded"), 0);
}

TEST_F(OverlayAchievementsTest, ADoubledGatherPaysAgainWhenItsAdvertEnds) {
    pressRow(gatherRow, "ButtonGather2x");
    // The ordinary 2 gold is paid with the press; the advert adds the second 2, which makes 4.
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 2.0);
    EXPECT_EQ(advertising->count("showRewarded"), 1);
    watchToTheEnd();
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 4.0);
    // The mark for a pending achievement reward must be gone, or a later advert could pay it
    // again.
    EXPECT_FALSE(Brain::isAchievementRW());
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Achievements);
}

TEST_F(OverlayAchievementsTest, ADoubledGatherClosedBeforeItsAdvertEndsPaysNothingMoreAndNoBoost) {
    // A boost advert asked for earlier is replaced by the achievement's.
    Brain::boost().didStartDoubleIncomeAd();
    pressRow(gatherRow, "ButtonGather2x");
    ASSERT_TRUE(press(*overlay().find("ButtonClose")));
    frames(1);
    // Closing withdraws the claim while the advert is still playing, so the reward that follows
    // finds nothing to pay: gold stays at 2, and the replaced boost does not come back.
    EXPECT_FALSE(Brain::isAchievementRW());
    watchToTheEnd();
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 2.0);
    EXPECT_EQ(Brain::boost().getDoubleIncomeTimeLeftSeconds(), 0.0f);
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    // The next advert, asked for by a boost, pays that boost.
    Brain::boost().didStartDoubleIncomeAd();
    // Registering the boost only says what the reward is for; the advert itself has to be shown
    // separately.
    AdManager::showVideo();
    watchToTheEnd();
    EXPECT_GT(Brain::boost().getDoubleIncomeTimeLeftSeconds(), 0.0f);
}

} // namespace
