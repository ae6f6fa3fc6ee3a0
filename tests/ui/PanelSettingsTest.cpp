/*
 * Drives the Settings tab as a player would and checks the labels, the stored preferences and the
 * services behind them. A test opens the tab, swipes to an entry, presses it and lets a frame pass
 * before reading the cell. Many tests then restart the game inside the same test to prove that a
 * choice was stored and not just held in memory. The service objects belong to the fixture, which
 * is what lets them be inspected after the game that used them is gone.
 */
#include "ui/PanelSettings.h"
#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "platform/loop/FrameTiming.h"
#include "platform/LoggingWebBrowser.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/scene/GameObject.h"
#include "scene/GameScene.h"
#include "scene/SoundCues.h"
#include "services/Deployment.h"
#include "support/FakeAdvertising.h"
#include "support/FakeLeaderboard.h"
#include "support/HeadlessGame.h"
#include "support/RecordingAudio.h"
#include "persistence/SaveData.h"
#include "ui/Panel.h"
#include "ui/PanelBalls.h"

namespace {

// The Settings tab with services the test drives; the key-value store outlives a restart.
class PanelSettingsTest : public HeadlessGame {
protected:
    // The session receives the fixture's own pointers, so what a test sets on them is what the
    // game sees.
    void configure(GameSession::Services& services) override {
        services.preferences = preferences;
        services.advertising = advertising;
        services.leaderboard = leaderboard;
        services.browser = browser;
    }

    // Tears the game down and builds a new one within the same test. The preferences, advertising
    // and leaderboard objects are kept. The browser is replaced before SetUp hands it to the new
    // session, so its list of opened pages starts empty.
    void restart() {
        TearDown();
        browser = std::make_shared<LoggingWebBrowser>();
        SetUp();
    }

    void openSettings() {
        ASSERT_TRUE(press("Panel/ButtonSettings"));
        frames(2);
    }

    // Null means that the panel or the entry does not exist at present, which the privacy test
    // relies on.
    GameObject* cellOf(PanelSettings::Entry entry) const {
        return PanelSettings::self() ? PanelSettings::self()->cellOf(entry) : nullptr;
    }

    std::string text(PanelSettings::Entry entry, const char* path) const {
        GameObject* cell = cellOf(entry);
        GameObject* child = cell ? cell->find(path) : nullptr;
        const auto* label = child ? child->getComponent<Label>() : nullptr;
        // A missing label gives a text that differs from an empty one, because several tests
        // expect an existing label to be empty.
        return label ? label->text() : "<none>";
    }

    // Presses the entry's button, swiping the strip leftwards a cell's width at a time while the
    // cell lies beyond the right edge of the phone.
    bool pressEntry(PanelSettings::Entry entry) {
        GameObject* cell = cellOf(entry);
        GameObject* button = cell ? cell->find("Button") : nullptr;
        if (!button) {
            return false;
        }
        auto& strip = *Panel::self()->gameObject().find("Scroll View Settings")->getComponent<ScrollView>();
        // Without gliding, each swipe moves the strip by exactly its length.
        strip.setInertia(false);
        // A swipe drags from x 400 to 250, which moves the strip 150 pixels. The press is tried
        // before each swipe, so a visible cell is not scrolled, and ten swipes bound the loop if
        // the cell cannot be reached.
        for (int swipes = 0; swipes < 10; ++swipes) {
            if (press(*button)) {
                return true;
            }
            strip.beginDrag({400.0f, 150.0f});
            strip.drag({250.0f, 150.0f});
            strip.endDrag();
            // The frames let the strip come to rest before the next press is tried.
            frames(30);
        }
        // The tenth swipe is followed by no try inside the loop, so the last one is made here.
        return press(*button);
    }

    // Makes a new recorder for the game being set up, so volumes read after a restart were set by
    // the new run.
    void beforeFirstFrame() override {
        audio = std::make_unique<RecordingAudio>();
        game->gameObject().addComponent<SoundCues>(*audio, PELLETWORKS_ASSET_DIR "/sound");
    }

    std::unique_ptr<RecordingAudio> audio;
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
    // The label loses its offer once the gold is paid, while the other social entry keeps its own.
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
    // The browser was replaced by the restart, so the one page listed comes from the second press:
    // it opened the page again although it paid nothing.
    EXPECT_EQ(browser->opened(), std::vector<std::string>{Deployment::facebookPage()});
}

TEST_F(PanelSettingsTest, TheLeaderboardEntrySignsInThenOpensTheRanking) {
    leaderboard->signInSucceeds = false;
    leaderboard->authenticated = false;
    // The refusal is set up before the restart so that the new session begins signed out.
    restart();
    openSettings();
    EXPECT_EQ(text(PanelSettings::Leaderboard, "Button/Text"), "Sign In");
    leaderboard->signInSucceeds = true;
    // The count is taken after start-up, which may have tried to sign in already, so that the
    // press accounts for exactly one more.
    const int signIns = leaderboard->signIns;
    ASSERT_TRUE(pressEntry(PanelSettings::Leaderboard));
    frames(1);
    EXPECT_EQ(leaderboard->signIns, signIns + 1);
    EXPECT_EQ(text(PanelSettings::Leaderboard, "Button/Text"), "Open");
    // Once signed in, the same button opens the ranking, so it takes two presses to get there from
    // a signed-out start.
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
    // The consent rules already apply here, but the tab has stayed open, and its list of entries
    // does not change while it is shown.
    EXPECT_EQ(cellOf(PanelSettings::Privacy), nullptr);
    // Leaving for another tab and coming back is what brings the new entry in.
    ASSERT_TRUE(press("Panel/ButtonBalls"));
    openSettings();
    ASSERT_NE(cellOf(PanelSettings::Privacy), nullptr);
    EXPECT_EQ(text(PanelSettings::Privacy, "TextTitle"), "Privacy");
}

} // namespace

