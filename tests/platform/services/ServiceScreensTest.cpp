/*
 * Sends taps through the whole game loop, with the service screens set as pointer filter, and
 * checks who receives them: an advert, the ranking, a button or the factory behind it. The fixture
 * builds a button over a large collider and counts the presses on each. Helpers bring a screen up
 * by running the frames that loading or signing in takes. Adverts and ranking use the loop's own
 * delayed calls and main-thread queue, so their events arrive only while frames are stepped.
 */
#include "../Probe.h"
#include "InstantSignIn.h"
#include "../ui/UiFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TemporaryDirectory.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Chance is taken out: loads fill, displays do not fail, and no simulated viewer closes the advert
// before the test does. The five seconds are the countdown that the reward test measures.
AdvertisingSettings playerViewer() {
    AdvertisingSettings s;
    s.fillRate = 1.0;
    s.displayFailureRate = 0.0;
    s.simulatedViewer = false;
    s.advertSeconds = 5.0;
    return s;
}

// A factory collider under a button, with the service screens over both; the advertising
// stand-in waits for the player to close its adverts.
struct ServiceScreensTest : testing::Test, UiScene {
    // Declaration order matters here: the leaderboard takes its path from the folder, and the
    // screens are built from both services.
    TemporaryDirectory folder;
    SimulatedAdvertising advertising{playerViewer(), delayed, loop.mainThread(), 3};
    LocalLeaderboard leaderboard{instantSignIn(), folder.path() / "scores.json", delayed, loop.mainThread()};
    ServiceScreens screens{advertising, leaderboard, "board"};
    Probe* world = nullptr;
    int clicks = 0;
    std::vector<std::string> events;
    std::vector<bool> focus;

    ServiceScreensTest() {
        GameObject& camera = scene.createObject("Main Camera");
        camera.addComponent<Camera>().setOrthographicSize(5.0f);
        GameObject& floor = scene.createObject("Floor");
        floor.addComponent<BoxCollider>().setSize({10.0f, 20.0f});
        world = &floor.addComponent<Probe>();
        // The box reaches from 180 to 780 in height, which leaves the factory bare at 850, where
        // the tests press it.
        RectTransform& rect = box("Button", {270, 480}, {400, 600});
        rect.gameObject().addComponent<Image>();
        rect.gameObject().addComponent<Button>().onClickEvent().addListener([this] { ++clicks; });
        loop.setPointerFilter(&screens);
        advertising.setFocusListener([this](bool focused) { focus.push_back(focused); });
        AdvertisingEvents& e = advertising.events();
        // Three events are recorded, enough to tell the order of click, reward and closing.
        e.rewardedReceivedReward = [this](const std::string&, const std::string&, int) { events.push_back("reward"); };
        e.rewardedHidden = [this](const std::string&) { events.push_back("hidden"); };
        e.rewardedClicked = [this](const std::string&) { events.push_back("clicked"); };
        loop.step(1);
    }
    ServiceScreens::Layout layout() const { return ServiceScreens::Layout(scene.screenSize()); }
    // Sixty frames make a second. Adding a half rounds to the nearest frame, so 5.1 s gives 306
    // frames even if the product falls a hair below.
    void seconds(double s) { loop.step(static_cast<int>(s * 60.0 + 0.5)); }
    // Loading must finish within the 3.1 s, or there is nothing to show. The last frame delivers
    // the events of the display.
    void showRewarded() {
        advertising.loadRewarded("unit");
        seconds(3.1);
        advertising.showRewarded("unit");
        loop.step(1);
    }
    // The order is needed: a score counts, and the ranking opens, only for a signed-in player, and
    // even an instant sign-in takes a frame to arrive.
    void signInAndShowRanking() {
        leaderboard.initialise();
        leaderboard.activate();
        leaderboard.authenticate(nullptr);
        seconds(0.1);
        leaderboard.reportScore(6000, "board", nullptr);
        leaderboard.showLeaderboard();
    }
};

} // namespace

