/*
 * Checks the top bar against the game state: speed gauge, boost badges, suffix explanation, banner
 * room, readouts and warning signs. Tests write straight into SaveData, the speed and flow objects
 * or the consents, let frames pass so that the bar reads them, and then inspect the objects under
 * TopBar/Image. The toast and the overlays belong to Panel, so the suffix and cash press tests
 * look for the bar's effect there.
 */
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/Panel.h"
#include "ui/ScorePanel.h"
#include "ui/Toast.h"
#include "model/NumberNotation.h"
#include "model/PreferenceKeys.h"
#include "platform/Platform.h"

namespace {

class ScorePanelTest : public HeadlessGame {
protected:
    ScorePanel& bar() { return *ScorePanel::self(); }
    // Paths are relative to TopBar/Image, and a path that is not found is dereferenced unchecked.
    GameObject& part(const char* path) { return *scene->find(std::string("TopBar/Image/") + path); }
    float anchoredY(const char* path) { return part(path).getComponent<RectTransform>()->anchoredPosition().y; }
    // Dates the last tap one second ahead of the current time as well, so that the next frames
    // treat the speed as freshly tapped.
    void holdSpeed(float speed) {
        game->speed().speedOfWorld = speed;
        game->speed().lastTimeTapped = game->currentTime + 1.0f;
    }
};

TEST_F(ScorePanelTest, TheSpeedGaugeEasesTowardsTheWorldSpeed) {
    holdSpeed(2.0f);
    // Speed 2 aims the gauge at 1, and each frame closes a tenth of the remaining gap: 0.1, then
    // 0.1 + 0.09 = 0.19, then 0.19 + 0.081 = 0.271.
    const float expected[] = {0.1f, 0.19f, 0.271f};
    for (float value : expected) {
        frames(1);
        EXPECT_NEAR(bar().speedGauge(), value, 1e-5f);
        EXPECT_NEAR(part("ImageSpeedMultiplierBar").transform().localScale().x, value, 1e-5f);
    }
    holdSpeed(1.0f);
    // Speed 1 aims the gauge at 0. At a tenth per frame, 120 frames shrink 0.271 to under a
    // millionth, well inside the tolerance.
    frames(120);
    EXPECT_NEAR(bar().speedGauge(), 0.0f, 1e-3f);
}

TEST_F(ScorePanelTest, TheX8BadgeTakesTheFirstSlotAndTheX4BadgeMovesBesideIt) {
    const auto slots = bar().badgeSlots();
    // Equal slots would make the placement checks below pass whichever badge stood where.
    ASSERT_NE(slots[0], slots[1]);
    EXPECT_FALSE(part("MultiplierTimerQuad").activeSelf());
    EXPECT_FALSE(part("MultiplierTimerOcta").activeSelf());
    const auto now = static_cast<std::int32_t>(startTime);
    // A slot is compared only when its badge is shown, so the 0.0f beside a hidden badge is a mere
    // filler.
    struct Case {
        std::int32_t quadEnds, octaEnds;
        bool quadShown, octaShown;
        float quadSlot, octaSlot;
    };
    // The x8 badge has slots[0] whenever it shows. The x4 badge has that slot when alone and gives
    // way to slots[1] while both run. An end time of 0 lies in the past, which means no boost.
    const Case cases[] = {
        {now + 300, 0, true, false, slots[0], 0.0f},
        {now + 300, now + 300, true, true, slots[1], slots[0]},
        {0, now + 300, false, true, 0.0f, slots[0]},
        {0, 0, false, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SaveData::gameState().quadIncomeEndTimeStamp = c.quadEnds;
        SaveData::gameState().octaIncomeEndTimeStamp = c.octaEnds;
        // Gives the badges over a second to follow the new end times. Four cases take 4.4 seconds
        // of the 300, so no boost runs out on its own.
        seconds(1.1);
        EXPECT_EQ(part("MultiplierTimerQuad").activeSelf(), c.quadShown);
        EXPECT_EQ(part("MultiplierTimerOcta").activeSelf(), c.octaShown);
        if (c.quadShown) {
            EXPECT_FLOAT_EQ(anchoredY("MultiplierTimerQuad"), c.quadSlot);
            EXPECT_EQ(part("MultiplierTimerQuad/ImageCircle/Text").getComponent<Label>()->text(), "x4");
        }
        if (c.octaShown) {
            EXPECT_FLOAT_EQ(anchoredY("MultiplierTimerOcta"), c.octaSlot);
            EXPECT_EQ(part("MultiplierTimerOcta/ImageCircle/Text").getComponent<Label>()->text(), "x8");
            EXPECT_EQ(part("MultiplierTimerOcta/ImageRect/Text").getComponent<Label>()->text(),
                      Brain::luckyball().octaTimeLeftString());
        }
    }
}

TEST_F(ScorePanelTest, TheFirstBankWithALetterSuffixExplainsTheSuffixesOnceAndNotInOtherNotations) {
    const auto toastLine = [] { return Panel::self()->toast()->line(); };
    // Still below the first letter suffix; 2.0e15 further down is above it.
    SaveData::gameState().bank = 9.0e14;
    frames(1);
    EXPECT_EQ(toastLine(), "");
    // Passing the mark in this notation must neither show the explanation nor use it up, since the
    // switch back to suffixes has to bring it with the bank unchanged.
    NumberNotation::store(NumberNotation::Scientific);
    SaveData::gameState().bank = 2.0e15;
    frames(2);
    EXPECT_EQ(toastLine(), "");
    NumberNotation::store(NumberNotation::Suffixes);
    frames(2);
    EXPECT_EQ(toastLine(), NumberNotation::letterSuffixLegend());
    EXPECT_EQ(Platform::preferences().getInt(PreferenceKeys::letterSuffixesExplained, 0), 1);
    // Waits until the first toast has gone, so that a line found afterwards could only come from a
    // second explanation.
    seconds(Toast::holdSeconds + Toast::fadeSeconds + 0.5);
    SaveData::gameState().bank = 3.0e15;
    frames(2);
    EXPECT_EQ(toastLine(), "");
}

TEST_F(ScorePanelTest, TheBarMakesRoomForABannerFromTheNextFrame) {
    EXPECT_EQ(ScorePanel::yConstraint(), ScorePanel::bannerRoom);
    const float withBanner = anchoredY("");
    // yConstraint() returns a reference, so this withdraws the banner's room directly; the bar
    // reads it in the next frame and its anchored y grows by exactly bannerRoom.
    ScorePanel::yConstraint() = 0;
    frames(1);
    EXPECT_FLOAT_EQ(anchoredY(""), withBanner + static_cast<float>(ScorePanel::bannerRoom));
}

TEST_F(ScorePanelTest, BankCashWarningPadlockAndAchievementButtonFollowTheGame) {
    SaveData::gameState().bank = 1234.0;
    SaveData::gameState().cash = 56.0;
    frames(1);
    EXPECT_EQ(part("TextMeshBank").getComponent<Label>()->text(), Brain::world().getBankDisplay());
    EXPECT_EQ(part("Button/TextCash").getComponent<Label>()->text(), Brain::world().getCashDisplay());

    // The flow control holds a stop for a few seconds once it has stopped production.
    game->flow().productionIsStopped = true;
    game->flow().timeOfLastActionGenerators = game->currentTime;
    frames(1);
    EXPECT_TRUE(part("Warning").activeSelf());
    game->flow().productionIsStopped = false;
    // Stamped anew for the restart as well, so that the frame finds the change as recent as the
    // stop was.
    game->flow().timeOfLastActionGenerators = game->currentTime;
    frames(1);
    EXPECT_FALSE(part("Warning").activeSelf());

    // The padlock shows unless both consents are given: it is on with neither, off with both, and
    // on again once the ad consent alone is withdrawn.
    Brain::setAnalyticConsent(false);
    Brain::setAdConsent(false);
    frames(1);
    EXPECT_TRUE(part("ButtonPadlock").activeSelf());
    Brain::setAnalyticConsent(true);
    Brain::setAdConsent(true);
    frames(1);
    EXPECT_FALSE(part("ButtonPadlock").activeSelf());
    Brain::setAdConsent(false);
    frames(1);
    EXPECT_TRUE(part("ButtonPadlock").activeSelf());

    // Swaps the two button objects within the call itself; no frame is needed before the checks.
    bar().showAchievementButton(true);
    EXPECT_TRUE(part("ButtonAchievementOn").activeSelf());
    EXPECT_FALSE(part("ButtonAchievementOff").activeSelf());
}

TEST_F(ScorePanelTest, PressingTheCashOpensTheCollectOverlayUnlessAnotherOverlayShows) {
    Panel& panel = *Panel::self();
    panel.showOverlay(Panel::Overlay::Prestige);
    frames(1);
    // The same press succeeds below once the overlay is closed, so the refusal here comes from the
    // cover and not from a wrong path.
    EXPECT_FALSE(press("TopBar/Image/Button")) << "covered by the overlay's shade";
    EXPECT_EQ(panel.shownOverlay(), Panel::Overlay::Prestige);
    panel.closeOverlay();
    frames(1);
    ASSERT_TRUE(press("TopBar/Image/Button"));
    EXPECT_EQ(panel.shownOverlay(), Panel::Overlay::Collect);
}

} // namespace