namespace {

TEST_F(PanelSettingsTest, TheFrameRateCellStepsRoundItsChoicesAndKeepsTheChoiceAcrossRestarts) {
    struct Step {
        const char* shown;
        double framesPerSecond;
        double drawn;
        double drawnWithoutFocus;
    };
    // The order matters: the position of a row is also the number stored in the preferences, from
    // 0 for 60 fps to 3 for Saver.
    const std::vector<Step> cycle{
        {"60 fps", 60.0, 0.0, 30.0}, {"60 always", 60.0, 0.0, 0.0}, {"30 fps", 60.0, 30.0, 30.0}, {"Saver", 30.0, 30.0, 30.0}};
    openSettings();
    // Runs one step more than there are choices, so the fifth pass, where 4 % 4 is 0, checks the
    // return to the first. Each pass ends with a press, and the fifth leaves 60 always chosen,
    // which is what the restart must bring back.
    for (std::size_t i = 0; i <= cycle.size(); ++i) {
        const Step& step = cycle[i % cycle.size()];
        const FrameTiming& timing = scene->timing();
        EXPECT_EQ(text(PanelSettings::FrameRate, "TextLevel"), step.shown);
        EXPECT_EQ(preferences->getInt(PreferenceKeys::frameRate, 0), static_cast<int>(i % cycle.size()));
        EXPECT_EQ(timing.targetFrameRate, step.framesPerSecond) << step.shown;
        EXPECT_EQ(timing.drawnFramesPerSecond, step.drawn) << step.shown;
        EXPECT_EQ(timing.unfocusedDrawnFramesPerSecond, step.drawnWithoutFocus) << step.shown;
        ASSERT_TRUE(pressEntry(PanelSettings::FrameRate));
        frames(1);
    }
    restart();
    EXPECT_EQ(scene->timing().targetFrameRate, 60.0);
    EXPECT_EQ(scene->timing().unfocusedDrawnFramesPerSecond, 0.0);
    openSettings();
    EXPECT_EQ(text(PanelSettings::FrameRate, "TextLevel"), "60 always");
}

TEST_F(PanelSettingsTest, TheNotationCellRewritesTheReadOutsAtOnceAndKeepsTheChoiceAcrossRestarts) {
    // A bank of 2.5e16 tells the three notations apart: 25.0 with the suffix aa, 2.50e16, and
    // 25.0e15, where the exponent is a multiple of three.
    SaveData::gameState().bank = 2.5e16;
    openSettings();
    const auto bankText = [this] {
        return scene->find("TopBar/Image/TextMeshBank")->getComponent<Label>()->text();
    };
    const std::vector<std::pair<std::string, std::string>> cycle{
        {"Suffixes", "$25.0aa"}, {"Scientific", "$2.50e16"}, {"Engineering", "$25.0e15"}, {"Suffixes", "$25.0aa"}};
    // The fourth row repeats the first to check the wrap. Its press moves on once more, so the
    // loop leaves Scientific chosen for the checks that follow.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        EXPECT_EQ(text(PanelSettings::Notation, "TextLevel"), cycle[i].first);
        EXPECT_EQ(bankText(), cycle[i].second);
        ASSERT_TRUE(pressEntry(PanelSettings::Notation));
        frames(1);
    }
    // The Balls tab's prestige price is written in the notation chosen when the tab shows again.
    ASSERT_TRUE(press("Panel/ButtonBalls"));
    // The read-out in the top bar changed straight after the press, but this tab was hidden and
    // picks up the notation when it is shown.
    frames(2);
    const std::vector<PanelBalls*> tabs = scene->findObjectsOfType<PanelBalls>();
    ASSERT_EQ(tabs.size(), 1u);
    GameObject* prestigeCell = tabs.front()->cell(tabs.front()->prestigeIndex);
    ASSERT_NE(prestigeCell, nullptr);
    EXPECT_EQ(prestigeCell->find("Button")->getComponentInChildren<Label>()->text(), "$1.00e22");

    restart();
    // The bank is set again so that the expected text does not depend on what the new game loaded;
    // the notation is the thing under test.
    SaveData::gameState().bank = 2.5e16;
    frames(1);
    EXPECT_EQ(bankText(), "$2.50e16");
    openSettings();
    EXPECT_EQ(text(PanelSettings::Notation, "TextLevel"), "Scientific");
}

