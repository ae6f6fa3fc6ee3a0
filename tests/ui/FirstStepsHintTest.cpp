/*
 * Plays the opening steps of the game and checks which hint line is shown after them. A test asks
 * for the hints, acts through button presses or the saved game state, lets frames run, and then
 * reads the hint. Frames have to pass between an action and its check, because the hint is
 * expected to follow on the next update.
 */
#include "ui/FirstStepsHint.h"
#include "model/PreferenceKeys.h"
#include "persistence/SaveData.h"
#include "platform/scene/GameObject.h"
#include "support/HeadlessGame.h"
#include "ui/Panel.h"
#include "ui/ScreenState.h"

namespace {

class FirstStepsHintTest : public HeadlessGame {
protected:
    FirstStepsHint& hint() { return *scene->findObjectsOfType<FirstStepsHint>().front(); }
    // Sets the flag that asks for hints and clears the overlay that would hide them. The flag is
    // set by hand again after a restart.
    void wantHints() {
        ScreenState::current().firstStepsHints = true;
        Panel::self()->closeOverlay();
        frames(2);
    }
    GameObject& firstGeneratorPrice() {
        return *scene->find("Panel/Scroll View Balls")->find("Content")->child(0).find("Button");
    }
};

TEST_F(FirstStepsHintTest, ShowsNothingUnlessTheScreensAskForHints) {
    Panel::self()->closeOverlay();
    frames(10);
    EXPECT_FALSE(hint().isShowing());
    EXPECT_EQ(preferences->getInt(PreferenceKeys::firstSteps, 0), 0);
}

TEST_F(FirstStepsHintTest, BuyingTheFirstGeneratorAndGatheringMoveTheHintOnAndOverlaysHideIt) {
    wantHints();
    EXPECT_EQ(hint().line(), FirstSteps::text(FirstSteps::BuyGenerator));
    ASSERT_TRUE(press(firstGeneratorPrice()));
    frames(1);
    EXPECT_EQ(hint().line(), FirstSteps::text(FirstSteps::GatherCash));
    // The Collect overlay covers the screen: the hint waits, and the gather there counts.
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    frames(2);
    EXPECT_FALSE(hint().isShowing());
    // Raising the saved count stands in for pressing the gather button, and it is done while the
    // overlay still hides the hint.
    SaveData::gameState().gathers += 1;
    frames(1);
    Panel::self()->closeOverlay();
    frames(2);
    EXPECT_EQ(hint().line(), FirstSteps::text(FirstSteps::BreakLargeBall));
}

TEST_F(FirstStepsHintTest, SkipEndsTheHintsForThisDataFolder) {
    wantHints();
    ASSERT_TRUE(hint().isShowing());
    ASSERT_TRUE(press(*hint().gameObject().find("Box/ButtonSkip")));
    frames(1);
    EXPECT_FALSE(hint().isShowing());
    // The hints are asked for again after the restart, so the hint staying away must come from
    // something that outlasted the run.
    restart();
    wantHints();
    EXPECT_FALSE(hint().isShowing());
}

}  // namespace
