#pragma once

#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

struct FrameCosts;
class GameScene;

// Watches a run and tells what it did, as JSON: the balls' fates, the controllers' stops,
// the economy once a minute and at the end, the machine levels and the frame times.
class RunSummary : public Component {
public:
    static constexpr double secondsBetweenSamples = 60.0;

    explicit RunSummary(GameScene& game) : game(game) {}

    nlohmann::json describe(const FrameCosts& frames) const;
    // Writes the summary to file; the error text, or empty on success.
    static std::string write(const std::filesystem::path& file, const nlohmann::json& summary);

protected:
    void update() override;

private:
    GameScene& game;
    // The economy every secondsBetweenSamples of game time.
    std::vector<nlohmann::json> economyOverTime;
    double nextSample = secondsBetweenSamples;
};
