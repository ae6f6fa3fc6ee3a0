/*
 * Runs the game as a child process, the way a player or a shell script would, and judges it by its
 * exit code, its terminal output and the files it leaves behind. A test makes a temporary folder,
 * starts one or more games on it through a shared helper, then reads logs, summaries, saves or
 * pictures from that folder once the process has ended. Where two runs share a data folder their
 * order matters, because the later one loads the save and moves the log that the earlier one left.
 * Signals, read-only mounts and hostile files are set up by small shell scripts handed to the same
 * helper. A few tests skip themselves where the machine has no display or cannot make the mount
 * they need.
 */
#include "platform/cipher/Base64.h"
#include "persistence/SaveData.h"
#include "persistence/SaveTransfer.h"
#include "platform/ImageSize.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// What is left of a finished child process. An exitCode of -1 means that the command could not be
// started or did not exit by itself, so it matches no code a test expects.
struct Outcome {
    int exitCode;
    std::string output;
};

// Makes one word safe for the shell that popen starts. Single quotes keep all characters literal
// except the single quote itself, which closes the string, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'. An empty word becomes '', so an empty argument still reaches the
// program, as the case with an empty --summary needs.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Starts the program through the shell and waits until it has ended. Program and arguments are
// quoted one by one, so variables such as $@ in a script argument are expanded by the inner sh
// that gets the script and not by the shell started here.
Outcome run(const std::string& program, const std::vector<std::string>& arguments) {
    std::string command = quoted(program);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    // Joined on unquoted, because the shell has to act on it. Error messages and normal output
    // land in one text in the order they were written, and tests search that text without caring
    // which stream was used.
    command += " 2>&1";
    Outcome outcome{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return outcome;
    }
    char buffer[4096];
    // Reads until fread returns 0, which is when the writing ends of the pipe are closed.
    // Collecting everything before pclose matters: a child with more output than the pipe holds
    // would otherwise block or be cut off.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        outcome.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit, so an end by a signal is reported as -1
    // instead.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The executable's path is a macro that has to be defined when this file is compiled, so the tests
// run the game of that build and not one found through PATH.
Outcome runGame(const std::vector<std::string>& arguments) { return run(PELLETWORKS_EXECUTABLE, arguments); }

// Moves the time stamp of the save in data seconds back, as if the game had been closed that long;
// the save as it is now.
GameState backdateSave(const std::filesystem::path& data, std::int32_t seconds) {
    // Decodes the save, changes the one field and encodes it again, so that the file stays a valid
    // save. If it cannot be decoded, a default GameState takes its place; callers therefore check
    // that the returned incomePerSecond is above 0 before they rely on the result.
    const SaveData saveData;
    const std::filesystem::path save = data / "pelletworks.dat";
    GameState state = saveData.decode(TemporaryDirectory::read(save)).gameState.value_or(GameState{});
    // The returned state carries the stamp already moved back, so a caller that wants the original
    // one adds the seconds again.
    state.lastTimeStamp -= seconds;
    TemporaryDirectory::write(save, saveData.encode(state));
    return state;
}

} // namespace

TEST(CommandLine, AHeadlessRunPlaysItsGameSecondsAndLogsToTheDataFolderKeepingThePreviousRunsLog) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    const auto log = [&](const char* name) { return TemporaryDirectory::readText(data / name); };
    // The game advances 60 frames and 50 physics steps in a game second, so 2.5 seconds give 150
    // frames and 125 steps. The seed serves as a mark by which each run's log is recognised below.
    const Outcome run = runGame({"--headless", "--seconds", "2.5", "--seed", "42", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The terminal gets the run's end line; the console lines are the log's.
    EXPECT_NE(run.output.find("ran 150 frames, 125 physics steps, 2.50 game seconds"), std::string::npos) << run.output;
    // Without --verbose the seed line must be missing from the terminal, and the next check finds
    // it in the log file.
    EXPECT_EQ(run.output.find("pelletworks: seed 42"), std::string::npos) << run.output;
    EXPECT_NE(log("pelletworks.log").find("pelletworks: seed 42"), std::string::npos);
    EXPECT_NE(log("pelletworks.log").find("ran 150 frames"), std::string::npos);

    // The same kind of line must now appear on the terminal as well as in the log. This run also
    // moves the log of seed 42 to pelletworks.log.1, which the last check of this block relies on.
    const Outcome verbose =
        runGame({"--headless", "--seconds", "0.5", "--seed", "43", "--verbose", "--data-dir", data.string()});
    EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("pelletworks: seed 43"), std::string::npos) << verbose.output;
    EXPECT_NE(verbose.output.find("ran 30 frames"), std::string::npos) << verbose.output;
    EXPECT_NE(log("pelletworks.log").find("pelletworks: seed 43"), std::string::npos);
    EXPECT_NE(log("pelletworks.log.1").find("pelletworks: seed 42"), std::string::npos);

    // One generation is kept.
    ASSERT_EQ(runGame({"--headless", "--seconds", "0", "--seed", "44", "--data-dir", data.string()}).exitCode, 0);
    // The third run pushes the log of seed 43 to .1, where it replaces that of seed 42. No .2 file
    // may appear, or logs would pile up with each start.
    EXPECT_NE(log("pelletworks.log.1").find("pelletworks: seed 43"), std::string::npos);
    EXPECT_NE(log("pelletworks.log").find("pelletworks: seed 44"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data / "pelletworks.log.2"));
}

TEST(CommandLine, VersionPrintsTheVersionAndExits) {
    const Outcome version = runGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Compares the whole output, error stream included, so an extra warning or log line fails the
    // test too.
    EXPECT_EQ(version.output, std::string("pelletworks ") + PELLETWORKS_VERSION + "\n");
}

