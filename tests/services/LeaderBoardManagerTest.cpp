/*
 * Drives LeaderBoardManager against a fake service and checks sign-in, score reporting and the
 * ranking screen. Two stored keys, one for an attempt and one for a success, decide whether
 * building the manager signs in by itself. The table test replaces the store and the service for
 * each case, while the other tests use the ones ModelTest gave the session.
 */
#include "platform/Platform.h"
#include "services/Deployment.h"
#include "services/LeaderBoardManager.h"
#include "support/ModelTest.h"
#include "support/TestSceneUi.h"

#include <optional>

namespace {

class LeaderBoardManagerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SceneUi::install(ui);
    }
    // Tells a key that was not written from one that holds 0, which getInt alone would not show.
    std::optional<int> key(const char* name) const {
        return preferences->hasKey(name) ? std::optional<int>(preferences->getInt(name)) : std::nullopt;
    }
    std::shared_ptr<TestSceneUi> ui = std::make_shared<TestSceneUi>();
};

} // namespace

TEST_F(LeaderBoardManagerTest, TheTwoKeysDecideTheAutomaticSignIn) {
    struct Case {
        const char* name;
        std::optional<int> attempted;
        std::optional<int> succeeded;
        bool serviceAccepts;
        bool signsIn;
        std::optional<int> attemptedAfter;
        std::optional<int> succeededAfter;
    };
    // Sign-in is skipped only where an attempt is stored without a success, whether the success
    // key is absent or 0. An attempted key of 0 beside a success of 1 still signs in, and the
    // attempt then becomes 1. A cancelled sign-in leaves an earlier success at 1.
    const Case cases[] = {
        {"first start, accepted", std::nullopt, std::nullopt, true, true, 1, 1},
        {"first start, cancelled", std::nullopt, std::nullopt, false, true, 1, std::nullopt},
        {"cancelled before", 1, std::nullopt, true, false, 1, std::nullopt},
        {"cancelled before, zero written", 1, 0, true, false, 1, 0},
        {"signed in before", 1, 1, true, true, 1, 1},
        {"signed in before, cancelled now", 1, 1, false, true, 1, 1},
        {"never attempted, signed in from settings", 0, 1, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<MemoryKeyValueStore>();
        Platform::setPreferences(store);
        // key() reads through this member, so it must point to the store of the current case.
        preferences = store;
        // An empty optional leaves the key unwritten, which is a different starting point from
        // writing 0.
        if (c.attempted) {
            store->setInt(LeaderBoardManager::everAttemptedSignIn, *c.attempted);
        }
        if (c.succeeded) {
            store->setInt(LeaderBoardManager::everSuccessfullySignedIn, *c.succeeded);
        }
        auto service = std::make_shared<FakeLeaderboard>();
        service->signInSucceeds = c.serviceAccepts;
        Platform::setLeaderboard(service);
        // The ui is shared by the cases, unlike the service, so its counter has to be set back by
        // hand.
        ui->settingsRefreshes = 0;
        // Building the manager does all the work under test; the keys, the service and the ui have
        // to be in place before this line.
        const LeaderBoardManager manager;
        EXPECT_TRUE(service->initialised);
        EXPECT_TRUE(service->active);
        EXPECT_EQ(service->signIns, c.signsIn ? 1 : 0);
        EXPECT_EQ(ui->settingsRefreshes, c.signsIn ? 1 : 0);
        EXPECT_EQ(key(LeaderBoardManager::everAttemptedSignIn), c.attemptedAfter);
        EXPECT_EQ(key(LeaderBoardManager::everSuccessfullySignedIn), c.succeededAfter);
        // The login state follows the service and not the stored keys: "signed in before,
        // cancelled now" ends logged out although its success key stays 1.
        EXPECT_EQ(LeaderBoardManager::LoggedIn(), c.signsIn && c.serviceAccepts);
    }
}

TEST_F(LeaderBoardManagerTest, SignInLinesTellTheOutcome) {
    leaderboard->signInSucceeds = false;
    LeaderBoardManager::SignIn();
    EXPECT_TRUE(logged("LeaderBoard:Didn't Sign In"));
    leaderboard->signInSucceeds = true;
    LeaderBoardManager::SignIn();
    EXPECT_TRUE(logged("LeaderBoard:Signed In"));
}

TEST_F(LeaderBoardManagerTest, ScoresGoToTheDeploymentsLeaderboardOnlyWhileSignedIn) {
    LeaderBoardManager::SaveHighScore(6000);
    EXPECT_TRUE(leaderboard->scores.empty());
    // Set directly on the fake, so the score is accepted without any sign-in having run.
    leaderboard->authenticated = true;
    LeaderBoardManager::SaveHighScore(6000);
    EXPECT_EQ(leaderboard->scores, std::vector<std::int64_t>{6000});
    EXPECT_EQ(leaderboard->leaderboardId, Deployment::leaderboardId());
}

TEST_F(LeaderBoardManagerTest, TheLeaderboardEntryShowsTheRankingOrSignsIn) {
    leaderboard->signInSucceeds = false;
    LeaderBoardManager::ShowLeaderBoardOrSignIn();
    EXPECT_EQ(leaderboard->signIns, 1);
    EXPECT_EQ(leaderboard->screensShown, 0);
    leaderboard->signInSucceeds = true;
    LeaderBoardManager::ShowLeaderBoardOrSignIn();
    // The first call fails to sign in, the second signs in without showing the ranking, and only
    // this third one opens it: two sign-ins, one screen.
    LeaderBoardManager::ShowLeaderBoardOrSignIn();
    EXPECT_EQ(leaderboard->signIns, 2);
    EXPECT_EQ(leaderboard->screensShown, 1);
}
