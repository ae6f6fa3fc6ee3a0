#include "support/RewardGame.h"

#include "model/Utilities.h"

#include <array>
#include <functional>

namespace {

constexpr const char* notAvailable = "The advert is not available right now.";
constexpr const char* watchToTheEnd = "Watch the advert to the end to get the reward.";

// Every path from a button to a rewarded advert: watched to its end, closed early, asked for
// with no advert loaded, asked for just as the network lost the advert it had offered, or
// shown by a network that then fails to display it.
class RewardedPathsTest : public RewardGame {
public:
    // The network loses the advert it offered between the screen enabling its button and the tap.
    bool advertGoneAtTap = false;

    // Presses the button (at the path) as the player does.
    bool tapOffer(const GameObject& button) {
        loseAdvertIfAsked();
        return press(button);
    }
    bool tapOffer(const std::string& path) {
        const GameObject* button = scene->find(path);
        return button && tapOffer(*button);
    }
    void loseAdvertIfAsked() {
        if (advertGoneAtTap) {
            advertising->rewardedReady = false;
        }
    }
};

using Lucky = Components::luckyball::type;
using Overlay = Panel::Overlay;

struct RewardCase {
    const char* name;
    // Prepares the state and presses through to the advert; true when the button was pressed.
    std::function<bool(RewardedPathsTest&)> request;
    // The wealth after the whole reward, from the wealth before the press.
    std::function<void(RewardGame::Wealth&, std::int32_t now)> reward;
    // What is paid at the press, before the advert (a doubled idle gather's plain share, an
    // achievement's single payment).
    std::function<void(RewardGame::Wealth&)> upFront = [](RewardGame::Wealth&) {};
    // The screen the button is on (none: the Boosts tab).
    Overlay askedFrom = Overlay::num;
    // What shows while the advert runs and once it has gone without paying.
    Overlay duringAdvert = Overlay::num;
    // What shows once the advert has paid.
    Overlay afterReward = Overlay::num;
    // What shows once the network has reported that the advert failed to display: the screen
    // is offered again where nothing was paid at the press.
    Overlay afterFailure = Overlay::num;
};

bool pressCollect(RewardedPathsTest& t, const char* button) {
    Panel::self()->showOverlay(Overlay::Collect);
    t.frames(2);
    return t.tapOffer(std::string(RewardGame::collectPath) + "/" + button);
}

bool tapLuckyBall(RewardedPathsTest& t, Lucky prize) {
    Brain::luckyball().luckyBallType = prize;
    Panel::self()->showOverlay(Overlay::Lucky);
    t.frames(2);
    return t.tapOffer(std::string(RewardGame::luckyPath) + "/ButtonWatch");
}

bool pressBoostCell(RewardedPathsTest& t, int cell) {
    t.loseAdvertIfAsked();
    return t.pressBoostCell(cell);
}

// Fills the "Gather income" achievement, opens the overlay from the top bar and presses the
// row's doubled gather.
bool gatherAchievementTwice(RewardedPathsTest& t) {
    constexpr std::size_t gatherRow = 2;
    Brain::achievement().increment(Components::achievement::type::gather, 5.0);
    t.seconds(1.1);
    if (!t.pressPath("TopBar/Image/ButtonAchievementOn")) {
        return false;
    }
    t.frames(2);
    GameObject* list = Panel::self()->overlayObject(Overlay::Achievements)->find("List");
    GameObject* button = list && list->childCount() > gatherRow ? list->child(gatherRow).find("ButtonGather2x") : nullptr;
    return button && t.tapOffer(*button);
}

void withConsent(bool full) {
    Brain::setAdConsent(true);
    Brain::setAnalyticConsent(full);
}

void setIdleIncome(double amount) {
    Brain::world().idleIncome = amount;
    Brain::world().idleIncomeToCollect = true;
}

// A doubled gather of 1000 in cash, which pays nothing until the advert has.
RewardCase cashGathered(const char* name, bool fullConsent, double total) {
    return {.name = name,
            .request =
                [fullConsent](RewardedPathsTest& t) {
                    withConsent(fullConsent);
                    Brain::world().setCash(1000.0);
                    return pressCollect(t, "ButtonGather2x");
                },
            .reward =
                [total](RewardGame::Wealth& w, std::int32_t) {
                    w.bank += total;
                    w.cash = 0.0;
                },
            .askedFrom = Overlay::Collect,
            .afterFailure = Overlay::Collect};
}

// A doubled gather of 4000 in idle income, which banks the plain share at the press.
RewardCase idleIncomeGathered(const char* name, bool fullConsent, double secondShare) {
    return {.name = name,
            .request =
                [fullConsent](RewardedPathsTest& t) {
                    withConsent(fullConsent);
                    setIdleIncome(4000.0);
                    return pressCollect(t, "ButtonGather2x");
                },
            .reward = [secondShare](RewardGame::Wealth& w, std::int32_t) { w.bank += secondShare; },
            .upFront = [](RewardGame::Wealth& w) { w.bank += 4000.0; },
            .askedFrom = Overlay::Collect};
}

RewardCase luckyPrize(const char* name, Lucky prize, std::function<void(RewardGame::Wealth&, std::int32_t)> reward) {
    return {.name = name,
            .request = [prize](RewardedPathsTest& t) { return tapLuckyBall(t, prize); },
            .reward = std::move(reward),
            .askedFrom = Overlay::Lucky,
            .afterFailure = Overlay::Lucky};
}

const std::vector<RewardCase>& cases() {
    static const std::vector<RewardCase> all{
        {.name = "two hours of cash for an advert",
         .request = [](RewardedPathsTest& t) { return pressBoostCell(t, PanelBoosts::cashDropCell); },
         .reward =
             [](RewardGame::Wealth& w, std::int32_t now) {
                 w.bank += 10.0 * 7200;
                 w.lastAdDrop = now;
             },
         .afterReward = Overlay::BoostsCollect},
        {.name = "two hours of double income for an advert",
         .request = [](RewardedPathsTest& t) { return pressBoostCell(t, PanelBoosts::doubleIncomeCell); },
         .reward = [](RewardGame::Wealth& w, std::int32_t now) { w.doubleIncomeEnd = now + 7200; },
         .afterReward = Overlay::BoostsCollect},
        cashGathered("cash gathered 2x with both consents", true, 2000.0),
        cashGathered("cash gathered 1.5x without consent to analytics", false, 1500.0),
        // The second share: as much again, making 2x in all, or half as much, making 1.5x.
        idleIncomeGathered("idle income gathered 2x with both consents", true, 4000.0),
        idleIncomeGathered("idle income gathered 1.5x without consent to analytics", false, 2000.0),
        luckyPrize("lucky gold", Lucky::gold, [](RewardGame::Wealth& w, std::int32_t) { w.gold += 7; }),
        luckyPrize("lucky 4x", Lucky::multiple4, [](RewardGame::Wealth& w, std::int32_t now) { w.quadEnd = now + 900; }),
        luckyPrize("lucky 8x", Lucky::multiple8, [](RewardGame::Wealth& w, std::int32_t now) { w.octaEnd = now + 300; }),
        luckyPrize("lucky cash", Lucky::cash, [](RewardGame::Wealth& w, std::int32_t) { w.bank += 10.0 * 3600; }),
        {.name = "an achievement gathered 2x",
         .request = gatherAchievementTwice,
         // The single payment and the next goal come at the press; the advert pays the gold again.
         .reward = [](RewardGame::Wealth& w, std::int32_t) { w.gold += 2; },
         .upFront = [](RewardGame::Wealth& w) { w.gold += 2; },
         .askedFrom = Overlay::Achievements,
         .duringAdvert = Overlay::Achievements,
         .afterReward = Overlay::Achievements,
         .afterFailure = Overlay::Achievements},
    };
    return all;
}

enum class Outcome { Watched, ClosedEarly, NoAdvertReady, GoneAtTap, FailedToDisplay };

class RewardedPathsOutcomes : public RewardedPathsTest, public ::testing::WithParamInterface<std::tuple<int, Outcome>> {};

TEST_P(RewardedPathsOutcomes, PayExactlyWhatTheAdvertEarnedAndSayWhyNothingCame) {
    const auto [index, outcome] = GetParam();
    const RewardCase& c = cases()[static_cast<std::size_t>(index)];
    SCOPED_TRACE(c.name);
    if (outcome != Outcome::NoAdvertReady) {
        advertLoads();
    }
    advertGoneAtTap = outcome == Outcome::GoneAtTap;
    const int shown = advertising->count("showRewarded");
    RewardGame::Wealth before = wealth();
    // The case's own preparation (cash, idle income) belongs to the state before the press.
    const bool pressed = c.request(*this);
    before.cash = Brain::world().cash();
    const std::int32_t now = Utilities::timeSince1970();

    if (outcome == Outcome::NoAdvertReady) {
        EXPECT_EQ(advertising->count("showRewarded"), shown) << "no advert is shown";
        EXPECT_EQ(wealth(), before) << "nothing changes";
        return;
    }
    ASSERT_TRUE(pressed);
    if (outcome == Outcome::GoneAtTap) {
        frames(2);
        EXPECT_EQ(advertising->count("showRewarded"), shown) << "no advert is shown";
        EXPECT_EQ(wealth(), before) << "nothing moves";
        EXPECT_EQ(Panel::self()->shownOverlay(), c.askedFrom) << "the offer stays open";
        EXPECT_EQ(toastLine(), notAvailable);
        return;
    }
    ASSERT_EQ(advertising->count("showRewarded"), shown + 1);
    EXPECT_EQ(Panel::self()->shownOverlay(), c.duringAdvert);
    RewardGame::Wealth expected = before;
    c.upFront(expected);
    if (outcome == Outcome::FailedToDisplay) {
        failToDisplay();
        EXPECT_EQ(Panel::self()->shownOverlay(), c.afterFailure);
        EXPECT_EQ(toastLine(), notAvailable);
    } else {
        runAdvert(outcome == Outcome::Watched);
        if (outcome == Outcome::Watched) {
            c.reward(expected, now);
        }
        const Overlay after = outcome == Outcome::Watched ? c.afterReward : c.duringAdvert;
        EXPECT_EQ(Panel::self()->shownOverlay(), after);
        EXPECT_EQ(toastLine(), outcome == Outcome::Watched ? "" : watchToTheEnd);
        if (after == Overlay::BoostsCollect) {
            ASSERT_TRUE(pressPath(std::string(noticePath) + "/ButtonOkay"));
        }
    }
    EXPECT_EQ(wealth(), expected);
    // The same advert's events once more route no second reward here.
    advertising->events().rewardedHidden(AdManager::AdUnitIds::reward());
    advertising->events().rewardedDisplayFailed(AdManager::AdUnitIds::reward(), 0);
    frames(2);
    EXPECT_EQ(wealth(), expected) << "paid exactly once";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, Outcome>>& info) {
    static const std::array<const char*, 5> outcomes{"watched", "closed_early", "no_advert_ready", "gone_at_tap",
                                                     "failed_to_display"};
    return std::to_string(std::get<0>(info.param)) + "_" + outcomes[static_cast<std::size_t>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryPath, RewardedPathsOutcomes,
                         ::testing::Combine(::testing::Range(0, 11),
                                            ::testing::Values(Outcome::Watched, Outcome::ClosedEarly,
                                                              Outcome::NoAdvertReady, Outcome::GoneAtTap,
                                                              Outcome::FailedToDisplay)),
                         caseName);

} // namespace
