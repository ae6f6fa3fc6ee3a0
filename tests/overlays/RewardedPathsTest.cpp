#include "support/RewardGame.h"

#include "model/Utilities.h"

#include <array>
#include <functional>

namespace {

// Every path from a button to a rewarded advert, watched to its end, closed early, or asked
// for with no advert ready.
class RewardedPathsTest : public RewardGame {};

using Lucky = Components::luckyball::type;

struct RewardCase {
    const char* name;
    // Prepares the state and presses through to the advert; true when the advert was asked for.
    std::function<bool(RewardedPathsTest&)> request;
    // The wealth after the whole reward, from the wealth before the press.
    std::function<void(RewardGame::Wealth&, std::int32_t now)> reward;
    // What is paid at the press, before the advert (a doubled idle gather's plain share).
    std::function<void(RewardGame::Wealth&)> upFront = [](RewardGame::Wealth&) {};
};

bool pressCollect(RewardedPathsTest& t, const char* button) {
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    t.frames(2);
    return t.pressPath(std::string(RewardGame::collectPath) + "/" + button);
}

bool tapLuckyBall(RewardedPathsTest& t, Lucky prize) {
    Brain::luckyball().luckyBallType = prize;
    Panel::self()->showOverlay(Panel::Overlay::Lucky);
    t.frames(2);
    return t.pressPath(std::string(RewardGame::luckyPath) + "/ButtonWatch");
}

void withConsent(bool full) {
    Brain::setAdConsent(true);
    Brain::setAnalyticConsent(full);
}

const std::vector<RewardCase>& cases() {
    static const std::vector<RewardCase> all{
        {"two hours of cash for an advert",
         [](RewardedPathsTest& t) { return t.pressBoostCell(PanelBoosts::cashDropCell); },
         [](RewardGame::Wealth& w, std::int32_t now) {
             w.bank += 10.0 * 7200;
             w.lastAdDrop = now;
         }},
        {"two hours of double income for an advert",
         [](RewardedPathsTest& t) { return t.pressBoostCell(PanelBoosts::doubleIncomeCell); },
         [](RewardGame::Wealth& w, std::int32_t now) { w.doubleIncomeEnd = now + 7200; }},
        {"cash gathered 2x with both consents",
         [](RewardedPathsTest& t) {
             withConsent(true);
             Brain::world().setCash(1000.0);
             return pressCollect(t, "ButtonGather2x");
         },
         [](RewardGame::Wealth& w, std::int32_t) {
             w.bank += 2000.0;
             w.cash = 0.0;
         }},
        {"cash gathered 1.5x without consent to analytics",
         [](RewardedPathsTest& t) {
             withConsent(false);
             Brain::world().setCash(1000.0);
             return pressCollect(t, "ButtonGather2x");
         },
         [](RewardGame::Wealth& w, std::int32_t) {
             w.bank += 1500.0;
             w.cash = 0.0;
         }},
        {"idle income gathered 2x with both consents",
         [](RewardedPathsTest& t) {
             withConsent(true);
             Brain::world().idleIncome = 4000.0;
             Brain::world().idleIncomeToCollect = true;
             return pressCollect(t, "ButtonGather2x");
         },
         // The second share: as much again, making 2x in all.
         [](RewardGame::Wealth& w, std::int32_t) { w.bank += 4000.0; },
         [](RewardGame::Wealth& w) { w.bank += 4000.0; }},
        {"idle income gathered 1.5x without consent to analytics",
         [](RewardedPathsTest& t) {
             withConsent(false);
             Brain::world().idleIncome = 4000.0;
             Brain::world().idleIncomeToCollect = true;
             return pressCollect(t, "ButtonGather2x");
         },
         // Half as much again, making 1.5x in all.
         [](RewardGame::Wealth& w, std::int32_t) { w.bank += 2000.0; },
         [](RewardGame::Wealth& w) { w.bank += 4000.0; }},
        {"lucky gold", [](RewardedPathsTest& t) { return tapLuckyBall(t, Lucky::gold); },
         [](RewardGame::Wealth& w, std::int32_t) { w.gold += 7; }},
        {"lucky 4x", [](RewardedPathsTest& t) { return tapLuckyBall(t, Lucky::multiple4); },
         [](RewardGame::Wealth& w, std::int32_t now) { w.quadEnd = now + 900; }},
        {"lucky 8x", [](RewardedPathsTest& t) { return tapLuckyBall(t, Lucky::multiple8); },
         [](RewardGame::Wealth& w, std::int32_t now) { w.octaEnd = now + 300; }},
        {"lucky cash", [](RewardedPathsTest& t) { return tapLuckyBall(t, Lucky::cash); },
         [](RewardGame::Wealth& w, std::int32_t) { w.bank += 10.0 * 3600; }},
    };
    return all;
}

enum class Outcome { Watched, ClosedEarly, NoAdvertReady };

class RewardedPathsOutcomes : public RewardedPathsTest, public ::testing::WithParamInterface<std::tuple<int, Outcome>> {};

TEST_P(RewardedPathsOutcomes, PayExactlyWhatTheAdvertEarned) {
    const auto [index, outcome] = GetParam();
    const RewardCase& c = cases()[static_cast<std::size_t>(index)];
    SCOPED_TRACE(c.name);
    if (outcome != Outcome::NoAdvertReady) {
        advertLoads();
    }
    const int shown = advertising->count("showRewarded");
    RewardGame::Wealth before = wealth();
    // The case's own preparation (cash, idle income) belongs to the state before the press.
    const bool asked = c.request(*this);
    before.cash = Brain::world().cash();
    const std::int32_t now = Utilities::timeSince1970();

    if (outcome == Outcome::NoAdvertReady) {
        EXPECT_EQ(advertising->count("showRewarded"), shown) << "no advert is shown";
        EXPECT_EQ(wealth(), before) << "nothing changes";
        return;
    }
    ASSERT_TRUE(asked);
    ASSERT_EQ(advertising->count("showRewarded"), shown + 1);
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    runAdvert(outcome == Outcome::Watched);

    RewardGame::Wealth expected = before;
    c.upFront(expected);
    if (outcome == Outcome::Watched) {
        c.reward(expected, now);
    }
    if (outcome == Outcome::Watched && (index == 0 || index == 1)) {
        EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::BoostsCollect) << "the boost is announced";
        ASSERT_TRUE(pressPath(std::string(noticePath) + "/ButtonOkay"));
    } else {
        EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    }
    EXPECT_EQ(wealth(), expected);
    // The same advert's events once more, and another that pays, route no second reward here.
    advertising->events().rewardedHidden(AdManager::AdUnitIds::reward());
    frames(2);
    EXPECT_EQ(wealth(), expected) << "paid exactly once";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, Outcome>>& info) {
    static const std::array<const char*, 3> outcomes{"watched", "closed_early", "no_advert_ready"};
    return std::to_string(std::get<0>(info.param)) + "_" + outcomes[static_cast<std::size_t>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryPath, RewardedPathsOutcomes,
                         ::testing::Combine(::testing::Range(0, 10),
                                            ::testing::Values(Outcome::Watched, Outcome::ClosedEarly,
                                                              Outcome::NoAdvertReady)),
                         caseName);

} // namespace
