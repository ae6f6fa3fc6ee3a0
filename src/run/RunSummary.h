#pragma once

#include "platform/scene/Component.h"
#include "run/RunMilestones.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

struct FrameCosts;
class GameScene;

// Watches a run and tells what it did, as JSON: the balls' fates, the controllers' stops,
// the economy over time and at the end, when it first reached the steps of its economy, the
// machine levels, the scripted player's strategy and the frame times.
class RunSummary : public Component {
public:
    // The economy is sampled once a game minute for the first hours, then more sparsely, so
    // that the summary of a long run stays small.
    static constexpr double secondsBetweenSamples = 60.0;
    static constexpr double minuteSamplesUpTo = 3 * 3600.0;
    static constexpr double secondsBetweenLateSamples = 300.0;
    static constexpr double fiveMinuteSamplesUpTo = 24 * 3600.0;
    static constexpr double secondsBetweenLastSamples = 1800.0;

    explicit RunSummary(GameScene& game) : game(game) {}

    nlohmann::json describe(const FrameCosts& frames) const;
    // Writes the summary to file; the error text, or empty on success.
    static std::string write(const std::filesystem::path& file, const nlohmann::json& summary);

protected:
    void update() override;

private:
    GameScene& game;
    static double sampleSpacingAfter(double gameSeconds);

    std::vector<nlohmann::json> economyOverTime;
    double nextSample = secondsBetweenSamples;
    RunMilestones milestones;
};