// The cases share one fixture and run in turn, so each has to leave the game uncovered. The two
// closing cases also expect zero clicks: the tap that closes a screen must not fall through to the
// button.
TEST_F(ServiceScreensTest, WhileAScreenCoversTheGameNoPressReachesTheUiOrTheFactory) {
    struct Case {
        const char* what;
        std::function<void(ServiceScreensTest&)> arrange;
        Vector2 press;
        int clicks;
        int worldTaps;
        bool coversAfter;
    };
    const Vector2 onButton{270, 480};
    const Vector2 onFactory{270, 850};
    const Case cases[] = {
        {"nothing covers: the button", [](ServiceScreensTest&) {}, onButton, 1, 0, false},
        {"nothing covers: the factory", [](ServiceScreensTest&) {}, onFactory, 0, 1, false},
        {"advert over the button", [](ServiceScreensTest& t) { t.showRewarded(); }, onButton, 0, 0, true},
        {"advert over the factory", [](ServiceScreensTest& t) { t.showRewarded(); }, onFactory, 0, 0, true},
        {"advert closed by its close control", [](ServiceScreensTest& t) { t.showRewarded(); },
         ServiceScreens::Layout({540, 960}).closeControl.center(), 0, 0, false},
        {"ranking over the button", [](ServiceScreensTest& t) { t.signInAndShowRanking(); }, onButton, 0, 0, true},
        {"ranking closed by its button", [](ServiceScreensTest& t) { t.signInAndShowRanking(); },
         ServiceScreens::Layout({540, 960}).rankingClose.center(), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        // Cleared after arranging, so that only the tap of this case is counted.
        clicks = 0;
        world->taps = 0;
        tap(c.press);
        loop.step(1);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(world->taps, c.worldTaps);
        EXPECT_EQ(screens.covers(), c.coversAfter);
        // Both are closed on each pass, whichever was up and even if the tap closed it already.
        // The frame after that lets the closing take effect before the next case.
        advertising.closeAdvert();
        leaderboard.closeLeaderboard();
        loop.step(1);
    }
}

TEST_F(ServiceScreensTest, ARewardedAdvertPaysOnlyWhenClosedAfterItsCountdownAndTurnsFocusAround) {
    showRewarded();
    EXPECT_EQ(focus, std::vector<bool>{false});
    // The tolerance of 0.05 s is three frames, for those that have passed since the advert went
    // up.
    EXPECT_NEAR(advertising.secondsLeft(), 5.0, 0.05);
    // A press on the card counts as a click and leaves the advert open.
    tap(layout().advertCard.center());
    // Two of the five seconds pass, too few for the reward.
    seconds(2.0);
    tap(layout().closeControl.center());
    loop.step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "hidden"})) << "closed early: no reward";
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));

    events.clear();
    showRewarded();
    // 306 frames take the countdown just past its end at 300.
    seconds(5.1);
    ASSERT_TRUE(advertising.showing());
    EXPECT_TRUE(advertising.showing()->rewardGranted) << "the reward mark shows";
    EXPECT_EQ(advertising.secondsLeft(), 0.0);
    EXPECT_TRUE(screens.covers()) << "the advert waits for its close control";
    tap(layout().closeControl.center());
    loop.step(1);
    // The reward must be reported before the closing, so a game may act on both in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));
}

TEST_F(ServiceScreensTest, TheBannerAndTheCrossPromotionViewTakeOnlyThePressesOnThem) {
    advertising.createBanner("banner", BannerPosition::TopCenter);
    advertising.initialiseCrossPromotion();
    seconds(3.1);
    advertising.showBanner("banner");
    advertising.showCrossPromotion({10.0f, 55.0f, 80.0f, 20.0f}, 0.0f);
    const ServiceScreens::Layout at = layout();
    // The same four numbers as in the call that shows the view give the rectangle it takes on the
    // screen.
    const Rect promotion = at.crossPromotion(10.0f, 55.0f, 80.0f, 20.0f);
    world->taps = 0;
    tap(at.banner.center());
    // The banner keeps the press from the factory behind it.
    EXPECT_EQ(world->taps, 0);
    tap(promotion.center());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(focus, std::vector<bool>{false}) << "the promoted page takes the player away";
    // The visit has a fixed length. The extra 0.1 s is six frames of margin for focus to return.
    seconds(SimulatedAdvertising::crossPromotionVisitSeconds + 0.1);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // On the button, which reaches up to 780, but clear of banner and promotion, so this press
    // goes through.
    tap({270, 700});
    EXPECT_EQ(clicks, 1);
}
