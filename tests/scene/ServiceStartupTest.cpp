/*
 * Starts the game with fake advertising and leaderboard services and checks what the scene asks of
 * them during start-up. The fixture passes the fakes in through configure() and keeps its own
 * pointers to them, so a test can play the network by raising events and then count the calls that
 * came back. A replacement panel decides whether consent screens exist, which changes whether
 * adverts load at once or wait.
 */
#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "platform/Platform.h"
#include "scene/GameScene.h"
#include "services/AdManager.h"
#include "services/LeaderBoardManager.h"
#include "support/FakeAdvertising.h"
#include "support/FakeLeaderboard.h"
#include "support/HeadlessGame.h"
#include "support/TestSceneUi.h"

namespace {

// A panel that has the consent screens, and counts how often it is asked to show them.
class PanelWithConsent : public TestSceneUi {
public:
    bool hasConsentOverlay() const override { return true; }
    void showConsentOverlay() override { ++consentShown; }
    int consentShown = 0;
};

// The game starting with fake services.
class ServiceStartupTest : public HeadlessGame {
protected:
    // The services are shared pointers, so the game and the test work on the same fakes and the
    // calls recorded by one are visible to the other.
    void configure(GameSession::Services& services) override {
        services.advertising = advertising;
        services.leaderboard = leaderboard;
    }
    // The panel installs its own answers when it starts in the first frame; this one replaces them.
    void SetUp() override {
        HeadlessGame::SetUp();
        SceneUi::install(ui);
    }

    // These are built with the fixture, before SetUp() runs, so they already exist when
    // configure() hands them over.
    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<FakeLeaderboard> leaderboard = std::make_shared<FakeLeaderboard>();
    std::shared_ptr<PanelWithConsent> ui = std::make_shared<PanelWithConsent>();
};

} // namespace

TEST_F(ServiceStartupTest, TheSceneStartsAdvertisingAndTheLeaderboardAndReportsTheScore) {
    ASSERT_NE(AdManager::self(), nullptr);
    EXPECT_EQ(AdManager::self(), game->adManager);
    EXPECT_EQ(advertising->count("initialise"), 1);
    EXPECT_TRUE(AdManager::adManagerInitialised());
    EXPECT_EQ(leaderboard->signIns, 1);
    EXPECT_EQ(Platform::preferences().getInt(PreferenceKeys::everAttemptedSignIn), 1);
    EXPECT_EQ(Platform::preferences().getInt(PreferenceKeys::everSuccessfullySignedIn), 1);
    Brain::world().setLifetimeBank(1e6);
    // The score is sent from a periodic step rather than when the bank changes, so the clock has
    // to run before one appears.
    seconds(10.5);
    ASSERT_FALSE(leaderboard->scores.empty()) << "the idle model step reports the score";
    EXPECT_EQ(leaderboard->scores.back(), 6000);
}

TEST_F(ServiceStartupTest, TheConsentScreensComeUpOnceTheNetworkIsReadyAndAdvertsWaitForThem) {
    seconds(1.0);
    EXPECT_EQ(ui->consentShown, 0) << "the task waits for the network";
    // The verdict arrives as an event, and the panel is asked for in a later frame; that is why
    // frames are run before the count is checked.
    advertising->events().sdkInitialised(ConsentApplicability::Applies);
    frames(2);
    EXPECT_EQ(ui->consentShown, 1);
    EXPECT_TRUE(GameScene::showingStartupScreens());
    EXPECT_EQ(advertising->count("loadRewarded"), 0);
    AdManager::initBannerAd(); // what closing the last consent screen does
    EXPECT_EQ(advertising->count("loadRewarded"), 1);
}

TEST_F(ServiceStartupTest, WithoutConsentScreensTheStartUpGoesOnAsIfTheyWereClosed) {
    // Installed over the fixture's panel before the network reports, so the start-up meets a panel
    // that offers no consent screens.
    SceneUi::install(std::make_shared<TestSceneUi>());
    advertising->events().sdkInitialised(ConsentApplicability::Applies);
    frames(2);
    EXPECT_FALSE(GameScene::showingStartupScreens());
    EXPECT_EQ(advertising->count("loadRewarded"), 1);
    EXPECT_EQ(advertising->count("createBanner"), 1);
    EXPECT_FALSE(Brain::hasChosenConsent()) << "they are offered again at the next start";
}
