/*
 * Exercises the cells of the Balls and Upgrades strips, through which levels are bought: row
 * width, single and batch purchases, refusals, flashes, redraws and the prestige cell. A press
 * travels through the pointer input to a cell's button, the model takes the price from the bank,
 * and the cell shows the new level, price and colours. Tests set the bank first and mostly compare
 * a cell's texts with the model's own strings, so prices are not repeated here. A redraw asked of
 * a hidden strip stays flagged until the strip is shown.
 */
#include "model/BatchPurchase.h"
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Finger.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelUpgrades.h"
#include "ui/TabGrid.h"

#include <cmath>
#include <ostream>

namespace {

// A colour to 8 bits per channel.
struct Bytes {
    // Ints print as numbers in a failure message, and a channel above 1.0 stays visible as a value
    // over 255.
    int r, g, b, a;
    friend bool operator==(const Bytes&, const Bytes&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Bytes& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

Bytes bytes(Color c) {
    // Rounds rather than truncates, because 41 / 255 held as a float may come back as slightly
    // less than 41 and would then be cut to 40.
    const auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The background of a cell that is not flashing. The two colours below belong to its button:
// active when the price can be paid, inactive when it cannot.
const Bytes resting{41, 41, 43, 255};
const Bytes active{255, 150, 20, 255};
const Bytes inactive{128, 128, 128, 255};

class TabCellsTest : public HeadlessGame {
protected:
    // The base class has to run first, as it creates the scene that is resized here; the frame
    // then lays the strips out at the new width.
    void SetUp() override {
        HeadlessGame::SetUp();
        // Wide enough for every cell of a strip to show, so that each can be pressed.
        scene->setScreenSize({2400.0f, 960.0f});
        frames(1);
    }

    GameObject& content(const char* strip) { return *Panel::self()->gameObject().find(std::string(strip) + "/Content"); }
    // Cell i sells generator(i); the prestige cell comes after the generators.
    GameObject& ballCell(int i) { return content("Scroll View Balls").child(static_cast<std::size_t>(i)); }
    // One index runs across several tools: cell 1 is the hammer's speed and cell 4 the grinder's
    // teeth count.
    GameObject& upgradeCell(int i) { return content("Scroll View Upgrades").child(static_cast<std::size_t>(i)); }
    static std::string text(GameObject& cell, const char* path) { return cell.find(path)->getComponent<Label>()->text(); }
    static Bytes colour(GameObject& cell) { return bytes(cell.getComponent<Image>()->color()); }
    static Bytes buttonColour(GameObject& cell) { return bytes(cell.find("Button")->getComponent<Image>()->color()); }
    static const Components::source& generator(int i) { return *Brain::sourceArray()[static_cast<std::size_t>(i)]; }
};

TEST(TabGridLayout, TheContentIsOneRowOfEveryCellWideBeyondTheScreen) {
    struct Case {
        Insets padding;
        float cell, spacing;
        int cells;
        float screen, expected;
    };
    // The width is both side paddings plus cells x (cell + spacing), less the screen and one
    // trailing spacing. The first row gives 20 + 2080 - 540 - 10 = 1550. A row narrower than the
    // screen gives a negative result, 10 + 300 - 800 = -490, and with no cells the trailing
    // spacing is still taken off: -540 - 10 = -550.
    const Case cases[] = {
        {{10, 10, 8, 0}, 150.0f, 10.0f, 13, 540.0f, 20.0f + 13.0f * 160.0f - 540.0f - 10.0f},
        {{10, 10, 8, 0}, 150.0f, 10.0f, 8, 540.0f, 20.0f + 8.0f * 160.0f - 540.0f - 10.0f},
        {{4, 6, 0, 0}, 100.0f, 0.0f, 3, 800.0f, 10.0f + 300.0f - 800.0f},
        {{0, 0, 0, 0}, 150.0f, 10.0f, 0, 540.0f, -550.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TabGrid::rowWidthBeyondScreen(c.padding, c.cell, c.spacing, c.cells, c.screen), c.expected)
            << c.cells << " cells";
    }
}

TEST_F(TabCellsTest, TheLayoutPassCountsLiveCellsOnly) {
    GameObject& balls = content("Scroll View Balls");
    const auto& grid = *balls.getComponent<GridLayout>();
    const Canvas& canvas = *Canvas::rootCanvasOf(balls);
    // Pixels divided by the scale factor, because cell sizes and sizeDelta are in canvas units.
    const float screen = canvas.pixelRect().width() / canvas.scaleFactor();
    const auto expected = [&](int cells) {
        return TabGrid::rowWidthBeyondScreen(grid.padding(), grid.cellSize().x, grid.spacing().x, cells, screen);
    };
    EXPECT_FLOAT_EQ(balls.getComponent<RectTransform>()->sizeDelta().x, expected(13));
    ballCell(3).destroy();
    // Calls the layout pass alone. A whole frame would also remove the destroyed cell from the
    // list, and the state under test, listed but no longer alive, would be gone.
    scene->ui().layout();
    EXPECT_EQ(balls.childCount(), 13u) << "still listed until the frame ends";
    EXPECT_FLOAT_EQ(balls.getComponent<RectTransform>()->sizeDelta().x, expected(12));
}

TEST_F(TabCellsTest, APressedGeneratorCellBuysOnceFlashesAndRedraws) {
    SaveData::gameState().bank = 10000.0;
    // Read before the purchase, since afterwards the generator quotes the price of its next level.
    const double price = generator(1).getCostValue();
    EXPECT_EQ(text(ballCell(1), "TextLevel"), "Locked");
    EXPECT_EQ(text(ballCell(1), "Button/Text"), generator(1).getCostDisplay());

    // Two presses within one frame are one press.
    Finger finger(*scene, input);
    // Both taps are queued ahead of a single frame. The bank must drop by one price and the level
    // stop at 1, not 2.
    ASSERT_TRUE(finger.tap(*ballCell(1).find("Button")));
    ASSERT_TRUE(finger.tap(*ballCell(1).find("Button")));
    frames(1);
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 10000.0 - price);
    EXPECT_EQ(generator(1).ballLevel(), 1);
    EXPECT_EQ(colour(ballCell(1)), (Bytes{255, 255, 255, 255})) << "the flash starts white";
    EXPECT_EQ(text(ballCell(1), "TextLevel"), "Lv 1  " + generator(1).getCollectDisplay());
    EXPECT_EQ(text(ballCell(1), "Button/Text"), generator(1).getCostDisplay());
    seconds(0.3);
    EXPECT_EQ(colour(ballCell(1)), resting);
}

TEST_F(TabCellsTest, TheBuyAmountToggleChoosesHowManyLevelsAPressBuys) {
    GameObject& toggle = *Panel::self()->gameObject().find("BuyAmount/Choices");
    EXPECT_TRUE(toggle.activeInHierarchy());
    SaveData::gameState().bank = 1e6;

    // Choices count from 0, so Choice1 is the second button, which buys ten levels.
    ASSERT_TRUE(press(*toggle.find("Choice1")));
    frames(1);
    EXPECT_EQ(BuyAmount::chosen(), BuyAmount::Choice::Ten);
    // Quoted before the press, because the quote follows the generator's level and the purchase
    // moves it on.
    const BatchPurchase::Quote ten = BatchPurchase::quoteChosen(generator(0).purchase());
    EXPECT_EQ(text(ballCell(0), "Button/Text"), Brain::convertValueToDisplay(ten.price));
    ASSERT_TRUE(press(*ballCell(0).find("Button")));
    EXPECT_EQ(generator(0).ballLevel(), 10);
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 1e6 - ten.price);

    ASSERT_TRUE(press(*toggle.find("Choice3")));
    frames(1);
    // The maximum depends on the bank, which by now holds 1e6 less the price of the ten levels
    // bought above.
    const BatchPurchase::Quote max = BatchPurchase::quoteChosen(generator(1).purchase());
    EXPECT_EQ(text(ballCell(1), "Button/Text"), BatchPurchase::buttonText(max));
    ASSERT_TRUE(press(*ballCell(1).find("Button")));
    EXPECT_EQ(generator(1).ballLevel(), max.levels);
    EXPECT_LT(generator(1).getCostValue(), max.price) << "the bank is left short of the next level";
    // Together with the level check this shows that the maximum took every level the bank could
    // pay for, and not one fewer.
    EXPECT_FALSE(generator(1).canBuy());

    ASSERT_TRUE(press("Panel/ButtonUpgrades"));
    EXPECT_TRUE(toggle.activeInHierarchy());
    ASSERT_TRUE(press("Panel/ButtonBoosts"));
    frames(1);
    EXPECT_FALSE(toggle.activeInHierarchy()) << "only over the Balls and Upgrades tabs";
}

TEST_F(TabCellsTest, APressTheModelRefusesOrThatAnOverlayCoversChangesNothing) {
    SaveData::gameState().bank = 1.0;
    // The press itself lands and returns true; it is the model that refuses, for want of money.
    // Under an overlay, further down, the press does not even arrive.
    ASSERT_TRUE(press(*ballCell(2).find("Button")));
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 1.0);
    EXPECT_EQ(generator(2).ballLevel(), 0);
    EXPECT_EQ(colour(ballCell(2)), resting) << "no flash";
    EXPECT_EQ(buttonColour(ballCell(2)), inactive);