// Leaves out --headless, so this run goes through the window code where a display exists and still
// has to end cleanly where there is none.
TEST(CommandLine, WithoutHeadlessTheLoopRunsPacedInRealTimeAndItsSummaryTellsDrawingFromShowingAndWhatTheProcessCost) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    const Outcome run =
        runGame({"--seconds", "0.2", "--data-dir", data.string(), "--summary", (data / "run.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0.20 game seconds"), std::string::npos) << run.output;
    const nlohmann::json summary = nlohmann::json::parse(TemporaryDirectory::readText(data / "run.json"));
    // Drawing and showing count the frames that were shown: not those that would show the same picture.
    EXPECT_EQ(summary["drawingTimes"]["frames"], summary["presentTimes"]["frames"]);
    EXPECT_LE(summary["drawingTimes"]["frames"].get<int>(), summary["frameTimes"]["frames"].get<int>());
    // On a machine without a display nothing is drawn and the counts may be 0. The log line tells
    // whether a window was really drawn to, and only then are the times required to be above 0.
    if (TemporaryDirectory::readText(data / "pelletworks.log").find("Window: drawing with") != std::string::npos) {
        EXPECT_GT(summary["drawingTimes"]["frames"].get<int>(), 0);
        EXPECT_GT(summary["drawingTimes"]["meanMs"].get<double>(), 0.0);
        // Frames that were not drawn cost little, so drawing is held against the frames' total time.
        const auto total = [&summary](const char* kind) {
            // The summary stores means, so the total is mean times count: 2 ms over 5 drawn frames
            // is 10 ms. Comparing the means directly would mislead, since the two kinds can cover
            // different numbers of frames.
            return summary[kind]["meanMs"].get<double>() * summary[kind]["frames"].get<double>();
        };
        EXPECT_LT(total("drawingTimes"), total("frameTimes"));
    }
    const nlohmann::json& process = summary["process"];
    EXPECT_GT(process["residentMB"].get<double>(), 1.0);
    // The peak includes the present moment, so it can equal the resident size but not be below it.
    EXPECT_GE(process["peakResidentMB"].get<double>(), process["residentMB"].get<double>());
    EXPECT_GT(process["msToFirstFrame"].get<double>(), 0.0);
}

TEST(CommandLine, TheWindowOpensAtTheSizeTheLastRunEndedWithAndKeepsItsPlacement) {
    // The stored size is taken up by a real window, so without an X display there is nothing to
    // test.
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    // Planted before the first start, the file stands in for what an earlier run would have kept.
    TemporaryDirectory::writeText(data / "window.txt", "pelletworks-preferences 1\nheight 1000\nwidth 600\nx 10\ny 10\n");
    const Outcome run = runGame({"--seconds", "0.2", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string kept = TemporaryDirectory::readText(data / "window.txt");
    // The line break is part of the searched text, so that a height such as 10005 does not pass
    // for 1000.
    EXPECT_NE(kept.find("height 1000\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("width 600\n"), std::string::npos) << kept;
}

TEST(CommandLine, BadValuesAreRefusedWithAClearMessage) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    // An ordinary file given as the data folder, so the game can neither create nor enter a folder
    // of that name.
    const auto notAFolder = data / "file";
    TemporaryDirectory::writeText(notAFolder, "x");
    const auto badSettings = data / "services.json";
    // Well-formed JSON whose only fault is a rate of 3 where 0 to 1 is allowed. The refusal must
    // therefore come from the range check and name the key.
    TemporaryDirectory::writeText(badSettings, R"({"advertising": {"fillRate": 3}})");
    // The message is a part of the expected output and not all of it, so a case can leave out
    // paths or wording that is not its concern.
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The cases that pass --data-dir get past the reading of the options, so they add --headless
    // and --seconds 0: should the game accept one by mistake, it ends at once and opens no window.
    // Values such as nan and inf are listed because they parse as numbers, yet a plain comparison
    // with a limit can let them through.
    const Case cases[] = {
        {{"--seconds", "-1"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--seconds", "soon"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--seconds", "inf"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--seed", "-4"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--seed", "12x"}, "--seed: must be a whole number"},
        {{"--ad-fill-rate", "2"}, "--ad-fill-rate: must be a number from 0 to 1"},
        {{"--ad-consent", "maybe"}, "--ad-consent"},
        {{"--autoplay-strategy", "fastest"}, "--autoplay-strategy: fastest not in {payback,cheapest}"},
        {{"--autoplay-buy", "5"}, "--autoplay-buy: 5 not in {1,10,100,max}"},
        {{"--services", (data / "missing.json").string()}, "--services: File does not exist"},
        {{"--frobnicate"}, "--frobnicate"},
        {{"--headless", "--seconds", "0", "--data-dir", notAFolder.string()}, "cannot be used"},
        {{"--headless", "--seconds", "0", "--data-dir", data.string(), "--services", badSettings.string()},
         "services.json: advertising.fillRate: must be from 0 to 1"},
        {{"--headless", "--seconds", "0", "--data-dir", data.string(), "--assets", data.string()},
         "scene: is not a folder of scene content"},
        {{"--screenshot", (data / "shot.jpg").string(), "--at", "1"}, "--screenshot: must be the name of a .png file"},
        {{"--screenshot", (data / "no" / "shot.png").string(), "--at", "1"}, "--screenshot: the folder"},
        {{"--screenshot", (data / "shot.png").string()}, "--screenshot requires --at"},
        {{"--at", "1"}, "--at requires --screenshot"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "-2"}, "--at: must be a number of seconds"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "1", "--seconds", "3"}, "excludes"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "1", "--camera-y", "nan"},
         "--camera-y: must be a finite number"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "1", "--camera-y", "-inf"},
         "--camera-y: must be a finite number"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "1", "--size", "540x"}, "--size: must be WIDTHxHEIGHT"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "1", "--size", "9x9"}, "--size: must be WIDTHxHEIGHT"},
        {{"--screenshot", (data / "shot.png").string(), "--at", "1", "--screen", "shop"}, "--screen: shop not in"},
        {{"--screen", "balls"}, "--screen requires --screenshot"},
        {{"--ad-early-close-rate", "nan"}, "--ad-early-close-rate: must be a number from 0 to 1"},
        {{"--headless", "--summary", ""}, "--summary: must be the name of a file"},
        {{"--headless", "--summary", (data / "missing" / "run.json").string()}, "--summary: the folder"},
        {{"--headless", "--summary", data.string()}, "--summary: is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const Outcome run = runGame(c.arguments);
        // Any code but 0 counts as a refusal here; the test of hostile files below pins the exact
        // codes.
        EXPECT_NE(run.exitCode, 0) << c.arguments.front();
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // A refused --summary path must not have led the game to create the folder that was missing.
    EXPECT_FALSE(std::filesystem::exists(data / "missing"));
}

