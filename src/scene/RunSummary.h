#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

class FrameTimeStats;
class GameScene;

// What a run did, as JSON: the balls' fates, the controllers' stops, the economy at the end,
// the machine levels and the frame times.
class RunSummary {
public:
    static nlohmann::json describe(GameScene& game, const FrameTimeStats& frames, double gameSeconds);
    // Writes the summary to file; the error text, or empty on success.
    static std::string write(const std::filesystem::path& file, const nlohmann::json& summary);
};