    ASSERT_TRUE(press("Panel/ButtonUpgrades"));
    ASSERT_TRUE(press(*upgradeCell(1).find("Button")));
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 1.0);
    EXPECT_EQ(Brain::hammer().getLevel(Components::hammer::type::speed), 1);
    EXPECT_EQ(colour(upgradeCell(1)), resting);

    // Now there is money enough, so only the overlay can be what stops the purchase.
    SaveData::gameState().bank = 1e9;
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    frames(1);
    EXPECT_FALSE(press(*upgradeCell(1).find("Button"))) << "the overlay's shade takes the press";
    // Goes round the pointer and the shade: the handler has to refuse by itself while an overlay
    // shows.
    content("Scroll View Upgrades").getComponent<PanelUpgrades>()->upgradeButtonPressed(1);
    EXPECT_EQ(Brain::hammer().getLevel(Components::hammer::type::speed), 1);
    frames(1);
    EXPECT_EQ(colour(upgradeCell(1)), resting);
}

TEST_F(TabCellsTest, APressedUpgradeCellBuysThroughTheSceneAndShowsItsNewEffectAtOnce) {
    using grinderType = Components::grinder::type;
    ASSERT_TRUE(press("Panel/ButtonUpgrades"));
    SaveData::gameState().bank = 1e6;
    // Cells 1 and 3 carry the same title, so a cell is identified by its index and not by its
    // text.
    EXPECT_EQ(text(upgradeCell(3), "TextTitle"), "Speed");
    EXPECT_EQ(text(upgradeCell(1), "TextTitle"), "Speed");
    const double price = Brain::grinder().getCostValue(grinderType::teethCount);
    const std::string before = text(upgradeCell(4), "TextLevel");
    ASSERT_TRUE(press(*upgradeCell(4).find("Button")));
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 1e6 - price);
    EXPECT_EQ(Brain::grinder().getLevel(grinderType::teethCount), 2);
    // Guards the comparison after it: the text must really have changed, not merely agree with the
    // model.
    EXPECT_NE(text(upgradeCell(4), "TextLevel"), before);
    EXPECT_EQ(text(upgradeCell(4), "TextLevel"), Brain::grinder().getInfo(grinderType::teethCount));
    EXPECT_EQ(text(upgradeCell(4), "Button/Text"), Brain::grinder().getCostDisplay(grinderType::teethCount));
    EXPECT_EQ(buttonColour(upgradeCell(4)), active);
}

