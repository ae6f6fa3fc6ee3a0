/*
 * Checks what a prestige does to a running factory and that backing out leaves it alone. The
 * fixture fills the shaft, makes one ball lucky, puts twice the price in the bank and opens the
 * overlay by pressing its cell, so each test starts with the overlay showing. The tests then
 * confirm, cancel, go back or confirm without enough money, and compare the state with the values
 * from before.
 */
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

#include "platform/scene/Camera.h"
#include "platform/ui/Label.h"
#include "scene/Ball.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"

namespace {

constexpr const char* overlayPath = "Panel/OverlayPrestigeCanvas/OverlayPrestige";

// A factory worth a prestige: a full shaft of balls and a lucky ball among them, and the
// prestige overlay opened from the Balls tab's prestige cell.
class OverlayPrestigeTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        scene->setScreenSize({2400.0f, 960.0f});
        stopGenerators();
        // Not zero, so that a reset shows: the confirming test expects this 40 to become 0.
        SaveData::gameState().ballLevel[0] = 40;
        SaveData::gameState().speedLevel_Hammer = 5;
        for (int i = 0; i < 60; ++i) {
            // Six columns 4.5 apart (x from 4 to 26.5) and ten rows 4 apart (y from -120 to -156),
            // so no two of the 60 balls start at the same spot. Ball 7, for instance, goes to x
            // 8.5, y -124.
            dropBall(Ball::BallType::Large, 4.0f + static_cast<float>(i % 6) * 4.5f, -120.0f - static_cast<float>(i / 6) * 4.0f);
        }
        Ball& lucky = dropBall(Ball::BallType::Large, 16.0f, -100.0f);
        frames(1);
        // A ball takes its level from its generator as it starts; this one is made the lucky one.
        lucky.Level = -1;
        frames(1);
        game->scrollToPipe(5);
        seconds(1.0);
        SaveData::gameState().bank = Brain::prestige().getPrestigeCost() * 2.0;
        GameObject& content = *Panel::self()->gameObject().find("Scroll View Balls/Content");
        ASSERT_TRUE(press(*content.child(PanelBalls::numBallsButtons - 1).find("Button")));
        frames(1);
        ASSERT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Prestige);
        // Counted after the frames above, as balls may have left the shaft by then. More than 50
        // must remain, or the later checks against half this number would say little.
        ballsBefore = scene->findObjectsOfType<Ball>().size();
        ASSERT_GT(ballsBefore, 50u);
        ASSERT_NE(game->findLuckyBall(), nullptr);
    }

    float cameraY() const { return scene->mainCamera()->transform().position().y; }

    std::size_t ballsBefore = 0;
};

TEST_F(OverlayPrestigeTest, ConfirmingResetsTheFactoryIntoTheNextTheme) {
    const int level = SaveData::gameState().prestigeLevel;
    const int theme = SaveData::gameState().easterEggIndex;
    // SetUp has scrolled to a pipe, so the camera has somewhere to return from. The check below
    // asks for a changed height, not for a final position.
    const float scrolled = cameraY();
    ASSERT_TRUE(press(std::string(overlayPath) + "/ButtonConfirm"));
    frames(1);
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_EQ(SaveData::gameState().prestigeLevel, level + 1);
    EXPECT_NE(SaveData::gameState().easterEggIndex, theme);
    EXPECT_TRUE(scene->findObjectsOfType<Ball>().empty());
    EXPECT_EQ(SaveData::gameState().ballLevel[0], 0);
    seconds(3.0);
    EXPECT_NE(cameraY(), scrolled) << "back towards the starting view";
    GameObject& first = Panel::self()->gameObject().find("Scroll View Balls/Content")->child(0);
    EXPECT_EQ(first.find("TextLevel")->getComponent<Label>()->text(), "Locked");
}

TEST_F(OverlayPrestigeTest, TheBackActionCancelsAsTheCancelButtonDoes) {
    // A copy, not a reference: gameState() gives the live state, and a reference would compare it
    // with itself.
    const GameState before = SaveData::gameState();
    input.push({PointerEvent::Kind::Back, {}});
    frames(1);
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_EQ(SaveData::gameState().prestigeLevel, before.prestigeLevel);
    EXPECT_EQ(SaveData::gameState().ballLevel, before.ballLevel);
}

TEST_F(OverlayPrestigeTest, CancellingOrARefusedPrestigeChangesNothing) {
    const GameState before = SaveData::gameState();
    ASSERT_TRUE(press(std::string(overlayPath) + "/ButtonCancel"));
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_EQ(SaveData::gameState().prestigeLevel, before.prestigeLevel);
    EXPECT_EQ(SaveData::gameState().ballLevel, before.ballLevel);
    // Balls may go on moving while frames run, so the count is held to half the earlier one and
    // not to equality.
    EXPECT_GT(scene->findObjectsOfType<Ball>().size(), ballsBefore / 2) << "the shaft stays full";

    // Opened while it could be had; by the confirmation the bank no longer pays for it.
    Panel::self()->showOverlay(Panel::Overlay::Prestige);
    frames(2);
    // The money goes while the overlay is showing, so the refusal has to come at the confirmation.
    // The overlay still closes, and the bank must stay at 1, uncharged.
    SaveData::gameState().bank = 1.0;
    ASSERT_TRUE(press(std::string(overlayPath) + "/ButtonConfirm"));
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_EQ(SaveData::gameState().prestigeLevel, before.prestigeLevel);
    EXPECT_EQ(SaveData::gameState().ballLevel, before.ballLevel);
    EXPECT_DOUBLE_EQ(SaveData::gameState().bank, 1.0);
    EXPECT_GT(scene->findObjectsOfType<Ball>().size(), ballsBefore / 2);
    EXPECT_NE(game->findLuckyBall(), nullptr);
}

} // namespace
