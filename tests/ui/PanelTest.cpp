/*
 * Drives the tab panel in a headless game: its opening state, tab presses, the single overlay
 * slot, the back action, overlay placement and the readouts. Tests reach the running panel through
 * its singleton, change it or SaveData, and run frames where the result is drawn by per-frame
 * code. The start order test builds its own session and scene, because it has to look before the
 * start pass has run. The rules for tabs and overlays are data in a table of sequences, replayed
 * by one loop. Overlay::num stands for no overlay throughout.
 */
#include "support/HeadlessGame.h"
#include "ui/ScreenState.h"

#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/SceneSetup.h"
#include "scene/SceneUi.h"
#include "session/GameContent.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"
#include "ui/PanelUpgrades.h"

#include <string>
#include <vector>

namespace {

using Overlay = Panel::Overlay;
using PanelType = Panel::PanelType;

class PanelTest : public HeadlessGame {
protected:
    // Dereferences the singleton unchecked, so the panel must exist by then; the first test
    // asserts that it does.
    Panel& panel() { return *Panel::self(); }
    // A reference to the live flags, so a test can clear them before a step and then see what that
    // step raised.
    std::array<bool, 4>& refreshFlags() { return ScreenState::current().forceRefresh; }
    GameObject& overlay(Overlay which) { return *panel().overlayObject(which); }
};

// Looks at the panel as the fixture hands it over, before any press or extra frame.
TEST_F(PanelTest, TheScreensStartAfterTheFactoryAndOpenOnTheHighlightedBallsTab) {
    ASSERT_NE(Panel::self(), nullptr);
    EXPECT_EQ(panel().activeTab(), PanelType::Balls);
    EXPECT_EQ(panel().shownOverlay(), Overlay::num);
    // In tab order: index 0 is Balls, and the same index picks the strip among the panel's first
    // four children. Only at index 0 may the highlight be on, the text at full brightness and the
    // strip active.
    const std::vector<std::string> buttons{"ButtonBalls", "ButtonUpgrades", "ButtonBoosts", "ButtonSettings"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        GameObject& button = *panel().gameObject().find(buttons[i]);
        EXPECT_EQ(button.find("Hilight")->getComponent<Image>()->enabled(), i == 0) << buttons[i];
        EXPECT_EQ(button.find("Text")->getComponent<Label>()->color().r, i == 0 ? 1.0f : 0.45f) << buttons[i];
        EXPECT_EQ(panel().gameObject().child(i).activeSelf(), i == 0) << "strip " << i;
    }
    EXPECT_FALSE(panel().gameObject().find("Multiplier")->activeSelf());
    EXPECT_FALSE(panel().gameObject().find("Gold")->activeSelf());
    for (int i = 0; i < Panel::overlayCount; ++i) {
        GameObject* root = panel().overlayObject(static_cast<Overlay>(i));
        // An assert, not an expectation, because the next check dereferences the root.
        ASSERT_NE(root, nullptr) << overlayScreens[static_cast<std::size_t>(i)].path;
        EXPECT_FALSE(root->activeSelf()) << overlayScreens[static_cast<std::size_t>(i)].path;
    }
    // The overlays close the panel's children in table order, drawn over the tabs, and the toast
    // comes last, drawn over them all.
    const GameObject& root = panel().gameObject();
    // The toast holds the last place and the overlays the places right before it. With 20 children
    // and 10 overlays, for example, the first overlay stands at 20 - 10 - 1 = 9.
    const std::size_t firstOverlay = root.childCount() - overlayScreens.size() - 1;
    for (std::size_t i = 0; i < overlayScreens.size(); ++i) {
        EXPECT_EQ(root.child(firstOverlay + i).name(), overlayScreens[i].templateName());
    }
    EXPECT_EQ(root.child(root.childCount() - 1).name(), Panel::toastTemplate);
    // The cells were built from the generators the factory had started.
    GameObject* firstCell = panel().gameObject().find("Scroll View Balls/Content")->child(0).find("TextTitle");
    EXPECT_EQ(firstCell->getComponent<Label>()->text(), Brain::sourceArray()[0]->getUpgradeTitle());
    // The panel answers the factory: its top edge is the strips' height in pixels.
    const float scale = Canvas::rootCanvasOf(panel().gameObject())->scaleFactor();
    EXPECT_GT(panel().measuredPanelHeight(), 0.0f);
    // The panel measures itself in canvas units while the scene works in screen pixels, hence the
    // canvas scale factor.
    EXPECT_FLOAT_EQ(SceneUi::current().getPanelYPos(), panel().measuredPanelHeight() * scale);
    // Screen height over panel height, not the reverse: a 960 pixel screen with 240 pixels of
    // strips gives 4.
    EXPECT_FLOAT_EQ(SceneUi::current().getPanelHeightRatio(),
                    scene->screenSize().y / (panel().measuredPanelHeight() * scale));
}

// Has to look twice: after populate() neither Panel nor TopBar may be in the scene, and after the
// one startPending() call both must be.
TEST(PanelStartOrder, TheScreensAreMadeOnlyOnceTheFactoryHasStarted) {
    // Declared first so that it is destroyed last, after the session that was given its path.
    TemporaryDirectory data;
    GameSession session({.clock = std::make_shared<ManualClock>(1800000000.0),
                         .preferences = std::make_shared<MemoryKeyValueStore>(),
                         .dataDirectory = data.path()});
    Scene scene(GameContent::load(PELLETWORKS_ASSET_DIR "/scene"));
    SceneSetup::populate(scene);
    EXPECT_EQ(scene.find("Panel"), nullptr);
    EXPECT_EQ(scene.find("TopBar"), nullptr);
    scene.startPending();
    ASSERT_NE(GameScene::self(), nullptr);
    ASSERT_NE(Panel::self(), nullptr);
    // The panel is created during the start pass, so this shows that the same pass also starts it
    // and does not leave it pending.
    EXPECT_TRUE(Panel::self()->hasStarted());
    EXPECT_NE(scene.find("TopBar"), nullptr);
}

// One step of a sequence: a press on a tab button, or a call on the panel's overlays.
struct Step {
    enum class Kind { PressTab, Show, Change, Close } kind;
    // For PressTab the index of the button, for Show and Change the overlay cast to int. Close
    // ignores it, and the tables write 0.
    int argument;
    // The state required once the step and one frame have run, also for steps that must change
    // nothing.
    PanelType tabAfter;
    Overlay overlayAfter;
};

struct Sequence {
    const char* name;
    // Run in order on one panel, so each step starts from the state the step before it left.
    std::vector<Step> steps;
};

using K = Step::Kind;

// Every sequence may assume the Balls tab and no overlay, because the loop resets the panel first.
// In the third, Prestige is requested while Collect shows: the first Close must give num, not
// Prestige, and the second Close shows that closing an empty slot does no harm.
const std::vector<Sequence> sequences{
    {"tabs switch while no overlay shows",
     {{K::PressTab, 1, PanelType::Upgrades, Overlay::num},
      {K::PressTab, 3, PanelType::Settings, Overlay::num},
      {K::PressTab, 0, PanelType::Balls, Overlay::num}}},
    {"a tab press under an overlay changes nothing",
     {{K::Show, static_cast<int>(Overlay::Collect), PanelType::Balls, Overlay::Collect},
      {K::PressTab, 1, PanelType::Balls, Overlay::Collect},
      {K::Close, 0, PanelType::Balls, Overlay::num},
      {K::PressTab, 1, PanelType::Upgrades, Overlay::num}}},
    {"a second request is dropped, not queued",
     {{K::Show, static_cast<int>(Overlay::Collect), PanelType::Balls, Overlay::Collect},
      {K::Show, static_cast<int>(Overlay::Prestige), PanelType::Balls, Overlay::Collect},
      {K::Close, 0, PanelType::Balls, Overlay::num},
      {K::Close, 0, PanelType::Balls, Overlay::num}}},
    {"change replaces the overlay showing",
     {{K::Show, static_cast<int>(Overlay::Collect), PanelType::Balls, Overlay::Collect},
      {K::Change, static_cast<int>(Overlay::Prestige), PanelType::Balls, Overlay::Prestige},
      {K::Close, 0, PanelType::Balls, Overlay::num}}},
};

// With the Balls strip moved to the end, a strip's child index no longer equals its tab number, so
// a panel that chose strips by position would show the wrong one here.
TEST_F(PanelTest, EachTabShowsItsOwnStripWhereverTheStripStandsAmongThePanelsChildren) {
    GameObject& root = panel().gameObject();
    GameObject& balls = *root.find("Scroll View Balls");
    // Taking the strip out and adding it again puts it behind its siblings, toast included; the
    // assert below confirms that the order really changed.
    balls.setParent(nullptr);
    balls.setParent(&root);
    ASSERT_EQ(&root.child(root.childCount() - 1), &balls);
    for (const TabScreen& tab : tabScreens) {
        SCOPED_TRACE(tab.screenName);
        panel().buttonPressed(static_cast<int>(tab.tab));
        EXPECT_EQ(panel().activeTab(), tab.tab);
        // Checks every strip after every press, so a strip left on from the tab before is caught
        // as well as a missing one.
        for (const TabScreen& other : tabScreens) {
            EXPECT_EQ(root.find(other.strip)->activeSelf(), other.tab == tab.tab) << other.strip;
        }
    }
}

TEST_F(PanelTest, TabAndOverlaySequences) {
    const std::vector<std::string> buttons{"ButtonBalls", "ButtonUpgrades", "ButtonBoosts", "ButtonSettings"};
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // The overlay has to go first: while one shows, its shade takes the press on ButtonBalls
        // and the assert would fail.
        panel().closeOverlay();
        ASSERT_TRUE(press("Panel/ButtonBalls"));
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& step = sequence.steps[i];
            // Cleared before each step so that the check under an overlay sees only flags raised
            // by that step.
            refreshFlags() = {};
            // Read before the step runs, since it decides whether the tab bar can be reached at
            // all.
            const bool overlayBefore = panel().isShowingOverlay();
            switch (step.kind) {
            case K::PressTab: {
                const GameObject& button = *panel().gameObject().find(buttons[static_cast<std::size_t>(step.argument)]);
                if (!overlayBefore) {
                    ASSERT_TRUE(press(button)) << i;
                    break;
                }
                EXPECT_FALSE(press(button)) << "the overlay's shade covers the tab bar, step " << i;
                // And were a click to come through, the tab bar would still ignore it.
                panel().buttonPressed(step.argument);
                EXPECT_EQ(refreshFlags(), (std::array<bool, 4>{})) << "nothing is refreshed, step " << i;
                break;
            }
            case K::Show:
                panel().showOverlay(static_cast<Overlay>(step.argument));
                break;
            case K::Change:
                panel().changeOverlay(static_cast<Overlay>(step.argument));
                break;
            case K::Close:
                panel().closeOverlay();
                break;
            }
            frames(1);
            EXPECT_EQ(panel().activeTab(), step.tabAfter) << "step " << i;
            EXPECT_EQ(panel().shownOverlay(), step.overlayAfter) << "step " << i;
            // At most one root may be active. When overlayAfter is num no index matches it, so all
            // of them must be off.
            for (int o = 0; o < Panel::overlayCount; ++o) {
                const auto which = static_cast<Overlay>(o);
                EXPECT_EQ(overlay(which).activeSelf(), which == step.overlayAfter) << "step " << i << " overlay " << o;
            }
            EXPECT_EQ(panel().gameObject().find("Gold")->activeSelf(), step.tabAfter == PanelType::Boosts);
        }
    }
}