TEST_F(PanelSettingsTest, TheSoundCellsStepTheVolumesAndSwitchTheMutesAndTheGameKeepsThemAcrossRestarts) {
    openSettings();
    // Each list gives the labels in the order the presses produce them, starting from the default.
    // The volume lists go past Off to show the return to 100%.
    const std::vector<std::pair<PanelSettings::Entry, std::vector<std::string>>> cells{
        {PanelSettings::EffectsVolume, {"100%", "75%", "50%", "25%", "Off", "100%", "75%"}},
        {PanelSettings::MusicVolume, {"75%", "50%", "25%", "Off", "100%", "75%", "50%"}},
        {PanelSettings::Mute, {"On", "Muted", "On", "Muted"}},
        {PanelSettings::MuteInBackground, {"Silent", "Plays"}},
    };
    for (const auto& [entry, shown] : cells) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(text(entry, "TextLevel"), shown[i]) << "entry " << entry << " step " << i;
            // No press follows the last label, so the final entry of each list is the state left
            // behind: effects 75%, music 50%, muted, and playing in the background.
            if (i + 1 < shown.size()) {
                ASSERT_TRUE(pressEntry(entry));
                frames(1);
            }
        }
    }
    // The music plays at the volume chosen, and not at all while everything is muted.
    EXPECT_FLOAT_EQ(audio->musicVolume, 0.0f);
    // Lifting the mute brings back the 50% chosen earlier, so muting must not have overwritten the
    // stored volume.
    ASSERT_TRUE(pressEntry(PanelSettings::Mute));
    frames(1);
    EXPECT_FLOAT_EQ(audio->musicVolume, 0.5f);

    restart();
    // Read before the tab is opened: the stored volume has to be applied at start-up and not by
    // showing the cells.
    EXPECT_FLOAT_EQ(audio->musicVolume, 0.5f);
    openSettings();
    EXPECT_EQ(text(PanelSettings::EffectsVolume, "TextLevel"), "75%");
    EXPECT_EQ(text(PanelSettings::MusicVolume, "TextLevel"), "50%");
    EXPECT_EQ(text(PanelSettings::Mute, "TextLevel"), "On");
    EXPECT_EQ(text(PanelSettings::MuteInBackground, "TextLevel"), "Plays");
}

TEST_F(PanelSettingsTest, StoredVolumesOutsideTheirRangeReadAsTheDefaultsAndOnesBetweenStepsGoToTheStepBelow) {
    // 250 lies above 100 and is replaced by the default of 100%. 60 is within range, so it is
    // shown as it stands, and a press goes down to the next step, 50, rather than taking off 25 to
    // reach 35.
    preferences->setInt(PreferenceKeys::effectsVolume, 250);
    preferences->setInt(PreferenceKeys::musicVolume, 60);
    restart();
    openSettings();
    EXPECT_EQ(text(PanelSettings::EffectsVolume, "TextLevel"), "100%");
    EXPECT_EQ(text(PanelSettings::MusicVolume, "TextLevel"), "60%");
    ASSERT_TRUE(pressEntry(PanelSettings::MusicVolume));
    frames(1);
    EXPECT_EQ(text(PanelSettings::MusicVolume, "TextLevel"), "50%");
}

TEST_F(PanelSettingsTest, AStoredFrameRateThatNamesNoChoiceReadsAsTheDefault) {
    // The choices are numbered 0 to 3, so 9 names none of them and must lead to the first.
    preferences->setInt(PreferenceKeys::frameRate, 9);
    restart();
    openSettings();
    EXPECT_EQ(text(PanelSettings::FrameRate, "TextLevel"), "60 fps");
    EXPECT_EQ(scene->timing().unfocusedDrawnFramesPerSecond, 30.0);
}

} // namespace

namespace {

TEST_F(PanelSettingsTest, TheStatisticsCellOpensTheStatisticsWithTheLifetimeFigures) {
    // Two figures are given distinct values so that they can be found in the text.
    Brain::statistics().restore({.ballsPaidOut = 12345, .advertsWatched = 4});
    openSettings();
    ASSERT_TRUE(pressEntry(PanelSettings::Statistics));
    frames(2);
    ASSERT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Statistics);
    const std::string path = "Panel/OverlayStatisticsCanvas/OverlayStatistics/";
    const std::string names = scene->find(path + "TextNames")->getComponent<Label>()->text();
    const std::string values = scene->find(path + "TextValues")->getComponent<Label>()->text();
    EXPECT_NE(names.find("Balls paid out\nLifetime bank"), std::string::npos) << names;
    // The line breaks on both sides make the search match a whole line. Without them the 4 looked
    // for next would also be found inside 12345.
    EXPECT_NE(values.find("\n" + Brain::convertValueToDisplayInt(12345) + "\n"), std::string::npos) << values;
    EXPECT_NE(values.find("\n4\n"), std::string::npos) << values;
    ASSERT_TRUE(press(path + "ButtonClose"));
    // Overlay::num is the value that stands for no overlay being shown.
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
}

} // namespace
