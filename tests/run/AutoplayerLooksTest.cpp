/*
 * Checks how the scripted player answers a production stop and when it looks at the Statistics.
 * The tests force the flow control's state, let game time run and read the player's counters
 * together with the panel's tab and overlay. A stop has to end before another can be answered,
 * which stopProduction lets a test stage.
 */
#include "support/RewardGame.h"

#include "run/Autoplayer.h"
#include "ui/JamNotice.h"

namespace {

// The scripted player with an empty bank, so that what it presses is the stop warning, its
// note and the Statistics rather than purchases.
class AutoplayerLooksTest : public RewardGame {
protected:
    Autoplayer& startPlayer() {
        Autoplayer& player = game->gameObject().addComponent<Autoplayer>(*scene, input);
        player.watchesAdverts = false;
        return player;
    }
    // Holds production stopped, or running again, as the flow control would.
    void stopProduction(bool stopped) {
        game->flow().productionIsStopped = stopped;
        // The huge last-action times go with the flag so that the forced state lasts through the
        // seconds a test waits.
        game->flow().timeOfLastActionGenerators = game->flow().timeOfLastActionHammer = 1e9f;
        frames(1);
    }
    // Overlay::num stands for no overlay in the checks below.
    static Panel::Overlay shown() { return Panel::self()->shownOverlay(); }
};

TEST_F(AutoplayerLooksTest, EachStopIsAnsweredOnceByTappingTheWarningAndItsNote) {
    Autoplayer& player = startPlayer();
    stopProduction(true);
    seconds(1.0);
    EXPECT_EQ(player.stopNotesTapped, 1);
    EXPECT_EQ(Panel::self()->activeTab(), Panel::PanelType::Upgrades) << "the note opened the upgrade";
    EXPECT_FALSE(JamNotice::self()->isShowing());
    EXPECT_EQ(shown(), Panel::Overlay::num);

    // Leaving the Upgrades tab makes a second answer visible, since a tapped note would switch
    // back to it.
    Panel::self()->buttonPressed(static_cast<int>(Panel::PanelType::Balls));
    seconds(2 * Autoplayer::secondsBetweenTurns);
    EXPECT_EQ(player.stopNotesTapped, 1) << "the same stop is not answered again";
    EXPECT_EQ(Panel::self()->activeTab(), Panel::PanelType::Balls);

    stopProduction(false);
    seconds(1.0);
    stopProduction(true);
    seconds(1.0);
    EXPECT_EQ(player.stopNotesTapped, 2) << "a new stop is";
    EXPECT_EQ(shown(), Panel::Overlay::num);
}

TEST_F(AutoplayerLooksTest, AStopIsNotAnsweredOverAnOverlay) {
    Autoplayer& player = startPlayer();
    Panel::self()->showOverlay(Panel::Overlay::Achievements);
    stopProduction(true);
    seconds(Autoplayer::secondsBetweenTurns - 1.0);
    EXPECT_EQ(player.stopNotesTapped, 0);
    EXPECT_EQ(shown(), Panel::Overlay::Achievements);
    // Still the Balls tab: a tapped note would have opened Upgrades.
    EXPECT_EQ(Panel::self()->activeTab(), Panel::PanelType::Balls);
}

TEST_F(AutoplayerLooksTest, TheStatisticsAreOpenedFromTheSettingsTabNowAndThenAndClosedAgain) {
    Autoplayer& player = startPlayer();
    seconds(Autoplayer::statisticsEverySeconds - 1.0);
    EXPECT_EQ(player.statisticsLooks, 0);
    // A look waits for one of the player's turns, so the check allows a whole turn past the due
    // time and some seconds for opening and closing.
    seconds(Autoplayer::secondsBetweenTurns + 2.0);
    EXPECT_EQ(player.statisticsLooks, 1);
    EXPECT_EQ(Panel::self()->activeTab(), Panel::PanelType::Settings);
    EXPECT_EQ(shown(), Panel::Overlay::num) << "the overlay was closed";
    seconds(Autoplayer::statisticsEverySeconds);
    EXPECT_EQ(player.statisticsLooks, 2);
    EXPECT_EQ(shown(), Panel::Overlay::num);
}

} // namespace
