#include "model/FirstSteps.h"
#include "model/PreferenceKeys.h"
#include "platform/Platform.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Observed = FirstSteps::Observed;

class FirstStepsTest : public ::testing::Test {
protected:
    GameSession session;
};

TEST_F(FirstStepsTest, EachStepIsDoneOnlyByDoingWhatItAsksAfterItBecameDue) {
    struct Frame {
        Observed seen;
        FirstSteps::Step dueAfter;
        bool shows;
    };
    const std::vector<Frame> frames{
        {{.gathers = 0, .generatorLevels = 0, .ballsTapped = 5}, FirstSteps::BuyGenerator, true},
        // A gather does not do the buying step.
        {{.gathers = 3, .generatorLevels = 0, .ballsTapped = 5}, FirstSteps::BuyGenerator, true},
        {{.gathers = 3, .generatorLevels = 1, .ballsTapped = 5}, FirstSteps::GatherCash, true},
        // Taps and gathers counted before their step was due do not count for it.
        {{.gathers = 3, .generatorLevels = 2, .ballsTapped = 5}, FirstSteps::GatherCash, true},
        {{.gathers = 4, .generatorLevels = 2, .ballsTapped = 5}, FirstSteps::BreakLargeBall, true},
        {{.gathers = 4, .generatorLevels = 2, .ballsTapped = 6}, FirstSteps::UpgradeFullMachine, false},
        // The last hint waits for a full machine; opening Upgrades before that does not do it.
        {{.gathers = 4, .generatorLevels = 2, .ballsTapped = 6, .upgradesTabOpen = true},
         FirstSteps::UpgradeFullMachine, false},
        {{.gathers = 4, .generatorLevels = 2, .ballsTapped = 6, .machineFull = true},
         FirstSteps::UpgradeFullMachine, true},
        {{.gathers = 4, .generatorLevels = 2, .ballsTapped = 6, .machineFull = true, .upgradesTabOpen = true},
         FirstSteps::count, false},
    };
    FirstSteps steps;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        steps.observe(frames[i].seen);
        EXPECT_EQ(FirstSteps::due(), frames[i].dueAfter) << "frame " << i;
        EXPECT_EQ(FirstSteps::shows(frames[i].seen), frames[i].shows) << "frame " << i;
    }
    EXPECT_EQ(Platform::preferences().getInt(PreferenceKeys::firstSteps, 0), FirstSteps::count);
}

TEST_F(FirstStepsTest, TheStepDoneIsKeptAndTheNextRunGoesOnFromItsOwnFirstSight) {
    FirstSteps first;
    first.observe({.generatorLevels = 0});
    first.observe({.generatorLevels = 1});
    ASSERT_EQ(FirstSteps::due(), FirstSteps::GatherCash);
    // The next run starts with gathers made long ago: only a new one does the step.
    FirstSteps next;
    next.observe({.gathers = 9, .generatorLevels = 1});
    EXPECT_EQ(FirstSteps::due(), FirstSteps::GatherCash);
    next.observe({.gathers = 10, .generatorLevels = 1});
    EXPECT_EQ(FirstSteps::due(), FirstSteps::BreakLargeBall);
}

TEST_F(FirstStepsTest, AFactoryPlayedBeforeTheHintsCameShowsNone) {
    for (const Observed& seen : {Observed{.generatorLevels = 3}, Observed{.gathers = 1}}) {
        Platform::preferences().setInt(PreferenceKeys::firstSteps, 0);
        FirstSteps steps;
        steps.observe(seen);
        EXPECT_EQ(FirstSteps::due(), FirstSteps::count);
    }
    // Once the first step is done, a later start goes on with the hints.
    Platform::preferences().setInt(PreferenceKeys::firstSteps, FirstSteps::GatherCash);
    FirstSteps steps;
    steps.observe({.generatorLevels = 3});
    EXPECT_EQ(FirstSteps::due(), FirstSteps::GatherCash);
}

TEST_F(FirstStepsTest, SkippingEndsEveryHintAndAStoredCountOutsideTheStepsReadsAsDone) {
    FirstSteps::skip();
    EXPECT_EQ(FirstSteps::due(), FirstSteps::count);
    EXPECT_FALSE(FirstSteps::shows({.machineFull = true}));
    for (const int stored : {-3, 4, 99}) {
        Platform::preferences().setInt(PreferenceKeys::firstSteps, stored);
        EXPECT_EQ(FirstSteps::due(), FirstSteps::count) << stored;
    }
}

}  // namespace
