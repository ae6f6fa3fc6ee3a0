#include "LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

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
}

std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, int& exitCode) {
    LaunchOptions options;
    options.assetsDirectory = PELLETWORKS_ASSETS_DIR;
    CLI::App app("Pelletworks: an idle game about a tall factory of balls, hammers and grinders.", "pelletworks");
    app.add_flag("--headless", options.headless, "Run without a window, frames of 1/60 s as fast as possible");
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
    app.add_option("--summary", options.summaryFile, "Write a JSON summary of the run to this file on exit");
    std::string consent;
    app.add_option("--ad-consent", consent, "Consent verdict of the advertising network")
        ->check(CLI::IsMember({"undetermined", "applies", "does-not-apply"}));
    app.add_option("--ad-fill-rate", options.adFillRate, "Share of advert loads that succeed")->check(share);
    app.add_option("--ad-early-close-rate", options.adEarlyCloseRate, "Share of rewarded adverts closed before the reward")
        ->check(share);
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
    if (!signIn.empty()) {
        options.signInSucceeds = signIn == "succeed";
    }
    return options;
}
