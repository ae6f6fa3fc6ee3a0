#pragma once

#include "model/BuyAmount.h"
#include "platform/render/RendererChoice.h"
#include "platform/services/ServiceSettings.h"
#include "run/AutoplayStrategy.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    RendererChoice renderer = RendererChoice::Default;
    // A window run plays its sound; headless runs and screenshots never do.
    bool audio = true;
    // Game seconds to run before exiting; none runs until the application is closed.
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDirectory;
    std::filesystem::path assetsDirectory;
    std::optional<std::filesystem::path> servicesFile;
    // A scripted player gathers the cash and buys upgrades.
    bool autoplay = false;
    // The scripted player watches the rewarded adverts it is offered.
    bool autoplayWatchesAdverts = true;
    bool autoplayDeclinesConsent = false;
    // How the scripted player spends its bank (see AutoplayStrategy::names).
    std::string autoplayStrategy = AutoplayStrategy::names().front();
    // How many levels each of the scripted player's presses on a cell buys.
    BuyAmount::Choice autoplayBuyAmount = BuyAmount::Choice::One;
    // Each change of what the player owns is written to the log in the frame it is seen.
    bool traceEconomy = false;
    // The terminal shows every console line, not only the warnings, the errors and the run's end.
    bool verbose = false;
    // A short line on the terminal every game minute and a summary of the run at its end.
    bool progress = false;
    // Where the run's summary goes on exit.
    std::optional<std::filesystem::path> summaryFile;
    // A PNG file to render one frame into at the game time screenshotAt, after which the run ends.
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0.0;
    // The screenshot's size in pixels.
    int screenshotWidth = 540;
    int screenshotHeight = 960;
    // Where the screenshot's camera centre stands: world y, 0 at the top of the factory, down
    // to about -338 at the bottom; none leaves the camera where the game has it.
    std::optional<double> cameraY;
    // A tab or an overlay the screenshot shows (see Panel::screenNames); none leaves the screens as the game has them.
    std::optional<std::string> screen;
    // Write the save as one line of text to this file, or install the save such a file holds,
    // and exit without playing.
    std::optional<std::filesystem::path> exportSave;
    std::optional<std::filesystem::path> importSave;

    // Stand-in settings given on the command line; they win over the settings file.
    std::optional<ConsentApplicability> adConsent;
    std::optional<double> adFillRate;
    std::optional<double> adEarlyCloseRate;
    // Whether the advertising stand-in plays the viewer itself.
    std::optional<bool> adSimulatedViewer;
    std::optional<bool> signInSucceeds;

    void applyOverrides(ServiceSettings& settings) const;
};

// Parses the command line; on --help or a bad value it prints to the console and gives the
// exit code to end with instead.
std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, int& exitCode);
