/*
 * Formats the progress of a run as text for the terminal. The minute lines read the live game
 * state through Brain and GameState, whereas the closing report reads nothing but the JSON summary
 * it is given. afterFrame is meant to be called after each frame and keeps the time of the next
 * line due.
 */
#include "ProgressReport.h"

#include "model/Brain.h"
#include "model/DisplayFormat.h"
#include "model/GameState.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int generatorCount = Brain::sourceCount - 1;

// "12 min", "2 min 30 s", or "1 h 05 min" from the hour on; parts of a second are left out.
std::string gameTime(double seconds) {
    // Rounds down first, so 150.9 s gives "2 min 30 s". From an hour on the seconds are dropped:
    // 3925 s is 65 minutes and reads "1 h 05 min".
    const long whole = std::lround(std::floor(seconds));
    const long minutes = whole / 60;
    char text[48];
    if (minutes >= 60) {
        std::snprintf(text, sizeof text, "%ld h %02ld min", minutes / 60, minutes % 60);
    } else if (whole % 60 != 0) {
        std::snprintf(text, sizeof text, "%ld min %ld s", minutes, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld min", minutes);
    }
    return text;
}

std::string money(double value) { return DisplayFormat::convertValueToDisplay(value); }

std::string row(const char* title, const std::string& text) {
    char line[48];
    // Pads the title to 12 characters, the length of "achievements", so that the values line up.
    std::snprintf(line, sizeof line, "  %-12s ", title);
    return line + text + "\n";
}

std::string count(const nlohmann::json& value) { return std::to_string(value.get<long long>()); }

} // namespace

void ProgressReport::afterFrame(double gameSeconds) {
    // The small margin absorbs rounding in summed frame times, so a clock a hair below 60 still
    // counts as the minute. One call prints at most one line; after a longer jump the others
    // follow on later calls.
    if (gameSeconds + 1e-9 < nextLine) {
        return;
    }
    std::printf("%s\n", minuteLine(nextLine).c_str());
    nextLine += secondsBetweenLines;
    // Output to a pipe or file is buffered in blocks, so without the flush the lines would show up
    // late.
    std::fflush(stdout);
}

std::string ProgressReport::minuteLine(double gameSeconds) {
    const Components::world& world = Brain::world();
    return "pelletworks: " + gameTime(gameSeconds + 1e-9) + ": bank " + money(world.bank()) + ", income " +
           money(world.incomePerSecond()) + "/s, " + std::to_string(GameState::live().generatorsUnlocked()) + " of " +
           std::to_string(generatorCount) + " generators";
}

std::string ProgressReport::endOfRun(const nlohmann::json& summary) {
    // The summary is const, so operator[] cannot add a missing key: each key read below has to be
    // present.
    const nlohmann::json& economy = summary["economy"];
    const nlohmann::json& balls = summary["balls"];
    const nlohmann::json& levels = summary["levels"];
    int unlocked = 0;
    std::string generatorLevels;
    // A generator counts as unlocked from level 1, so levels 3, 0 and 1 give two unlocked and the
    // text "3 0 1".
    for (const nlohmann::json& level : levels["generators"]) {
        unlocked += level.get<int>() > 0 ? 1 : 0;
        generatorLevels += (generatorLevels.empty() ? "" : " ") + count(level);
    }
    const double stopSeconds = summary["productionStops"]["seconds"].get<double>();
    char stops[96];
    std::snprintf(stops, sizeof stops, "stopped %lld times, %.0f s in all",
                  summary["productionStops"]["count"].get<long long>(), stopSeconds);
    return "pelletworks: the run in short\n" +
           row("game time", gameTime(summary["gameSeconds"].get<double>() + 1e-9)) +
           row("bank", money(economy["bank"].get<double>()) + " (lifetime " +
                           money(economy["lifetimeBank"].get<double>()) + ")") +
           row("income", money(economy["incomePerSecond"].get<double>()) + " a second") +
           row("gold", count(economy["gold"]) + ", prestige level " + count(economy["prestigeLevel"])) +
           row("generators", std::to_string(unlocked) + " of " + std::to_string(generatorCount) +
                                 " unlocked, levels " + generatorLevels) +
           row("achievements", count(levels["achievementsGathered"]) + " gathered") +
           row("balls", count(balls["spawned"]) + " dropped, " + count(balls["crushedAtHammers"]) + " crushed, " +
                            count(balls["groundByTeeth"]) + " ground, " + count(balls["exited"]) + " paid out") +
           row("production", stops) +
           row("saves", count(summary["saves"]["made"]) + " made, " + count(summary["saves"]["written"]) +
                            " written");
}