// Three outcomes are possible: num means back closed the overlay, the same overlay means back has
// no effect there, and a different one means back leads on to it.
TEST_F(PanelTest, TheBackActionTakesTheShownOverlaysWayOutWhereItHasOne) {
    const struct {
        const char* screen;
        Overlay showingAfter;
    } cases[] = {
        {"prestige", Overlay::num},
        {"boosts-collect", Overlay::num},
        {"collect", Overlay::Collect},
        {"lucky", Overlay::num},
        {"achievements", Overlay::num},
        {"consent", Overlay::GDPR},
        {"consent2", Overlay::GDPR2},
        // Opened by neither the settings tab nor the start-up notices, the selection's back leads to the warning.
        {"consent-selection", Overlay::GDPRWarning},
        {"consent-value", Overlay::num},
        {"consent-warning", Overlay::num},
    };
    // Gives the collect screen something to gather. With no cash, a back action that wrongly
    // gathered would leave the bank unchanged and go unnoticed.
    SaveData::gameState().cash = 100.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(panel().showScreen(c.screen));
        frames(2);
        // Read after the screen has been shown for its two frames, so only the back action and its
        // own frames lie between the two readings.
        const double bank = Brain::world().bank();
        // This only queues the event; the frames that follow deliver it.
        input.push({PointerEvent::Kind::Back, {}});
        frames(2);
        EXPECT_EQ(panel().shownOverlay(), c.showingAfter);
        EXPECT_EQ(Brain::world().bank(), bank) << "nothing is gathered";
        if (c.showingAfter == Overlay::GDPR || c.showingAfter == Overlay::GDPR2) {
            EXPECT_FALSE(Brain::hasChosenConsent()) << "no consent is given";
        }
        // Some cases leave an overlay up, so the slot is emptied before the next screen is asked
        // for.
        panel().closeOverlay();
        frames(1);
    }
}