// Feeds the game files that could make it hang, use up memory or overwrite something else. Each
// case pins the exit code as well as the message, so a crash or a timeout cannot pass as a
// refusal.
TEST(CommandLine, HostileFilesAndSettingsAreRefusedWithAClearMessageAndNothingIsTouched) {
    const TemporaryDirectory temporary;
    // The data folder is one level down, so that the settings files, the pipe and the victim lie
    // beside it and do not mix with what the game writes.
    const auto data = temporary.path() / "data";
    std::filesystem::create_directories(data);
    // Writes a settings file and returns its path as text, so that a case can create its input
    // right where it is listed.
    const auto settings = [&](const std::string& name, const std::string& text) {
        TemporaryDirectory::writeText(temporary.path() / name, text);
        return (temporary.path() / name).string();
    };
    // Opening a named pipe for reading normally waits until someone opens it for writing, and
    // nobody does here. The game has to find out what kind of file it is before it opens it that
    // way.
    const auto fifo = temporary.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Two MiB of spaces followed by an empty object is still valid JSON, so nothing but the size
    // limit of 1048576 bytes can be the reason for refusing it.
    const std::string large = settings("large.json", std::string(2 * 1024 * 1024, ' ') + "{}");
    const auto linkedData = temporary.path() / "linked";
    const auto victim = temporary.path() / "victim.txt";
    std::filesystem::create_directories(linkedData);
    TemporaryDirectory::writeText(victim, "keep me\n");
    // The lock file's name leads to a file outside the data folder. If the game followed the link
    // and wrote its lock, the text of victim.txt would be lost, which the last check would show.
    std::filesystem::create_symlink(victim, linkedData / "pelletworks.lock");
    const std::vector<std::string> play{"--headless", "--seconds", "0", "--data-dir", data.string()};
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        int exitCode;
    };
    // Puts the shared play options in front of a case's own. The list is taken by value, so the
    // insertion changes only this copy.
    const auto playing = [&](std::vector<std::string> more) {
        more.insert(more.begin(), play.begin(), play.end());
        return more;
    };
    // Two ways to fail: 105 when an option's value is turned down, 2 when the options are accepted
    // but the start or the import then fails on what they name. The pipe shows both, refused as
    // the target of --export-save with 105 and as the source of --import-save with 2.
    constexpr int startFailure = 2;
    constexpr int badOption = 105;
    // The numbers are chosen to fail at different stages. 1e400 is beyond the range of a double,
    // so the parser already rejects it; 1e308 still fits, so it parses and has to be caught by the
    // range check of its own key.
    const Case cases[] = {
        {playing({"--services", settings("huge.json", R"({"advertising": {"fillRate": 1e400}})")}),
         "huge.json: is not valid JSON", startFailure},
        {playing({"--services", "/dev/zero"}), "/dev/zero: cannot be read: /dev/zero is not a regular file",
         startFailure},
        {playing({"--services", fifo.string()}),
         "fifo: cannot be read: " + fifo.string() + " is not a regular file", startFailure},
        {playing({"--services", large}), "large.json is larger than 1048576 bytes", startFailure},
        {playing({"--services", settings("advert.json", R"({"advertising": {"advertSeconds": 1e308}})")}),
         "advertising.advertSeconds: must be from 0 to 120 seconds", startFailure},
        {playing({"--services", settings("load.json", R"({"advertising": {"loadSeconds": 1e9}})")}),
         "advertising.loadSeconds: must be from 0 to 60 seconds", startFailure},
        {playing({"--services", settings("start.json", R"({"advertising": {"initialiseSeconds": 100}})")}),
         "advertising.initialiseSeconds: must be from 0 to 60 seconds", startFailure},
        {playing(
             {"--services", settings("banner.json", R"({"advertising": {"bannerRefreshSeconds": 1e30}})")}),
         "advertising.bannerRefreshSeconds: must be from 1 to 3600 seconds", startFailure},
        {playing({"--services", settings("sign.json", R"({"leaderboard": {"signInSeconds": 1e12}})")}),
         "leaderboard.signInSeconds: must be from 0 to 60 seconds", startFailure},
        {{"--data-dir", data.string(), "--import-save", fifo.string()},
         "fifo is not a regular file",
         startFailure},
        {{"--data-dir", data.string(), "--export-save", fifo.string()},
         "--export-save: is not a regular file",
         badOption},
        {playing({"--summary", fifo.string()}), "--summary: is not a regular file", badOption},
        {{"--headless", "--seconds", "0", "--data-dir", linkedData.string()},
         "pelletworks.lock is not a regular file",
         startFailure},
    };
    for (const Case& c : cases) {
        // A game that reads without bound runs out of memory, and one that waits on a pipe is
        // stopped, instead of either holding up the tests.
        std::vector<std::string> arguments{"-c", "ulimit -v 2000000; exec timeout -k 5 20 \"$@\"", "sh",
                                           PELLETWORKS_EXECUTABLE};
        // In sh -c the word after the script becomes $0, so the executable and the case's
        // arguments make up "$@". The memory limit is in KiB, about 2 GB. The timeout sends TERM
        // after 20 seconds and KILL 5 seconds later, and then gives a code of its own, 124 or 137,
        // which matches neither expected one. Through exec the game's own code is passed on
        // otherwise.
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome outcome = run("sh", arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.message << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
    struct stat fifoStatus {};
    ASSERT_EQ(::stat(fifo.c_str(), &fifoStatus), 0);
    // Replacing the pipe with an ordinary file, as a write to a new file followed by a rename
    // would do, counts as touching it, even though the case itself reported a refusal.
    EXPECT_TRUE(S_ISFIFO(fifoStatus.st_mode)) << "the named pipe was replaced";
    EXPECT_EQ(TemporaryDirectory::readText(victim), "keep me\n");
}

// With no frames there is nothing to average, yet the summary must be written, parse as JSON and
// hold its usual parts.
TEST(CommandLine, ARunOfZeroFramesStillWritesItsSummary) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    const Outcome run = runGame({"--headless", "--seconds", "0", "--data-dir", data.string(), "--summary",
                                 (data / "run.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = nlohmann::json::parse(TemporaryDirectory::readText(data / "run.json"));
    EXPECT_EQ(summary["frameTimes"]["frames"], 0);
    EXPECT_EQ(summary["balls"]["inFactoryAtEnd"], 0);
    // The list has an entry for each of the 12 generators whether it is unlocked or not. Other
    // tests depend on this when they count the entries above 0.
    EXPECT_EQ(summary["levels"]["generators"].size(), 12u);
}

TEST(CommandLine, AScreenshotPlaysToItsGameTimeAndWritesOnePortraitFrame) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    const auto shot = data / "frame.png";
    // No --seconds is given, as --at already sets the length of the run: 0.5 game seconds are 30
    // frames.
    const Outcome run = runGame({"--headless", "--screenshot", shot.string(), "--at", "0.5", "--seed", "3", "--data-dir",
                                 data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 30 frames"), std::string::npos) << run.output;
    const std::optional<PixelSize> size = readImageSize(shot);
    ASSERT_TRUE(size) << run.output;
    // The size when --size is not given; it has to agree with the default of 540x960 that the help
    // test expects.
    EXPECT_EQ(size->width, 540);
    EXPECT_EQ(size->height, 960);

    const auto wide = data / "wide.png";
    // A second picture on the same data folder, now with --size and --screen, shows that the
    // default shape is not forced on a wider picture.
    const Outcome landscape = runGame({"--headless", "--screenshot", wide.string(), "--at", "0.5", "--screen", "prestige",
                                       "--size", "1600x900", "--data-dir", data.string()});
    EXPECT_EQ(landscape.exitCode, 0) << landscape.output;
    const std::optional<PixelSize> wideSize = readImageSize(wide);
    ASSERT_TRUE(wideSize) << landscape.output;
    EXPECT_EQ(wideSize->width, 1600);
    EXPECT_EQ(wideSize->height, 900);
}

TEST(CommandLine, AnAutoplayedRunBuysUpgradesAndSummarisesTheFactoryOnExit) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    const auto summaryFile = data / "summary.json";
    // The 150 seconds are 2.5 minutes on purpose: exactly two full minutes are reported, while the
    // half minute left over shows that an unfinished one adds no entry. At 60 frames a second they
    // make the 9000 frames checked below.
    const Outcome run = runGame({"--headless", "--seconds", "150", "--seed", "5", "--autoplay", "--progress",
                                 "--summary", summaryFile.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = nlohmann::json::parse(TemporaryDirectory::readText(summaryFile));
    EXPECT_DOUBLE_EQ(summary["gameSeconds"].get<double>(), 150.0);
    const nlohmann::json& balls = summary["balls"];
    EXPECT_GT(balls["spawned"].get<int>(), 0);
    EXPECT_GT(balls["crushedAtHammers"].get<int>(), 0);
    EXPECT_GT(balls["groundByTeeth"].get<int>(), 0);
    EXPECT_GT(balls["exited"].get<int>(), 0);
    // Balls may leave by the exit or the machines, but one lost through a side would mean that it
    // slipped past the walls.
    EXPECT_EQ(balls["lostOutOfSides"].get<int>(), 0);
    EXPECT_GT(summary["levels"]["generators"][0].get<int>(), 1) << "the player bought levels";
    const nlohmann::json& minutes = summary["economyOverTime"];
    ASSERT_EQ(minutes.size(), 2u);
    EXPECT_GT(minutes[1]["lifetimeBank"].get<double>(), minutes[0]["lifetimeBank"].get<double>());
    EXPECT_EQ(summary["frameTimes"]["frames"].get<int>(), 9000);
    EXPECT_TRUE(summary["productionStops"].contains("seconds"));

    // --progress: a line each game minute with the money as the game shows it, and the run in short at the end.
    const std::regex minuteLine(R"(pelletworks: (\d+) min: bank \$([0-9.]+)(K?), income \$[0-9.]+[A-Za-z]*/s, (\d+) of 12 generators\n)");
    // A match holds iterators into run.output and no copy of the text, so run.output must stay
    // alive and unchanged while these are in use. The groups are the minute, the digits of the
    // bank, an optional K and the number of unlocked generators; a bank with a larger suffix would
    // not match, and the line would be missing from the count.
    std::vector<std::smatch> lines;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), minuteLine); it != std::sregex_iterator();
         ++it) {
        lines.push_back(*it);
    }
    ASSERT_EQ(lines.size(), 2u) << run.output;
    for (std::size_t minute = 0; minute < lines.size(); ++minute) {
        // Minutes are counted from 1 on the terminal, while the entries of economyOverTime start
        // at index 0.
        EXPECT_EQ(std::stoi(lines[minute][1]), static_cast<int>(minute) + 1);
        const double bank = minutes[minute]["bank"].get<double>();
        // Three significant digits, with K for thousands.
        const double shown = std::stod(lines[minute][2]) * (lines[minute][3] == "K" ? 1000.0 : 1.0);
        // Rounding to three digits is off by at most half a percent, and the 0.05 covers small
        // amounts. A bank of 1234 is shown as 1.23K, read back as 1230; the difference of 4 is
        // within 6.17 + 0.05.
        EXPECT_NEAR(shown, bank, bank * 0.005 + 0.05) << lines[minute].str();
        EXPECT_EQ(std::stoi(lines[minute][4]), minutes[minute]["generatorsUnlocked"].get<int>()) << lines[minute].str();
    }
    // A level of 0 means that the generator is still locked, so the entries above 0 are the
    // unlocked ones.
    const int unlocked = static_cast<int>(std::count_if(summary["levels"]["generators"].begin(),
                                                        summary["levels"]["generators"].end(),
                                                        [](const nlohmann::json& level) { return level > 0; }));
    // The expected text is built from the summary file, so the two reports of one run must agree.
    // The space or word after each number keeps a level of 1 from matching 12.
    for (const std::string& line :
         {std::string("pelletworks: the run in short\n  game time    2 min 30 s\n"), std::string("  bank         $"),
          "  generators   " + std::to_string(unlocked) + " of 12 unlocked, levels " +
              std::to_string(summary["levels"]["generators"][0].get<int>()) + " ",
          "  balls        " + std::to_string(balls["spawned"].get<int>()) + " dropped, "}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    // The log's lines stay off the terminal.
    EXPECT_LT(std::count(run.output.begin(), run.output.end(), '\n'), 20) << run.output;
}

TEST(CommandLine, TwoAutoplayedRunsOfASeedPlayTheSameGameWhateverTheMachinesSpeed) {
    // Long enough for adverts, boosts and a lucky ball; everything but the timings and the saves written must agree.
    const auto play = [](const TemporaryDirectory& folder) {
        const auto file = folder.path() / "summary.json";
        const Outcome run = runGame({"--headless", "--autoplay", "--seconds", "400", "--seed", "11", "--data-dir",
                                     folder.path().string(), "--summary", file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        nlohmann::json summary = nlohmann::json::parse(TemporaryDirectory::readText(file));
        // These parts depend on the machine or the clock and would differ between equal games.
        // What remains is compared as a whole, so a new part of the summary that holds timings has
        // to be added here.
        for (const char* timing : {"frameTimes", "drawingTimes", "presentTimes", "process", "saves"}) {
            summary.erase(timing);
        }
        return summary;
    };
    // Each run needs a folder of its own, since a second run in the first folder would load its
    // save and play on from there.
    const TemporaryDirectory first;
    const TemporaryDirectory second;
    const nlohmann::json once = play(first);
    EXPECT_EQ(once["autoplay"]["strategy"], "payback");
    // Guards the length of the run: without a watched advert the comparison would pass without
    // having covered the advert code.
    EXPECT_GT(once["rewards"]["advertsWatched"].get<int>(), 0);
    EXPECT_EQ(once, play(second));
}

// Plays one minute, moves the save an hour back and starts again, once headless and once with a
// window, to show that both ways of starting load the save and offer the income.
TEST(CommandLine, TheNextRunLoadsTheExitSaveAndOffersTheIncomeOfTheHourBetween) {
    // The second run opens a window where there is a display (the tests run on a virtual one).
    for (const bool headless : {true, false}) {
        const TemporaryDirectory temporary;
        const auto data = temporary.path();
        const auto summary = [&](const char* name) {
            return nlohmann::json::parse(TemporaryDirectory::readText(data / name))["economy"];
        };
        const Outcome first = runGame({"--headless", "--autoplay", "--seconds", "60", "--seed", "5", "--data-dir",
                                       data.string(), "--summary", (data / "first.json").string()});
        ASSERT_EQ(first.exitCode, 0) << first.output;
        // Read from the first summary before the save is changed, as the least the second run must
        // start from.
        const double bankAtExit = summary("first.json")["bank"];
        ASSERT_GT(bankAtExit, 0.0);

        // The player comes back an hour after the first run ended.
        const GameState state = backdateSave(data, 3600);
        ASSERT_GT(state.incomePerSecond, 0.0);

        std::vector<std::string> arguments{"--seconds", "0.1", "--seed", "5", "--data-dir", data.string(),
                                           "--summary", (data / "second.json").string()};
        if (headless) {
            arguments.insert(arguments.begin(), "--headless");
        }
        const Outcome second = runGame(arguments);
        ASSERT_EQ(second.exitCode, 0) << second.output;
        // The log is that of the second run, as each start begins a new one. The two spaces after
        // the colon are part of the logged text.
        EXPECT_NE(TemporaryDirectory::readText(data / "pelletworks.log").find("startup:  showOverlay"), std::string::npos)
            << headless;
        // The second run has no scripted player to spend money, so a smaller bank would mean that
        // the save was not loaded.
        EXPECT_GE(summary("second.json")["bank"].get<double>(), bankAtExit) << headless;
        const GameState after =
            SaveData().decode(TemporaryDirectory::read(data / "pelletworks.dat")).gameState.value_or(GameState{});
        // The state is already an hour back, so adding 3600 gives the stamp of the first exit:
        // 10000 was moved to 6400, and 6400 + 3600 is 10000 again. The new save must not be older
        // than that.
        EXPECT_GE(after.lastTimeStamp, state.lastTimeStamp + 3600) << headless;
    }
}

TEST(CommandLine, IdleIncomeOfferedWhenAQuitSignalEndsTheGameIsOfferedAgainAtTheNextStart) {
    // TERM is the usual request to end, HUP comes when the terminal is closed. Both have to lead
    // to an orderly exit with a save.
    for (const char* signal : {"TERM", "HUP"}) {
        SCOPED_TRACE(signal);
        const TemporaryDirectory temporary;
        const auto data = temporary.path();
        ASSERT_EQ(runGame({"--headless", "--autoplay", "--seconds", "60", "--seed", "5", "--data-dir", data.string()})
                      .exitCode,
                  0);
        // Three hours away; the game starts, offers the idle income, and is ended before it is gathered.
        const GameState state = backdateSave(data, 3 * 3600);
        ASSERT_GT(state.incomePerSecond, 0.0);
        // The game gets no --seconds, so it plays until the signal comes. The loop looks for the
        // offer in the log up to 200 times, 0.05 seconds apart, about 10 seconds in all; a signal
        // sent sooner could end the game before there was an offer to keep. The shell's wait then
        // hands back the game's exit code, which is printed for the check below.
        const std::string script = "game=" + quoted(PELLETWORKS_EXECUTABLE) + "; data=" + quoted(data.string()) + R"(
            "$game" --headless --data-dir "$data" > /dev/null 2>&1 &
            game_pid=$!
            for i in $(seq 200); do grep -q "startup:  showOverlay" "$data/pelletworks.log" 2> /dev/null && break; sleep 0.05; done
            kill -)" + std::string(signal) + R"( $game_pid
            wait $game_pid
            echo "exit $?")";
        const Outcome ended = run("sh", {"-c", script});
        // A game that did not handle the signal would be reported as 128 plus its number, 143 for
        // TERM or 129 for HUP.
        EXPECT_NE(ended.output.find("exit 0"), std::string::npos) << ended.output;

        // Nothing gathers the offer in this run either, so its log shows whether the offer
        // survived the exit.
        const Outcome next = runGame({"--headless", "--seconds", "0.1", "--data-dir", data.string()});
        ASSERT_EQ(next.exitCode, 0) << next.output;
        const std::string log = TemporaryDirectory::readText(data / "pelletworks.log");
        EXPECT_NE(log.find("startup:  showOverlay"), std::string::npos) << log;
        const std::string waiting = "Idle income of the last run is still waiting: ";
        const std::size_t at = log.find(waiting);
        ASSERT_NE(at, std::string::npos) << log;
        // stod reads the amount at the start of the rest and stops at the first character that is
        // no part of it. The amount must be three hours of income, give or take one minute's
        // worth: at 2 a second, 21600 with 120 either way. An offer lost on the way, or one that
        // counted only the short time since the signal, falls far outside.
        EXPECT_NEAR(std::stod(log.substr(at + waiting.size())), state.incomePerSecond * 3 * 3600,
                    state.incomePerSecond * 60);
    }
}

TEST(CommandLine, AnInstalledGameRunsFromItsPrefixWithItsOwnAssets) {
    const TemporaryDirectory temporary;
    const auto prefix = temporary.path() / "prefix";
    // Installs from the build folder into a temporary prefix, so neither the system's folders nor
    // rights to write there are involved.
    const Outcome installed =
        run(PELLETWORKS_CMAKE, {"--install", PELLETWORKS_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(installed.exitCode, 0) << installed.output;
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/applications/pelletworks.desktop"));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/icons/hicolor/scalable/apps/pelletworks.svg"));

    const Outcome played = run((prefix / "bin/pelletworks").string(),
                               {"--headless", "--seconds", "1", "--data-dir", (temporary.path() / "data").string()});
    EXPECT_EQ(played.exitCode, 0) << played.output;
    // The installed program could also play with assets found in the source or build folder and
    // still exit with 0. The path in the log proves that it took those under its own prefix.
    EXPECT_NE(TemporaryDirectory::readText(temporary.path() / "data" / "pelletworks.log")
                  .find("assets from " + (prefix / "share/pelletworks/assets").string()),
              std::string::npos);
}

TEST(CommandLine, ASecondGameOnTheSameDataFolderSaysWhoUsesItAndAHangUpEndsTheFirstWithASave) {
    const TemporaryDirectory temporary;
    const std::string data = temporary.path().string();
    // The first game runs in the background with its output in a file, so that only the second
    // one's words reach the captured text. The loop waits until the lock file has content; started
    // any sooner, the second game could take the folder first.
    const std::string script = "game=" + quoted(PELLETWORKS_EXECUTABLE) + "; data=" + quoted(data) + R"(
        "$game" --headless --seed 1 --data-dir "$data" > "$data/first.out" 2>&1 &
        first=$!
        for i in $(seq 200); do [ -s "$data/pelletworks.lock" ] && break; sleep 0.05; done
        echo "first is $first"
        "$game" --headless --seconds 1 --data-dir "$data"
        echo "second exit $?"
        kill -HUP $first
        wait $first
        echo "first exit $?")";
    const Outcome outcome = run("sh", {"-c", script});
    const std::size_t at = outcome.output.find("first is ");
    ASSERT_NE(at, std::string::npos) << outcome.output;
    // Cuts out the process number between the 9 characters of "first is " and the end of the line.
    // In "first is 4711" found at 0 the line break is at 13, and 13 - 0 - 9 leaves the 4 digits.
    const std::string first = outcome.output.substr(at + 9, outcome.output.find('\n', at) - at - 9);
    EXPECT_NE(outcome.output.find("the data folder " + data + " is in use by process " + first),
              std::string::npos)
        << outcome.output;
    // The same code 2 as for the other failed starts. The first game must be unaffected by the
    // refusal and still end with 0 after the hang-up.
    EXPECT_NE(outcome.output.find("second exit 2"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("first exit 0"), std::string::npos) << outcome.output;
    // The closing line shows that the hang-up let the game finish its run and did not just stop
    // the process.
    EXPECT_NE(TemporaryDirectory::readText(temporary.path() / "first.out").find("pelletworks: ran"), std::string::npos);
}

namespace {

// Runs the game on data made read-only by a bind mount in a mount namespace of its own: as root
// (as the tests run here) a folder's mode does not stop writes, a read-only mount does. Empty when
// no such mount can be made.
std::optional<Outcome> runOnReadOnlyFolder(const std::filesystem::path& data,
                                           const std::vector<std::string>& arguments) {
    // The folder is first mounted onto itself, because only a mount point can be remounted. The
    // second step makes just that mount read-only and leaves the rest of the file system alone.
    const std::string mountReadOnly = "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\"";
    // Tries the mount with a harmless command before the game is started. It succeeds only if both
    // mount steps work and touch then fails, so a mount that still lets writes through counts as
    // not available.
    const Outcome probe =
        run("unshare", {"--mount", "sh", "-c", mountReadOnly + " && ! touch \"$1/probe\" 2> /dev/null", "sh",
                        data.string()});
    if (probe.exitCode != 0) {
        return std::nullopt;
    }
    // The probe's mount vanished with its namespace, so it is made again here. The script uses the
    // folder as $1, drops it with shift, and the executable and its arguments remain for exec,
    // which makes the game's exit code the one returned.
    std::vector<std::string> script{"--mount",
                                    "sh",
                                    "-c",
                                    mountReadOnly + " && shift && exec \"$@\"",
                                    "sh",
                                    data.string(),
                                    PELLETWORKS_EXECUTABLE};
    script.insert(script.end(), arguments.begin(), arguments.end());
    return run("unshare", script);
}

// Goes on one character after each hit, so overlapping hits count as well: aa is found twice in
// aaa.
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

TEST(CommandLine, AReadOnlyDataFolderIsPlayedWithoutSavingAndTheFailedSaveIsLoggedOnce) {
    struct Case {
        const char* folder;
        std::vector<std::uint8_t> save;
    };
    // A short run on a writable folder supplies a genuine save for the second case.
    const TemporaryDirectory played;
    ASSERT_EQ(runGame({"--headless", "--autoplay", "--seconds", "20", "--seed", "3", "--data-dir",
                       played.path().string()})
                  .exitCode,
              0);
    // The damaged save is 40 equal bytes, which cannot be read as a save. That length is also how
    // a check below recognises this case, so no other case may have a save of 40 bytes.
    const Case cases[] = {{"empty", {}},
                          {"with a save", TemporaryDirectory::read(played.path() / "pelletworks.dat")},
                          {"with a damaged save", std::vector<std::uint8_t>(40, 7)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const TemporaryDirectory temporary;
        const auto data = temporary.path();
        // An empty save means that no file is created, so the game meets a folder without one. The
        // file has to be in place before the mount, as nothing can be written afterwards.
        if (!c.save.empty()) {
            TemporaryDirectory::write(data / "pelletworks.dat", c.save);
        }
        const std::optional<Outcome> outcome =
            runOnReadOnlyFolder(data, {"--headless", "--autoplay", "--seconds", "60", "--seed", "3",
                                       "--data-dir", data.string()});
        if (!outcome) {
            // Ends the whole test, not just this case, as a machine that refuses one mount will
            // refuse the others too.
            GTEST_SKIP() << "no read-only mount can be made here";
        }
        EXPECT_EQ(outcome->exitCode, 0) << outcome->output;
        EXPECT_NE(
            outcome->output.find("pelletworks: the data folder " + data.string() +
                                 " cannot be written (Read-only file system); the game plays, but nothing "
                                 "will be saved"),
            std::string::npos)
            << outcome->output;
        EXPECT_NE(outcome->output.find("pelletworks: ran 3600 frames"), std::string::npos) << outcome->output;
        // Either wording may report the failure, so the two counts are added. In 60 game seconds
        // the game may try to save several times, and the terminal must not repeat the message for
        // each.
        EXPECT_LE(countOf(outcome->output, "The game could not be saved") +
                      countOf(outcome->output, "The game is not saved"),
                  1u)
            << outcome->output;
        // The game wants to set an unreadable save aside, which fails here as well. Only the
        // damaged save may lead to that attempt, and it may be reported only once.
        EXPECT_EQ(countOf(outcome->output, "Could not move the unreadable file aside"),
                  c.save.size() == 40 ? 1u : 0u)
            << outcome->output;
        // The bytes must be those that were put there. In the empty case this holds as long as
        // reading the absent file gives no bytes.
        EXPECT_EQ(TemporaryDirectory::read(data / "pelletworks.dat"), c.save);
    }
}

TEST(CommandLine, TheTerminalShowsNeitherDisplayProbesNorEachDepositWhichTheLogFileKeeps) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    // Takes both display variables out of the environment, so the game finds no display even on a
    // desktop machine. It must then say so in one plain message, play on and exit with 0.
    const Outcome windowless = run("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", PELLETWORKS_EXECUTABLE,
                                           "--seconds", "0.2", "--data-dir", data.string()});
    EXPECT_EQ(windowless.exitCode, 0) << windowless.output;
    EXPECT_NE(windowless.output.find("no window could be opened"), std::string::npos) << windowless.output;
    EXPECT_EQ(windowless.output.find("Window: no display"), std::string::npos) << windowless.output;
    EXPECT_NE(TemporaryDirectory::readText(data / "pelletworks.log").find("Window: no display"), std::string::npos);

    // Twenty seconds of scripted play bring in deposits; each is written to the log, and the
    // terminal must stay free of them.
    const Outcome played = runGame({"--headless", "--autoplay", "--seconds", "20", "--seed", "3", "--data-dir", data.string()});
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.output.find("AddToBank"), std::string::npos);
    EXPECT_NE(TemporaryDirectory::readText(data / "pelletworks.log").find("AddToBank"), std::string::npos);
}

TEST(CommandLine, ASaveExportedAsTextIsImportedIntoAnotherDataFolderAndABadOneChangesNothing) {
    const TemporaryDirectory temporary;
    const auto first = temporary.path() / "first";
    const auto second = temporary.path() / "second";
    const auto text = temporary.path() / "save.txt";
    ASSERT_EQ(runGame({"--headless", "--autoplay", "--seconds", "30", "--seed", "3", "--data-dir", first.string()}).exitCode,
              0);
    // Neither --headless nor --seconds is given: an export does its work and exits without
    // starting to play.
    const Outcome exported = runGame({"--data-dir", first.string(), "--export-save", text.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    const Outcome imported = runGame({"--data-dir", second.string(), "--import-save", text.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    // The second folder did not exist before the import. Comparing the bytes shows that the way
    // through text changes nothing, the time stamp included.
    EXPECT_EQ(TemporaryDirectory::read(second / "pelletworks.dat"), TemporaryDirectory::read(first / "pelletworks.dat"));

    // The text has the look of an exported save, but what follows the header is far too short to
    // be one. The refusal must leave the save imported before in place, so the same comparison is
    // made again.
    TemporaryDirectory::writeText(text, "pelletworks-save 1 AAAA\n");
    const Outcome refused = runGame({"--data-dir", second.string(), "--import-save", text.string()});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.output.find("was not imported, nothing changed"), std::string::npos) << refused.output;
    EXPECT_EQ(TemporaryDirectory::read(second / "pelletworks.dat"), TemporaryDirectory::read(first / "pelletworks.dat"));
}

TEST(CommandLine, ASaveWithValuesTheGameCannotPlayIsNotImportedAndLoadsMadeSound) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path() / "data";
    const auto text = temporary.path() / "save.txt";
    const SaveData saveData;
    // Two values that the format can hold but the game cannot play with, beside a ball level of 3
    // as ordinary progress.
    GameState hostile;
    hostile.globalMultiplier = std::numeric_limits<float>::quiet_NaN();
    hostile.prestigeLevel = -1;
    hostile.ballLevel[0] = 3;
    const std::vector<std::uint8_t> bytes = saveData.encode(hostile);
    // Header and encoding are the real ones, so the import gets as far as the values, and they
    // alone are the reason for refusing it.
    TemporaryDirectory::writeText(text, std::string(SaveTransfer::header) + Base64::encode(bytes) + "\n");

    const Outcome refused = runGame({"--data-dir", data.string(), "--import-save", text.string()});
    EXPECT_NE(refused.exitCode, 0);
    // Both faults must be named in the one answer, so the check may not stop at the first it
    // finds.
    EXPECT_NE(refused.output.find("globalMultiplier is not a number"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("prestigeLevel is -1"), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(data / "pelletworks.dat"));

    // The same save written by another program plays with its multiplier and prestige level sound.
    TemporaryDirectory::write(data / "pelletworks.dat", bytes);
    const Outcome played = runGame({"--headless", "--autoplay", "--seconds", "30", "--seed", "3", "--data-dir",
                                    data.string(), "--summary", (data / "run.json").string()});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const nlohmann::json summary = nlohmann::json::parse(TemporaryDirectory::readText(data / "run.json"));
    // Loading is more lenient than importing: the two bad values are replaced, 1.0 for the
    // multiplier and 0 for the prestige level, and the game goes on.
    EXPECT_EQ(summary["rewards"]["globalMultiplier"], 1.0) << summary.dump();
    EXPECT_EQ(summary["economy"]["prestigeLevel"], 0) << summary.dump();
    // The bound is far above what 30 seconds can earn, so it catches a bad multiplier that still
    // found its way into the sums.
    EXPECT_LT(summary["economy"]["lifetimeBank"].get<double>(), 1e100) << summary.dump();
    EXPECT_NE(TemporaryDirectory::readText(data / "pelletworks.log").find("unsound globalMultiplier"),
              std::string::npos);
    // Before the repaired state is saved over it, the original file is kept, once and byte for
    // byte, so nothing the player had is lost.
    ASSERT_EQ(TemporaryDirectory::setAsideCopies(data / "pelletworks.dat").size(), 1u);
    EXPECT_EQ(TemporaryDirectory::read(TemporaryDirectory::setAsideCopies(data / "pelletworks.dat")[0]), bytes);
}

TEST(CommandLine, AfterAnHourAwayTheScriptedPlayerGathersTheIdleIncomeThroughTheCollectOverlay) {
    const TemporaryDirectory temporary;
    const auto data = temporary.path();
    // Compares the lifetime sum and not the bank, as the scripted player spends from the bank and
    // could hide the gathered income.
    const auto lifetimeBank = [&](const char* name) {
        return nlohmann::json::parse(TemporaryDirectory::readText(data / name))["economy"]["lifetimeBank"].get<double>();
    };
    const Outcome first = runGame({"--headless", "--autoplay", "--seconds", "40", "--seed", "8", "--data-dir",
                                   data.string(), "--summary", (data / "first.json").string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A headless run of 20 s is stamped as the 20 s up to its start: an hour away ends there.
    const GameState state = backdateSave(data, 3600 + 20);
    ASSERT_GT(state.incomePerSecond, 0.0);

    const Outcome second = runGame({"--headless", "--autoplay", "--seconds", "20", "--seed", "8", "--data-dir",
                                    data.string(), "--summary", (data / "second.json").string()});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(TemporaryDirectory::readText(data / "pelletworks.log").find("startup:  showOverlay"), std::string::npos);
    // The run's own earnings come on top, so the gain is at least the hour's income. An overlay
    // that was shown but not gathered would leave it short.
    EXPECT_GE(lifetimeBank("second.json") - lifetimeBank("first.json"), state.incomePerSecond * 3600.0);
    // Here services.json is written by the game into its data folder and holds what it reported to
    // the services; it is not a settings file as in other tests.
    const nlohmann::json report = nlohmann::json::parse(TemporaryDirectory::readText(data / "services.json"));
    EXPECT_GT(report["score"].get<int>(), 0);
}

TEST(CommandLine, HelpListsTheOptionsInGroupsWithTheirDefaults) {
    // Sets XDG_DATA_HOME to a fixed path, so that the default data folder printed in the help is
    // the same on each machine. The folder need not exist, as the help is only printed.
    const Outcome help = run("env", {"XDG_DATA_HOME=/somewhere/data", PELLETWORKS_EXECUTABLE, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The texts include defaults and ranges, so changing a default or the name of an option means
    // changing this list too.
    for (const char* text : {"Play:", "Output:", "Screenshots:", "Services (the local stand-ins):", "--headless",
                             "--seconds", "--seed", "--services", "--screenshot", "--at", "--camera-y", "--screen",
                             "--size TEXT:WxH=540x960", "--autoplay",
                             "--summary", "--data-dir TEXT=/somewhere/data/pelletworks", "--ad-fill-rate FLOAT:0..1=0.8",
                             "--autoplay-adverts TEXT:{on,off}=on", "--autoplay-consent TEXT:{accept,decline}=accept",
                             "--ad-viewer TEXT:{player,simulated}=simulated without a window or with --autoplay",
                             "=until the game is closed", "--version", "--verbose", "--progress",
                             "(needs --at; not with --seconds, --export-save, --import-save)"}) {
        EXPECT_NE(help.output.find(text), std::string::npos) << text << "\n" << help.output;
    }
    // What an option needs or cannot go with is said under its description, not in the option column.
    EXPECT_EQ(help.output.find("Excludes:"), std::string::npos) << help.output;
    EXPECT_EQ(help.output.find("Needs:"), std::string::npos) << help.output;
}

TEST(CommandLine, AFreshAutoplayAnswersTheConsentScreensAsToldAndGathersAchievements) {
    // Pairs the answer the scripted player is told to give with the line the preferences must hold
    // afterwards.
    struct Case {
        const char* answer;
        const char* storedAdvertising;
    };
    for (const Case c : {Case{"accept", "adConsent 1"}, Case{"decline", "adConsent 0"}}) {
        SCOPED_TRACE(c.answer);
        const TemporaryDirectory temporary;
        const auto data = temporary.path();
        // --ad-consent applies makes the consent screens come up on a fresh data folder; the 420
        // seconds leave time to answer them, load an advert and gather an achievement.
        const Outcome run = runGame({"--headless", "--autoplay", "--autoplay-consent", c.answer, "--seconds", "420",
                                     "--seed", "11", "--ad-consent", "applies", "--data-dir", data.string(), "--summary",
                                     (data / "summary.json").string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string preferences = TemporaryDirectory::readText(data / "preferences.txt");
        // The screen must count as shown after either answer, so a refusal is remembered just as
        // an agreement is.
        EXPECT_NE(preferences.find("hasShownConsent 1"), std::string::npos) << preferences;
        EXPECT_NE(preferences.find(c.storedAdvertising), std::string::npos) << preferences;
        const std::string log = TemporaryDirectory::readText(data / "pelletworks.log");
        // Adverts are loaded in both cases: declining changes the stored choice, not whether there
        // are adverts.
        EXPECT_NE(log.find("AdManager: LoadRewardedAd"), std::string::npos);
        const nlohmann::json summary = nlohmann::json::parse(TemporaryDirectory::readText(data / "summary.json"));
        EXPECT_GT(summary["levels"]["achievementsGathered"].get<int>(), 0);
        EXPECT_GT(summary["economy"]["gold"].get<double>(), 0.0);
    }
}
