/*
 * Forces the production and hammer stops on and checks the notice that explains them. Pressing the
 * warning in the top bar brings up the box, and pressing the box leads to the Upgrades tab with
 * the helpful cell scrolled into view. The other test covers how the notice leaves: by its own
 * timer, or because an overlay opens.
 */
#include "support/HeadlessGame.h"

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/JamNotice.h"
#include "ui/Panel.h"
#include "ui/PanelUpgrades.h"

namespace {

constexpr const char* warning = "TopBar/Image/Warning";
constexpr const char* box = "TopBar/Image/JamNotice/Box";

class JamNoticeTest : public HeadlessGame {
protected:
    // Holds a stop on, as the flow control would while the load is high.
    void jam(bool production, bool hammers) {
        game->flow().productionIsStopped = production;
        game->flow().hammersAreStopped = hammers;
        // Both times are put at 1e9, far beyond the few seconds a test plays, so the flags set
        // above stay in force.
        game->flow().timeOfLastActionGenerators = game->flow().timeOfLastActionHammer = 1e9f;
        frames(1);
    }
    std::string line() { return scene->find(std::string(box) + "/Text")->getComponent<Label>()->text(); }
    bool showing() { return JamNotice::self()->isShowing(); }
    // The cell's left and right edges in screen pixels.
    std::pair<float, float> screenSpanOf(const GameObject& cell) {
        // Only the horizontal extent is returned, since the check is whether the cell lies between
        // the left and right edges of the screen.
        const Rect span = cell.getComponent<RectTransform>()->screenRect();
        return {span.min.x, span.max.x};
    }
};

TEST_F(JamNoticeTest, TheWarningSaysWhatStoppedAndItsTapOpensTheUpgradeThatHelps) {
    const struct {
        const char* name;
        bool production;
        bool hammers;
        const char* line;
        int cell;
    } cases[] = {
        {"production stopped", true, false, JamNotice::hammersFull, PanelUpgrades::hammerSpeedCell},
        {"hammers stopped", false, true, JamNotice::grindersFull, PanelUpgrades::grinderSpeedCell},
        {"both stopped: the grinders first", true, true, JamNotice::grindersFull, PanelUpgrades::grinderSpeedCell},
    };
    for (const auto& c : cases) {
        // Every case starts from the Balls tab. Without this the second case would already be on
        // Upgrades, and the check of the active tab would prove nothing.
        Panel::self()->buttonPressed(static_cast<int>(Panel::PanelType::Balls));
        jam(c.production, c.hammers);
        // The case name is added to each message because the three cases share these lines.
        ASSERT_TRUE(press(warning)) << c.name;
        frames(1);
        ASSERT_TRUE(showing()) << c.name;
        EXPECT_EQ(line(), c.line) << c.name;
        ASSERT_TRUE(press(box)) << c.name;
        frames(2);
        EXPECT_FALSE(showing()) << c.name;
        EXPECT_EQ(Panel::self()->activeTab(), Panel::PanelType::Upgrades) << c.name;
        auto* upgrades = scene->findObjectsOfType<PanelUpgrades>().front();
        const auto [left, right] = screenSpanOf(*upgrades->cell(c.cell));
        EXPECT_GE(left, 0.0f) << c.name << ": the cell is in view";
        EXPECT_LE(right, static_cast<float>(scene->screenSize().x)) << c.name;
    }
}

TEST_F(JamNoticeTest, TheNoticeGoesByItselfAndNeverShowsWithAnOverlay) {
    jam(true, false);
    ASSERT_TRUE(press(warning));
    // The extra tenth of a second carries the clock past the end of the showing time, so the check
    // does not fall on the boundary.
    seconds(JamNotice::showSeconds + 0.1);
    EXPECT_FALSE(showing());

    ASSERT_TRUE(press(warning));
    frames(1);
    ASSERT_TRUE(showing());
    Panel::self()->showOverlay(Panel::Overlay::Achievements);
    frames(1);
    EXPECT_FALSE(showing()) << "an overlay hides it";
    // Calls the notice directly, because the press on the warning is not the path under test here:
    // a request made while the overlay is up must also show nothing.
    JamNotice::self()->explain(game->flow().jam());
    frames(1);
    EXPECT_FALSE(showing()) << "and keeps it hidden";
}

} // namespace