TEST_F(PanelTest, AnOverlayRootWithNothingInItIsNotShown) {
    GameObject& lucky = overlay(Overlay::Lucky);
    // A destroyed child stays listed until its frame ends. Without a frame in each round, child(0)
    // would be the same object again and the loop would not end.
    while (lucky.childCount() > 0) {
        lucky.child(0).destroy();
        frames(1);
    }
    panel().showOverlay(Overlay::Lucky);
    frames(1);
    // The request must leave the slot free too, not just the root hidden; otherwise the panel
    // would ignore the tab press below.
    EXPECT_EQ(panel().shownOverlay(), Overlay::num);
    EXPECT_FALSE(lucky.activeSelf());
    ASSERT_TRUE(press("Panel/ButtonBoosts")) << "nothing covers the tab bar";
    EXPECT_EQ(panel().activeTab(), PanelType::Boosts);
}

// The high place needs two things: the overlay is Collect, opened by showOverlay(), and ads have
// not been bought away. Arriving by changeOverlay() gives the normal place, even for Collect.
TEST_F(PanelTest, TheCollectOverlayGoesHighWhileBannersShowAndChangedOverlaysStayAtTheNormalPlace) {
    const Vector3 normal = panel().gameObject().find("OverlayOrigin")->transform().position();
    const Vector3 high = panel().gameObject().find("OverlayOriginHigh")->transform().position();
    // If both origins were level, the comparisons below could not tell one place from the other.
    ASSERT_NE(normal.y, high.y);
    const auto placed = [&](Overlay which) { return overlay(which).transform().position(); };

    panel().showOverlay(Overlay::Collect);
    EXPECT_FLOAT_EQ(placed(Overlay::Collect).y, high.y);
    panel().changeOverlay(Overlay::Prestige);
    EXPECT_FLOAT_EQ(placed(Overlay::Prestige).y, normal.y);
    panel().changeOverlay(Overlay::Collect);
    EXPECT_FLOAT_EQ(placed(Overlay::Collect).y, normal.y);
    panel().closeOverlay();

    // Changed while no overlay shows, so the next showOverlay() has to read the purchase afresh.
    SaveData::gameState().noAdsPurchased = true;
    panel().showOverlay(Overlay::Collect);
    EXPECT_FLOAT_EQ(placed(Overlay::Collect).y, normal.y);
}

