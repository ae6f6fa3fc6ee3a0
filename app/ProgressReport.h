#pragma once

#include <nlohmann/json.hpp>

#include <string>

// What --progress prints on the terminal: a short line each game minute while the run plays,
// and a few lines on what it did at its end.
class ProgressReport {
public:
    static constexpr double secondsBetweenLines = 60.0;

    // Prints the minute's line once the game time has reached it.
    void afterFrame(double gameSeconds);
    // The run's end, from the run's summary (RunSummary::describe).
    static std::string endOfRun(const nlohmann::json& summary);
    // One minute's line: the game time, the bank, the income and the generators unlocked.
    static std::string minuteLine(double gameSeconds);

private:
    double nextLine = secondsBetweenLines;
};
