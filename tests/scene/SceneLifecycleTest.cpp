#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"
#include "support/TemporaryDirectory.h"
#include "support/TestSceneUi.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// One thing that happens to the running game.
struct Step {
    enum class Kind { Focus, Pause, Quit, Frames, Away } kind;
    double value = 0;
};
Step focus(bool has) { return {Step::Kind::Focus, has ? 1.0 : 0.0}; }
Step pause(bool paused) { return {Step::Kind::Pause, paused ? 1.0 : 0.0}; }
Step quit() { return {Step::Kind::Quit}; }
Step frames(int count) { return {Step::Kind::Frames, static_cast<double>(count)}; }
// Time passes on the clock while no frame runs, as in the background.
Step away(double seconds) { return {Step::Kind::Away, seconds}; }

struct LifecycleCase {
    const char* name;
    // Seconds between the save's time stamp and the start of the run.
    double savedAgo;
    // Notifications posted before the first frame.
    std::vector<Step> atStart;
    // Runs the averaging step in the first frame, before the idle-income check.
    bool averagingStepDueAtOnce;
    std::vector<Step> then;
    bool incomeWaits;
    double waitingIncome;
    // The time stamp in the save file afterwards, in seconds after the start of the run.
    double savedStampAfterStart;
};

void PrintTo(const LifecycleCase& c, std::ostream* out) { *out << c.name; }

constexpr double incomePerSecond = 10;

class SceneLifecycleTest : public HeadlessGame, public ::testing::WithParamInterface<LifecycleCase> {
protected:
    void beforeStart() override {
        SaveData::gameState().incomePerSecond = incomePerSecond;
        SaveData::gameState().lastTimeStamp = static_cast<std::int32_t>(startTime - GetParam().savedAgo);
        SaveData().Save();
        SaveData::gameState() = GameState{};
    }
    void beforeFirstFrame() override {
        SceneUi::install(ui);
        if (GetParam().averagingStepDueAtOnce) {
            game->brain.idleTimer = 1e-4f;
        }
        for (const Step& step : GetParam().atStart) {
            run(step);
        }
    }
    void run(const Step& step) {
        switch (step.kind) {
        case Step::Kind::Focus:
            loop->notifyFocus(step.value != 0);
            break;
        case Step::Kind::Pause:
            loop->notifyPause(step.value != 0);
            break;
        case Step::Kind::Quit:
            loop->quit();
            break;
        case Step::Kind::Frames:
            HeadlessGame::frames(static_cast<int>(step.value));
            break;
        case Step::Kind::Away:
            clock->advance(step.value);
            break;
        }
    }
    double savedStamp() const {
        const SaveData saveData;
        const LoadResult loaded = saveData.decode(TemporaryDirectory::read(saveData.savePath()));
        return loaded.gameState ? loaded.gameState->lastTimeStamp : -1.0;
    }

    std::shared_ptr<TestSceneUi> ui = std::make_shared<TestSceneUi>();
};

TEST_P(SceneLifecycleTest, IdleIncomeAndTheSaveFollowTheNotifications) {
    const LifecycleCase& c = GetParam();
    for (const Step& step : c.then) {
        run(step);
    }
    const Components::world& world = Brain::world();
    EXPECT_EQ(world.canGetIdleIncomeToCollect(), c.incomeWaits);
    EXPECT_EQ(ui->collectOverlays, c.incomeWaits ? 1 : 0);
    EXPECT_NEAR(world.getIdleIncomeToCollect(), c.waitingIncome, 1e-6);
    EXPECT_EQ(savedStamp(), startTime + c.savedStampAfterStart);
}

const LifecycleCase cases[] = {
    {"an_hour_old_save_and_the_start_up_focus", 3600, {focus(true)}, false, {frames(1)}, true, 36000, -3600},
    {"start_up_focus_and_resume_check_on_the_third_frame", 3600, {pause(false), focus(true)}, false, {frames(2)},
     true, 36000, -3600},
    // The step averages the income to three quarters of 10 per second and stamps the time; the
    // absence still counts from the save's time stamp.
    {"an_averaging_step_before_the_check_keeps_the_absence", 3600, {pause(false), focus(true)}, true, {frames(2)},
     true, 27000, 0},
    {"without_a_resume_nothing_is_offered", 3600, {}, false, {frames(5)}, false, 0, -3600},
    {"pause_saves_without_touching_the_time_stamp", 0, {focus(true)}, false, {frames(5), away(20), pause(true)}, false,
     0, 0},
    {"an_hour_in_the_background", 0, {focus(true)}, false,
     {frames(5), focus(false), pause(true), away(3600), pause(false), focus(true), frames(3)}, true, 36000, 0},
    {"back_after_thirty_seconds_the_income_goes_to_cash", 0, {focus(true)}, false,
     {frames(5), focus(false), away(30), focus(true), frames(3)}, false, 0, 0},
    {"quit_stamps_and_saves_and_no_save_follows", 0, {focus(true)}, false, {frames(5), away(100), quit(), away(50),
     frames(301 * 60)}, false, 0, 100},
};

INSTANTIATE_TEST_SUITE_P(Sequences, SceneLifecycleTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
