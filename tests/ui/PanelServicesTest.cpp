/*
 * Feeds advertising events into a running game and checks how the screens answer. The fake network
 * is shared between the fixture and the session, so a test can both raise events and count the
 * calls made to it. Consent is reported as not applying before adverts are expected.
 */
#include "model/Brain.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "services/AdManager.h"
#include "support/FakeAdvertising.h"
#include "support/HeadlessGame.h"
#include "ui/Panel.h"
#include "ui/ScorePanel.h"

namespace {

// The screens with a fake advertising network.
class PanelServicesTest : public HeadlessGame {
protected:
    void configure(GameSession::Services& services) override { services.advertising = advertising; }

    // Returns 0 when the bar, its image or its rectangle is missing, rather than failing the test.
    float topBarY() const {
        const GameObject* bar = scene->find("TopBar");
        const GameObject* image = bar ? bar->find("Image") : nullptr;
        const auto* rect = image ? image->getComponent<RectTransform>() : nullptr;
        return rect ? rect->anchoredPosition().y : 0.0f;
    }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
};

TEST_F(PanelServicesTest, AShownBannerMovesTheTopBarDownByItsRoomFromTheNextFrame) {
    ScorePanel::yConstraint() = 0;
    frames(1);
    // The position is taken before any banner, so the check measures the shift of 55 units and not
    // an absolute place.
    const float withoutBanner = topBarY();
    advertising->events().sdkInitialised(ConsentApplicability::DoesNotApply);
    frames(1);
    advertising->events().bannerLoaded(AdManager::AdUnitIds::banner());
    frames(2);
    EXPECT_TRUE(AdManager::bannerShowing());
    EXPECT_FLOAT_EQ(topBarY(), withoutBanner - 55.0f);
}

TEST_F(PanelServicesTest, ClosingTheOverlayThatEndsTheStartUpScreensStartsTheAdverts) {
    advertising->events().sdkInitialised(ConsentApplicability::DoesNotApply);
    frames(1);
    // Loads may already have been asked for by this point, so the test looks for one more than
    // this count.
    const int loadsBefore = advertising->count("loadRewarded");
    Brain::world().setCash(100.0);
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    ASSERT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Collect);
    // Set after the overlay is up, so that closing this overlay is what ends the start-up state.
    GameScene::setShowingStartupScreens(true);
    Panel::self()->closeOverlay();
    EXPECT_FALSE(GameScene::showingStartupScreens());
    EXPECT_EQ(advertising->count("loadRewarded"), loadsBefore + 1);
}

} // namespace
