#include "LaunchOptions.h"

#include "AssetsLocation.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

const CLI::Validator finiteNonNegative(
    [](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0) {
            return "must be a number of seconds, 0 or more";
        }
        return {};
    },
    "SECONDS");

const CLI::Validator share(
    [](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !(value >= 0.0 && value <= 1.0)) {
            return "must be a number from 0 to 1";
        }
        return {};
    },
    "0..1");

const CLI::Validator pixelSize(
    [](std::string& text) -> std::string {
        int width = 0;
        int height = 0;
        char by = 0;
        char extra = 0;
        if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &extra) != 3 || by != 'x' || width < 16 ||
            height < 16 || width > 8192 || height > 8192) {
            return "must be WIDTHxHEIGHT in pixels, each from 16 to 8192";
        }
        return {};
    },
    "WxH");

const CLI::Validator seedNumber(
    [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
            return "must be a whole number from 0 to 18446744073709551615";
        }
        return {};
    },
    "N");

const CLI::Validator pngInExistingFolder(
    [](std::string& text) -> std::string {
        const std::filesystem::path file(text);
        std::string extension = file.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".png") {
            return "must be the name of a .png file";
        }
        std::error_code error;
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        if (!std::filesystem::is_directory(folder, error)) {
            return "the folder " + folder.string() + " does not exist";
        }
        if (std::filesystem::is_directory(file, error)) {
            return "is a folder, not a file";
        }
        return {};
    },
    "FILE.png");

} // namespace

void LaunchOptions::applyOverrides(ServiceSettings& settings) const {
    if (adConsent) {
        settings.advertising.consentApplicability = *adConsent;
    }
    if (adFillRate) {
        settings.advertising.fillRate = *adFillRate;
    }
    if (adEarlyCloseRate) {
        settings.advertising.earlyCloseRate = *adEarlyCloseRate;
    }
    if (signInSucceeds) {
        settings.leaderboard.signInSucceeds = *signInSucceeds;
    }
    if (adSimulatedViewer) {
        settings.advertising.simulatedViewer = *adSimulatedViewer;
    }
}

std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, int& exitCode) {
    LaunchOptions options;
    options.assetsDirectory = defaultAssetsDirectory();
    CLI::App app("Pelletworks: an idle game about a tall factory of balls, hammers and grinders.", "pelletworks");
    app.add_flag("--headless", options.headless, "Run without a window, frames of 1/60 s as fast as possible");
    CLI::Option* seconds =
        app.add_option("--seconds", options.seconds, "Game seconds to run, then exit")->check(finiteNonNegative);
    app.add_option("--seed", options.seed, "Seed of the random numbers; the same seed replays the same game")
        ->check(seedNumber);
    app.add_option("--data-dir", options.dataDirectory, "Folder of the save file, settings and logs");
    app.add_option("--assets", options.assetsDirectory, "Folder of the game's sprites and scene content")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--services", options.servicesFile, "JSON settings file of the local advertising and leaderboard services")
        ->check(CLI::ExistingFile);
    app.add_flag("--autoplay", options.autoplay,
                 "Let a scripted player gather the cash into the bank and buy upgrades, cheapest first");
    std::string watchAdverts = "on";
    app.add_option("--autoplay-adverts", watchAdverts,
                   "Whether the scripted player watches the rewarded adverts it is offered")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
    app.add_option("--summary", options.summaryFile, "Write a JSON summary of the run to this file on exit");
    CLI::Option* screenshot =
        app.add_option("--screenshot", options.screenshot,
                       "Render one frame (540 x 960 unless --screenshot-size) to this PNG file at the game time --at, then exit")
            ->check(pngInExistingFolder);
    CLI::Option* at = app.add_option("--at", options.screenshotAt, "Game seconds at which --screenshot is taken")
                          ->check(finiteNonNegative);
    screenshot->needs(at);
    at->needs(screenshot);
    screenshot->excludes(seconds);
    std::string shotSize;
    app.add_option("--screenshot-size", shotSize, "Size of the --screenshot picture, such as 1080x2400 (540x960 by default)")
        ->check(pixelSize)
        ->needs(screenshot);
    app.add_option("--camera-y", options.cameraY,
                   "World y of the camera centre for --screenshot: 0 is the top of the factory, about -338 its "
                   "bottom; without it the camera stays where the game has put it")
        ->needs(screenshot);
    std::string consent;
    app.add_option("--ad-consent", consent, "Consent verdict of the advertising network")
        ->check(CLI::IsMember({"undetermined", "applies", "does-not-apply"}));
    app.add_option("--ad-fill-rate", options.adFillRate, "Share of advert loads that succeed")->check(share);
    app.add_option("--ad-early-close-rate", options.adEarlyCloseRate, "Share of rewarded adverts closed before the reward")
        ->check(share);
    std::string viewer;
    app.add_option("--ad-viewer", viewer,
                   "Who closes full-screen adverts: the player at the window, or the stand-in itself (the default "
                   "without a window or with --autoplay)")
        ->check(CLI::IsMember({"player", "simulated"}));
    std::string signIn;
    app.add_option("--sign-in", signIn, "Outcome of leaderboard sign-ins")->check(CLI::IsMember({"succeed", "cancel"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        exitCode = app.exit(error);
        return std::nullopt;
    }
    if (!consent.empty()) {
        ConsentApplicability verdict{};
        parseConsentApplicability(consent, verdict);
        options.adConsent = verdict;
    }
    if (!viewer.empty()) {
        options.adSimulatedViewer = viewer == "simulated";
    }
    if (!shotSize.empty()) {
        std::sscanf(shotSize.c_str(), "%dx%d", &options.screenshotWidth, &options.screenshotHeight);
    }
    options.autoplayWatchesAdverts = watchAdverts == "on";
    if (!signIn.empty()) {
        options.signInSucceeds = signIn == "succeed";
    }
    return options;
}
