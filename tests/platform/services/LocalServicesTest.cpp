/*
 * Checks analytics, leaderboard and settings code against real files in a temporary directory,
 * reading back what was written. Time moves only when a test moves it: analytics gets a clock with
 * a settable value, and leaderboard boards share the fixture's timers and main-thread queue. A
 * board is built by service(), asked to do something, and then play() lets the delays pass and
 * delivers the callbacks. Since boards of one test share a file path, a second board shows what
 * the first one left on disk.
 */
#include "support/TemporaryDirectory.h"

#include "platform/DelayedCallQueue.h"
#include "platform/content/ContentError.h"
#include "platform/loop/MainThreadQueue.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ServiceSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// The half second in the start value has an exact binary form, so a time written in whole seconds
// would be noticed.
struct FixedClock : Clock {
    double now = 1700000000.5;
    double secondsSince1970() const override { return now; }
};

// A blank or half-written line makes parse throw and so fails the test, while the newline at the
// very end of the file adds no entry.
std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(TemporaryDirectory::readText(file));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// The file path is made from the temporary directory, which therefore has to be declared before
// it. Boards are locals of the test bodies and so are gone before the queues they were given.
struct Leaderboard : testing::Test {
    DelayedCallQueue timers;
    MainThreadQueue mainThread;
    const TemporaryDirectory temporary;
    std::filesystem::path file = temporary.path() / "leaderboard.json";

    // The board is constructed straight into the caller's variable. The sign-in delay keeps its
    // default, which the tests that play seconds rely on.
    LocalLeaderboard service(bool succeeds) {
        LeaderboardSettings settings;
        settings.signInSucceeds = succeeds;
        return LocalLeaderboard(settings, file, timers, mainThread);
    }
    // Timers go first, so that whatever a due timer posts to the main thread is delivered in the
    // same call. With 0.0 no time passes and the queue is still drained.
    void play(double seconds) {
        timers.advance(seconds);
        mainThread.drain();
    }
};

} // namespace

TEST(JsonLinesAnalytics, EachEventIsOneJsonLineWithTimeApplicationAndParameters) {
    const TemporaryDirectory temporary;
    const auto file = temporary.path() / "analytics.jsonl";
    FixedClock clock;
    {
        // The inner scope ends the first writer before another opens the same file.
        JsonLinesAnalytics analytics(file, clock);
        analytics.setDeveloperKey("SECRETKEY0123456789abc");
        analytics.setApplicationId("com.example.game");
        analytics.initialise("SECRETKEY0123456789abc", "AnalyticsReceiver");
        analytics.sendEvent("ball_0", {{"prestige", "2"}});
        clock.now += 10;
        analytics.sendEvent("liked_facebook", {});
    }
    // A second writer on the same path has to append: two lines from before plus this one make the
    // three expected below.
    JsonLinesAnalytics(file, clock).sendEvent("video_cached", {{"adUnitID", "0123456789abcdef"}});
    const auto lines = jsonLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "ball_0");
    EXPECT_EQ(lines[0]["parameters"]["prestige"], "2");
    EXPECT_EQ(lines[0]["application"], "com.example.game");
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 1700000000.5);
    // An empty parameter list must be written as an empty object, not as null, which is what an
    // unset JSON value would give.
    EXPECT_TRUE(lines[1]["parameters"].is_object());
    EXPECT_TRUE(lines[1]["parameters"].empty());
    EXPECT_EQ(lines[2]["parameters"]["adUnitID"], "0123456789abcdef");
    // The key was handed over twice, by setter and by initialise. Searching for its beginning also
    // finds a shortened copy.
    EXPECT_EQ(TemporaryDirectory::readText(file).find("SECRETKEY"), std::string::npos);
}