TEST_F(PanelTest, TheReadoutsShowTheTotalMultiplierAndTheGoldWithItsIcon) {
    // The readouts are hidden on the opening tab, so Boosts has to be open before they are
    // checked.
    ASSERT_TRUE(press("Panel/ButtonBoosts"));
    SaveData::gameState().globalMultiplier = 1.0f;
    // Both boosts end 600 seconds after the start and so are still running. The label multiplies
    // them with the global multiplier: 1 x 2 x 4 = 8.
    SaveData::gameState().doubleIncomeEndTimeStamp = static_cast<std::int32_t>(startTime) + 600;
    SaveData::gameState().quadIncomeEndTimeStamp = static_cast<std::int32_t>(startTime) + 600;
    frames(1);
    EXPECT_EQ(panel().gameObject().find("Multiplier/Text")->getComponent<Label>()->text(), "x8");

    GameObject& container = *panel().gameObject().find("Gold/Container");
    SaveData::gameState().gold = 7;
    frames(1);
    // Taken with a one-digit amount as the reference; the five-digit amount below must push the
    // container further left.
    const float narrow = container.transform().localPosition().x;
    EXPECT_EQ(panel().gameObject().find("Gold/Container/Text")->getComponent<Label>()->text(), "7");
    SaveData::gameState().gold = 70000;
    frames(1);
    EXPECT_LT(container.transform().localPosition().x, narrow) << "a wider amount moves left by half its growth";
}

} // namespace
