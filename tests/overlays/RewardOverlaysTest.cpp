/*
 * Covers how the lucky and collect overlays look and behave around adverts: captions and button
 * states, retries for a missing picture, and when interstitials and the cross-promotion view
 * appear. The fixture swaps in a loader that finds no sprite, and the advertising object counts
 * the calls made to it. Tests set the prize or the consent first, then show the overlay and run
 * frames before reading it.
 */
#include "support/RewardGame.h"

#include "overlays/OverlayCollect.h"
#include "platform/ResourceLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <map>

namespace {

// Loads nothing and counts what it was asked for.
class CountingLoader : public ResourceLoader {
public:
    // The null result keeps the picture missing, so each further try shows up in the count for its
    // path.
    std::shared_ptr<const Sprite> loadSprite(const std::string& path) override {
        ++loads[path];
        return nullptr;
    }
    std::map<std::string, int> loads;
};

class RewardOverlaysTest : public RewardGame {
protected:
    void configure(GameSession::Services& services) override {
        // The base fills in its services first; the loader goes in afterwards, so that the base
        // cannot replace it.
        RewardGame::configure(services);
        services.resources = loader;
    }
    std::string text(const std::string& path) { return scene->find(path)->getComponent<Label>()->text(); }
    bool interactable(const std::string& path) { return scene->find(path)->getComponent<Button>()->interactable(); }
    // Opens the overlay on each call, since a gather closes it, and gives it two frames before the
    // press. The result tells whether the press went through, not whether anything was paid.
    bool gather() {
        Panel::self()->showOverlay(Panel::Overlay::Collect);
        frames(2);
        return pressPath(std::string(collectPath) + "/ButtonGather");
    }

    // Kept in the fixture as well as handed to the services, so that a test can read the counts
    // while the game runs.
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
};

TEST_F(RewardOverlaysTest, TheLuckyOverlayNamesThePrizeAndItsWatchButtonFollowsTheAdvert) {
    const std::string watch = std::string(luckyPath) + "/ButtonWatch";
    Brain::luckyball().luckyBallType = Components::luckyball::type::gold;
    Panel::self()->showOverlay(Panel::Overlay::Lucky);
    frames(2);
    EXPECT_EQ(text(std::string(luckyPath) + "/TextTitle"), "Lucky Gold");
    EXPECT_EQ(text(std::string(luckyPath) + "/TextInfo"), "Watch an ad to get 7 gold!");
    EXPECT_EQ(text(watch + "/TextButton"), "Loading...");
    EXPECT_FALSE(interactable(watch));
    advertLoads();
    EXPECT_EQ(text(watch + "/TextButton"), "Watch") << "an advert that loads while it shows enables it";
    EXPECT_TRUE(interactable(watch));

    const Wealth before = wealth();
    ASSERT_TRUE(pressPath(std::string(luckyPath) + "/ButtonClose"));
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_EQ(wealth(), before) << "closing forfeits the prize";
    EXPECT_EQ(advertising->count("showRewarded"), 0);
}

TEST_F(RewardOverlaysTest, AMissingPrizePictureIsLookedForOncePerSecondNotEveryFrame) {
    Brain::luckyball().luckyBallType = Components::luckyball::type::gold;
    Panel::self()->showOverlay(Panel::Overlay::Lucky);
    frames(1);
    const int before = loader->loads["Sprites/Gold1"];
    seconds(3.0);
    // Three seconds at one try a second make about three loads, and the range of 2 to 4 leaves
    // room for where the first second begins. A try in every frame would go far beyond 4.
    EXPECT_LE(loader->loads["Sprites/Gold1"] - before, 4);
    EXPECT_GE(loader->loads["Sprites/Gold1"] - before, 2) << "it is still tried again";
}

TEST_F(RewardOverlaysTest, TheDoubledGatherReadsAsTheConsentsPay) {
    const std::string button = std::string(collectPath) + "/ButtonGather2x";
    const struct {
        bool analytics;
        const char* caption;
        bool padlock;
    } cases[] = {{true, "Gather 2x", false}, {false, "Gather 1.5x", true}};
    // One loaded advert serves both cases, because neither presses the button and uses it up.
    advertLoads();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Brain::setAdConsent(true);
        Brain::setAnalyticConsent(c.analytics);
        Panel::self()->showOverlay(Panel::Overlay::Collect);
        frames(2);
        EXPECT_EQ(text(button + "/TextButtonGather2x"), c.caption);
        EXPECT_EQ(scene->find(button + "/ImagePadlock")->activeSelf(), c.padlock);
        EXPECT_TRUE(interactable(button));
        // Closed, with a frame after it, so that the next case opens the overlay anew under its
        // own consent.
        Panel::self()->closeOverlay();
        frames(1);
    }
}

TEST_F(RewardOverlaysTest, InterstitialsFollowPlainGathersButNotTheFirstAndNotWithin45Seconds) {
    advertising->interstitialReady = true;
    const struct {
        double wait;
        int interstitials;
    } gathers[] = {{0, 0}, {1, 1}, {45, 1}, {1, 2}};
    // The waits add up over one game. The first gather shows no interstitial and the next, a
    // second later, shows one. Advancing 45 seconds from there leaves the count at 1, and one
    // second more brings it to 2.
    for (const auto& g : gathers) {
        clock->advance(g.wait);
        ASSERT_TRUE(gather());
        EXPECT_EQ(advertising->count("showInterstitial"), g.interstitials) << "after waiting " << g.wait;
    }
}

TEST_F(RewardOverlaysTest, TheCrossPromotionViewShowsInsideTheScreenWhileTheOverlayDoes) {
    // The view's place is given on a scale of 0 to 100, so top plus height and left plus width
    // must both stay within 100.
    EXPECT_LE(OverlayCollect::crossPromotionTop + OverlayCollect::crossPromotionHeight, 100.0f);
    EXPECT_GE(OverlayCollect::crossPromotionLeft, 0.0f);
    EXPECT_LE(OverlayCollect::crossPromotionLeft + OverlayCollect::crossPromotionWidth, 100.0f);
    EXPECT_FLOAT_EQ(OverlayCollect::crossPromotionWidth / OverlayCollect::crossPromotionHeight, 80.0f / 70.0f);
    ASSERT_TRUE(gather());
    EXPECT_EQ(advertising->count("showCrossPromotion"), 1);
    EXPECT_EQ(advertising->count("hideCrossPromotion"), 1);
    Brain::world().setNoAdsPurchased(true);
    ASSERT_TRUE(gather());
    EXPECT_EQ(advertising->count("showCrossPromotion"), 1) << "not after no-ads was bought";
}

} // namespace