TEST_F(Leaderboard, ASignedInPlayerKeepsTheBestScoreAcrossRuns) {
    {
        LocalLeaderboard board = service(true);
        board.initialise();
        board.activate();
        std::vector<bool> results;
        // Reported before anyone has signed in, so this callback gets the false that comes first
        // in the results.
        board.reportScore(5, "board", [&](bool ok) { results.push_back(ok); });
        board.authenticate([&](bool ok) { results.push_back(ok); });
        // The sign-in must still be pending at 0.5 s and be done at 0.5 + 0.6 = 1.1 s.
        play(0.5);
        EXPECT_FALSE(board.isAuthenticated());
        play(0.6);
        EXPECT_TRUE(board.isAuthenticated());
        board.reportScore(6000, "board", [&](bool ok) { results.push_back(ok); });
        // A lower score with an empty callback: it must neither call anything nor replace the
        // 6000.
        board.reportScore(4000, "board", {});
        play(0.0);
        EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
        board.showLeaderboard();
        EXPECT_TRUE(board.isShowingLeaderboard());
    }
    // This board never signs in, so its ranking can come only from the file.
    LocalLeaderboard again = service(true);
    const auto ranking = again.ranking("board");
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0].player, "Player");
    EXPECT_EQ(ranking[0].score, 6000);
    EXPECT_TRUE(again.ranking("other").empty());
}

TEST_F(Leaderboard, ACancelledSignInLeavesThePlayerSignedOut) {
    LocalLeaderboard board = service(false);
    board.initialise();
    board.activate();
    std::vector<bool> results;
    board.authenticate([&](bool ok) { results.push_back(ok); });
    play(2.0);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(board.isAuthenticated());
    board.showLeaderboard();
    EXPECT_FALSE(board.isShowingLeaderboard());
    // Without a sign-in and a score, not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Leaderboard, ADamagedScoresFileIsSetAsideNotLost) {
    TemporaryDirectory::writeText(file, "{not json");
    LocalLeaderboard board = service(true);
    EXPECT_TRUE(board.ranking("board").empty());
    // The unreadable text must survive under another name, byte for byte, so that scores can still
    // be recovered by hand.
    const std::vector<std::filesystem::path> kept = TemporaryDirectory::setAsideCopies(file);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(TemporaryDirectory::readText(kept[0]), "{not json");
}

TEST(ServiceSettings, ASettingsFileChangesOnlyWhatItNames) {
    ServiceSettings settings;
    settings.readText(R"({"advertising": {"fillRate": 0.5, "consentApplicability": "undetermined"},
                          "leaderboard": {"signIn": "cancel", "playerName": "Ada"}})",
                      "services.json");
    EXPECT_EQ(settings.advertising.fillRate, 0.5);
    EXPECT_EQ(settings.advertising.consentApplicability, ConsentApplicability::Undetermined);
    // Compared with a default-constructed value rather than a number, so the test holds when the
    // default changes.
    EXPECT_EQ(settings.advertising.loadSeconds, AdvertisingSettings{}.loadSeconds);
    EXPECT_FALSE(settings.leaderboard.signInSucceeds);
    EXPECT_EQ(settings.leaderboard.playerName, "Ada");

    struct Case {
        const char* text;
        const char* key;
    };
    // The cases cover values outside their range, keys that differ in one capital letter, unknown
    // words and an unknown section. 61 is refused as a sign-in delay. 1e400 is too large for a
    // double, so the error is expected to name no key.
    for (const Case& c : {Case{R"({"advertising": {"fillRate": 1.5}})", "advertising.fillRate"},
                          Case{R"({"advertising": {"loadSeconds": -1}})", "advertising.loadSeconds"},
                          Case{R"({"advertising": {"fillrate": 0.5}})", "advertising.fillrate"},
                          Case{R"({"leaderboard": {"signIn": "maybe"}})", "leaderboard.signIn"},
                          Case{R"({"advertising": {"consentApplicability": "yes"}})", "advertising.consentApplicability"},
                          Case{R"({"adverts": {}})", "adverts"},
                          Case{R"({"advertising": {"advertSeconds": 1e308}})", "advertising.advertSeconds"},
                          Case{R"({"leaderboard": {"signInSeconds": 61}})", "leaderboard.signInSeconds"},
                          Case{R"({"advertising": {"fillRate": 1e400}})", ""}}) {
        try {
            // Fresh settings for each case keep one case from influencing the next. An exception
            // of another type leaves the loop and fails the test.
            ServiceSettings().readText(c.text, "services.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(e.file(), "services.json");
        }
    }
}