TEST_F(TabCellsTest, AFlashEndsAtTheRestingColourWhenItsTabIsSwitchedAway) {
    SaveData::gameState().bank = 10000.0;
    ASSERT_TRUE(press(*ballCell(0).find("Button")));
    frames(2);
    EXPECT_NE(colour(ballCell(0)), resting) << "still flashing";
    // The switch hides the strip in the middle of the flash. The cell must still end at its
    // resting colour, or it would come back half lit.
    ASSERT_TRUE(press("Panel/ButtonUpgrades"));
    seconds(0.5);
    EXPECT_EQ(colour(ballCell(0)), resting);
}

TEST_F(TabCellsTest, AHiddenTabAskedToRefreshRedrawsInItsFirstFrameShown) {
    ASSERT_TRUE(press("Panel/ButtonUpgrades"));
    SaveData::gameState().bank = 1e9;
    // Stands for a request made elsewhere while the strip is hidden. The flag is cleared only by
    // the redraw, so it must survive these frames.
    PanelBalls::forceRefresh() = true;
    frames(3);
    EXPECT_TRUE(PanelBalls::forceRefresh()) << "waits while hidden";
    // The bank could pay by now, so the old colour proves that the hidden cell was not redrawn.
    EXPECT_EQ(buttonColour(ballCell(3)), inactive);
    ASSERT_TRUE(press("Panel/ButtonBalls"));
    EXPECT_FALSE(PanelBalls::forceRefresh());
    EXPECT_EQ(buttonColour(ballCell(3)), active);
}

TEST_F(TabCellsTest, ThePrestigeCellOpensItsOverlayOnlyWhenAPrestigeCanBeHad) {
    GameObject& cell = ballCell(PanelBalls::numBallsButtons - 1);
    EXPECT_EQ(text(cell, "TextTitle"), "Prestige");
    EXPECT_EQ(text(cell, "Image/TextPrestige"), "?");
    // Without enough in the bank the press still reaches the button, but it opens nothing and
    // starts no flash.
    ASSERT_TRUE(press(*cell.find("Button")));
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_EQ(colour(cell), resting);

    // Twice the cost leaves no doubt that a prestige can be had.
    SaveData::gameState().bank = Brain::prestige().getPrestigeCost() * 2.0;
    ASSERT_TRUE(press(*cell.find("Button")));
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Prestige);
    EXPECT_NE(colour(cell), resting) << "flashes";
}

TEST_F(TabCellsTest, BetweenFullRedrawsAPriceTurnsOrangeWithinOneRoundOfTheCells) {
    EXPECT_EQ(buttonColour(ballCell(2)), inactive);
    // Writing the bank directly asks for no full redraw, so the new colour has to come from the
    // cells' regular turn. One frame per cell is enough for cell 2 to be reached wherever the
    // round stands.
    SaveData::gameState().bank = generator(2).getCostValue() + 1.0;
    frames(PanelBalls::numBallsButtons);
    EXPECT_EQ(buttonColour(ballCell(2)), active);
}

} // namespace
