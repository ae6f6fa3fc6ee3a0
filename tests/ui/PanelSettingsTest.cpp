#include "ui/PanelSettings.h"
#include "model/Brain.h"
#include "platform/LoggingWebBrowser.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/ui/Label.h"
#include "services/Deployment.h"
#include "support/FakeAdvertising.h"
#include "support/FakeLeaderboard.h"
#include "support/HeadlessGame.h"
#include "ui/Panel.h"

namespace {

// The Settings tab with services the test drives; the key-value store outlives a restart.
class PanelSettingsTest : public HeadlessGame {
protected:
    void configure(GameSession::Services& services) override {
        services.preferences = preferences;
        services.advertising = advertising;
        services.leaderboard = leaderboard;
        services.browser = browser;
    }

    void restart() {
        TearDown();
        browser = std::make_shared<LoggingWebBrowser>();
        SetUp();
    }

    void openSettings() {
        ASSERT_TRUE(press("Panel/ButtonSettings"));
        frames(2);
    }

    GameObject* cellOf(PanelSettings::Entry entry) const {
        return PanelSettings::self() ? PanelSettings::self()->cellOf(entry) : nullptr;
    }

    std::string text(PanelSettings::Entry entry, const char* path) const {
        GameObject* cell = cellOf(entry);
        GameObject* child = cell ? cell->find(path) : nullptr;
        const auto* label = child ? child->getComponent<Label>() : nullptr;
        return label ? label->text() : "<none>";
    }

    bool pressEntry(PanelSettings::Entry entry) {
        GameObject* cell = cellOf(entry);
        GameObject* button = cell ? cell->find("Button") : nullptr;
        return button && press(*button);
    }

    std::shared_ptr<MemoryKeyValueStore> preferences = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<FakeLeaderboard> leaderboard = std::make_shared<FakeLeaderboard>();
    std::shared_ptr<LoggingWebBrowser> browser = std::make_shared<LoggingWebBrowser>();
};

TEST_F(PanelSettingsTest, ASocialPagePaysItsGoldOnceAcrossRestartsAndOpensOnEveryPress) {
    Brain::world().setGold(0.0);
    openSettings();
    ASSERT_EQ(text(PanelSettings::Facebook, "TextLevel"), "+25 gold");
    ASSERT_TRUE(pressEntry(PanelSettings::Facebook));
    frames(1);
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 25.0);
    EXPECT_EQ(text(PanelSettings::Facebook, "TextLevel"), "");
    EXPECT_EQ(text(PanelSettings::Twitter, "TextLevel"), "+25 gold");
    EXPECT_EQ(browser->opened(), std::vector<std::string>{Deployment::facebookPage()});

    // Killed right after the press: no later save, yet the gold was saved with the flag.
    game->saveData.waitUntilWritten();
    restart();
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 25.0);
    openSettings();
    EXPECT_EQ(text(PanelSettings::Facebook, "TextLevel"), "");
    ASSERT_TRUE(pressEntry(PanelSettings::Facebook));
    EXPECT_DOUBLE_EQ(Brain::world().gold(), 25.0);
    EXPECT_EQ(browser->opened(), std::vector<std::string>{Deployment::facebookPage()});
}

TEST_F(PanelSettingsTest, TheLeaderboardEntrySignsInThenOpensTheRanking) {
    leaderboard->signInSucceeds = false;
    leaderboard->authenticated = false;
    restart();
    openSettings();
    EXPECT_EQ(text(PanelSettings::Leaderboard, "Button/Text"), "Sign In");
    leaderboard->signInSucceeds = true;
    const int signIns = leaderboard->signIns;
    ASSERT_TRUE(pressEntry(PanelSettings::Leaderboard));
    frames(1);
    EXPECT_EQ(leaderboard->signIns, signIns + 1);
    EXPECT_EQ(text(PanelSettings::Leaderboard, "Button/Text"), "Open");
    ASSERT_TRUE(pressEntry(PanelSettings::Leaderboard));
    EXPECT_EQ(leaderboard->screensShown, 1);
}

TEST_F(PanelSettingsTest, ThePrivacyEntryAppearsTheNextTimeTheTabShowsOnceConsentRulesApply) {
    openSettings();
    EXPECT_EQ(cellOf(PanelSettings::Privacy), nullptr);
    advertising->events().sdkInitialised(ConsentApplicability::Applies);
    frames(3);
    // The start-up notice is up; this test enters from the tab instead.
    Panel::self()->closeOverlay();
    frames(1);
    EXPECT_EQ(cellOf(PanelSettings::Privacy), nullptr);
    ASSERT_TRUE(press("Panel/ButtonBalls"));
    openSettings();
    ASSERT_NE(cellOf(PanelSettings::Privacy), nullptr);
    EXPECT_EQ(text(PanelSettings::Privacy, "TextTitle"), "Privacy");
}

} // namespace
