#pragma once

#include "platform/services/ServiceSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    // Game seconds to run before exiting; none runs until the application is closed.
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDirectory;
    std::filesystem::path assetsDirectory;
    std::optional<std::filesystem::path> servicesFile;
    // A scripted player gathers the cash and buys upgrades.
    bool autoplay = false;
    // Where the run's summary goes on exit.
    std::optional<std::filesystem::path> summaryFile;

    // Stand-in settings given on the command line; they win over the settings file.
    std::optional<ConsentApplicability> adConsent;
    std::optional<double> adFillRate;
    std::optional<double> adEarlyCloseRate;
    std::optional<bool> signInSucceeds;

    void applyOverrides(ServiceSettings& settings) const;
};

// Parses the command line; on --help or a bad value it prints to the console and gives the
// exit code to end with instead.
std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, int& exitCode);
