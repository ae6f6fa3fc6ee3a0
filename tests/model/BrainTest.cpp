/*
 * Checks what Brain sets up at start, how update paces its periodic steps, and how consent answers
 * are stored. The steps are seen by their traces: the cash step clears tempCash and the averaging
 * step reports a score. Consent is kept as integers in the preferences and read back from there.
 */
#include "support/ModelTest.h"

#include "persistence/SaveData.h"

namespace {

using BrainTest = ModelTest;

TEST_F(BrainTest, StartCreatesThirteenGeneratorsTaggedByTheirIndex) {
    for (int k = 0; k < Brain::sourceCount; ++k) {
        ASSERT_NE(Brain::sourceArray()[static_cast<std::size_t>(k)], nullptr);
        EXPECT_EQ(Brain::sourceArray()[static_cast<std::size_t>(k)]->tag, k);
    }
    EXPECT_TRUE(Brain::prestige().newMetaUser);
}

TEST_F(BrainTest, GeneratorsSeeALoadedRecordAtOnce) {
    GameState loaded;
    loaded.ballLevel[4] = 17;
    loaded.bank = 12345;
    // The whole record is replaced after the generators were created, so the checks hold only if
    // generators and world read it on each call and keep no copy.
    SaveData::gameState() = loaded;
    EXPECT_EQ(Brain::sourceArray()[4]->ballLevel(), 17);
    EXPECT_EQ(Brain::world().bank(), 12345);
}

TEST_F(BrainTest, CashStepAboutEverySixtyFramesAndAveragingStepAboutEverySixHundred) {
    std::vector<int> cashFrames;
    int firstAveragingFrame = 0;
    for (int frame = 1; frame <= 700; ++frame) {
        // Planted anew before each frame, so a zero afterwards shows that the cash step ran in
        // this very frame.
        Brain::world().tempCash = 1;
        brain.update(1.0f / 60.0f);
        if (Brain::world().tempCash == 0) {
            cashFrames.push_back(frame);
        }
        if (firstAveragingFrame == 0 && !hooks->scores.empty()) {
            firstAveragingFrame = frame;
        }
    }
    ASSERT_GE(cashFrames.size(), 11u);
    // A sixtieth is not exact in binary and its error adds up in the timer, so a step may land a
    // frame early or late.
    EXPECT_NEAR(cashFrames[0], 60, 1);
    EXPECT_NEAR(cashFrames[10] - cashFrames[0], 600, 10);
    EXPECT_NEAR(firstAveragingFrame, 600, 2);
    EXPECT_EQ(hooks->scores.size(), 1u);
    EXPECT_NEAR(Brain::achievement().minutesInApp(), static_cast<double>(cashFrames.size()) / 60.0, 1e-6);
}

TEST_F(BrainTest, AVeryLongFrameRunsEachStepOnceAndResetsBothTimers) {
    // Some 25 cash steps would fit into this frame, but one runs and the surplus time is dropped,
    // since both timers restart at their full length.
    brain.update(25.0f);
    EXPECT_EQ(hooks->scores, std::vector<int>{2301});
    EXPECT_EQ(brain.updateTimer, Brain::timeStep);
    EXPECT_EQ(brain.idleTimer, Brain::timeStepIdle);
    EXPECT_DOUBLE_EQ(Brain::achievement().minutesInApp(), static_cast<double>(1.0f / 60.0f));
}

TEST_F(BrainTest, TheMinuteStepIsTheSinglePrecisionSixtieth) {
    brain.update(1.0f);
    // This is 1.0f / 60.0f widened to double; a division in double precision would give
    // 0.016666666666666666.
    EXPECT_EQ(Brain::achievement().minutesInApp(), 0.01666666753590107);
}

TEST_F(BrainTest, ConsentDefaultsToAllowedAndNotChosen) {
    EXPECT_FALSE(Brain::hasChosenConsent());
    EXPECT_TRUE(Brain::analyticConsent());
    EXPECT_TRUE(Brain::adConsent());
}

TEST_F(BrainTest, AssigningFalseToChosenConsentStillRecordsTheChoice) {
    // The call itself counts as the choice, so even false stores 1.
    Brain::setHasChosenConsent(false);
    EXPECT_TRUE(Brain::hasChosenConsent());
    EXPECT_EQ(preferences->getInt("hasShownConsent"), 1);
}

TEST_F(BrainTest, DecliningAnalyticsStoresZeroAndMarksConsentChosen) {
    Brain::setAnalyticConsent(false);
    // The fallback of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(preferences->getInt("analyticConsent", -1), 0);
    EXPECT_FALSE(Brain::analyticConsent());
    EXPECT_TRUE(Brain::hasChosenConsent());

    Brain::setAdConsent(false);
    EXPECT_EQ(preferences->getInt("adConsent", -1), 0);
    EXPECT_FALSE(Brain::adConsent());
    Brain::setAdConsent(true);
    EXPECT_TRUE(Brain::adConsent());
}

TEST_F(BrainTest, AnyNonZeroStoredValueReadsAsTrue) {
    preferences->setInt("adConsent", 7);
    preferences->setInt("hasShownConsent", -1);
    EXPECT_TRUE(Brain::adConsent());
    EXPECT_TRUE(Brain::hasChosenConsent());
}

} // namespace
