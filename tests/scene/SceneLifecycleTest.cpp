#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "support/FakeAdvertising.h"
#include "support/HeadlessGame.h"
#include "support/TemporaryDirectory.h"
#include "ui/Panel.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One thing that happens to the running game.
struct Step {
    enum class Kind { Focus, Pause, Quit, Frames, Away, Restart, AdvertisingReady } kind;
    double value = 0;
};
Step focus(bool has) { return {Step::Kind::Focus, has ? 1.0 : 0.0}; }
Step pause(bool paused) { return {Step::Kind::Pause, paused ? 1.0 : 0.0}; }
Step quit() { return {Step::Kind::Quit}; }
Step frames(int count) { return {Step::Kind::Frames, static_cast<double>(count)}; }
// Time passes on the clock while no frame runs, as in the background.
Step away(double seconds) { return {Step::Kind::Away, seconds}; }
// The process ends after its quit and the game starts again, focused, on the same data folder.
Step restart() { return {Step::Kind::Restart}; }
// The advertising network reports it is ready, and with it the cross-promotion view.
Step advertisingReady() { return {Step::Kind::AdvertisingReady}; }
// The player leaves for a few seconds and comes back; the game runs on for half a second.
const std::vector<Step> aShortAbsence{focus(false), pause(true), away(5), pause(false), focus(true), frames(30)};
// The player leaves for an hour and comes back, and the Collect overlay opens.
const std::vector<Step> anHourAway{focus(false), pause(true), away(3600), pause(false), focus(true), frames(3)};

std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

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
    bool noAdsPurchased = false;
};

void PrintTo(const LifecycleCase& c, std::ostream* out) { *out << c.name; }

constexpr double incomePerSecond = 10;

class SceneLifecycleTest : public HeadlessGame, public ::testing::WithParamInterface<LifecycleCase> {
protected:
    void configure(GameSession::Services& services) override { services.advertising = advertising; }
    void beforeStart() override {
        SaveData::gameState().incomePerSecond = incomePerSecond;
        SaveData::gameState().noAdsPurchased = GetParam().noAdsPurchased;
        SaveData::gameState().lastTimeStamp = static_cast<std::int32_t>(startTime - GetParam().savedAgo);
        SaveData().Save();
        SaveData::gameState() = GameState{};
    }
    void beforeFirstFrame() override {
        if (restarted) {
            loop->notifyFocus(true);
            return;
        }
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
        case Step::Kind::Restart:
            restarted = true;
            HeadlessGame::restart();
            break;
        case Step::Kind::AdvertisingReady:
            advertising->events().sdkInitialised(ConsentApplicability::DoesNotApply);
            break;
        }
    }
    double savedStamp() const {
        game->saveData.waitUntilWritten();
        const SaveData saveData;
        const LoadResult loaded = saveData.decode(TemporaryDirectory::read(saveData.savePath()));
        return loaded.gameState ? loaded.gameState->lastTimeStamp : -1.0;
    }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    bool restarted = false;
};

TEST_P(SceneLifecycleTest, IdleIncomeAndTheSaveFollowTheNotifications) {
    const LifecycleCase& c = GetParam();
    for (const Step& step : c.then) {
        run(step);
    }
    const Components::world& world = Brain::world();
    EXPECT_EQ(world.canGetIdleIncomeToCollect(), c.incomeWaits);
    EXPECT_EQ(Panel::self()->shownOverlay() == Panel::Overlay::Collect, c.incomeWaits);
    EXPECT_NEAR(world.getIdleIncomeToCollect(), c.waitingIncome, 1e-6);
    EXPECT_EQ(savedStamp(), startTime + c.savedStampAfterStart);
}

TEST_P(SceneLifecycleTest, TheCrossPromotionViewShowsBesideTheOverlayOnlyOnceTheNetworkIsReadyAndWithoutNoAds) {
    const LifecycleCase& c = GetParam();
    for (const Step& step : c.then) {
        run(step);
    }
    const bool networkReadyBeforeTheOverlay =
        std::find_if(c.then.begin(), c.then.end(), [](const Step& step) {
            return step.kind == Step::Kind::AdvertisingReady;
        }) != c.then.end();
    const bool viewShown = c.incomeWaits && networkReadyBeforeTheOverlay && !c.noAdsPurchased;
    EXPECT_EQ(advertising->count("showCrossPromotion") > 0, viewShown);
}

const LifecycleCase cases[] = {
    // The income offered is saved as soon as it is offered, and with it the time stamp.
    {"an_hour_old_save_and_the_start_up_focus", 3600, {focus(true)}, false, {frames(1)}, true, 36000, 0},
    {"start_up_focus_and_resume_check_on_the_third_frame", 3600, {pause(false), focus(true)}, false, {frames(2)},
     true, 36000, 0},
    // The step averages the income to three quarters of 10 per second and stamps the time; the
    // absence still counts from the save's time stamp.
    {"an_averaging_step_before_the_check_keeps_the_absence", 3600, {pause(false), focus(true)}, true, {frames(2)},
     true, 27000, 0},
    {"without_a_resume_nothing_is_offered", 3600, {}, false, {frames(5)}, false, 0, -3600},
    {"pause_saves_without_touching_the_time_stamp", 0, {focus(true)}, false, {frames(5), away(20), pause(true)}, false,
     0, 0},
    {"an_hour_in_the_background", 0, {focus(true)}, false,
     {frames(5), focus(false), pause(true), away(3600), pause(false), focus(true), frames(3)}, true, 36000, 3600},
    {"back_after_thirty_seconds_the_income_goes_to_cash", 0, {focus(true)}, false,
     {frames(5), focus(false), away(30), focus(true), frames(3)}, false, 0, 30},
    {"quit_stamps_and_saves_and_no_save_follows", 0, {focus(true)}, false, {frames(5), away(100), quit(), away(50),
     frames(301 * 60)}, false, 0, 100},
    // A return while the overlay offers idle income adds the new absence to what it offers,
    // however short the absence, whether or not the cross-promotion view is up beside it.
    {"a_return_with_the_overlay_up_after_a_cold_start_adds_to_it", 3600, {focus(true)}, false,
     std::vector<Step>{frames(1)} + aShortAbsence, true, 36050, 5},
    {"a_return_with_the_overlay_and_the_cross_promotion_view_up_adds_to_it", 0, {focus(true)}, false,
     std::vector<Step>{frames(2), advertisingReady(), frames(1)} + anHourAway + aShortAbsence, true, 36050, 3605},
    {"a_return_with_the_overlay_up_and_no_ads_adds_to_it", 0, {focus(true)}, false,
     std::vector<Step>{frames(2), advertisingReady(), frames(1)} + anHourAway + aShortAbsence, true, 36050, 3605,
     true},
    // Quitting with the overlay up keeps what it offers; the next start offers it again with the
    // time between added, however short.
    {"quit_with_the_overlay_up_and_a_restart_offers_it_again", 3600, {focus(true)}, false,
     {frames(1), away(10), quit(), away(5), restart(), frames(2)}, true, 36050, 15},
    {"quit_with_the_overlay_up_and_a_restart_an_hour_later_offers_both", 3600, {focus(true)}, false,
     {frames(1), quit(), away(3600), restart(), frames(2)}, true, 72000, 3600},
};

INSTANTIATE_TEST_SUITE_P(Sequences, SceneLifecycleTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
