/*
 * Turns the command line into a LaunchOptions. Validators refuse bad text while CLI11 parses;
 * options with a direct counterpart are written straight into the result, while worded choices
 * land in local strings that are translated once parsing has succeeded. Service options that were
 * not given stay unset, so that applyOverrides later changes just the settings the player named.
 * Help, version and errors all leave through one exception path, with an exit code in place of
 * options.
 */
#include "LaunchOptions.h"

#include "AssetsLocation.h"
#include "HelpFormatter.h"

#include "platform/DataDirectory.h"
#include "run/AutoplayStrategy.h"
#include "ui/Panel.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// CLI11 takes an empty string as acceptance and other text as the error to show; the last argument
// is the value's name in the help. The finite test is needed because "inf" and "nan" can be read
// as doubles, and a NaN is not below 0.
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
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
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
        // from_chars stops at the first character it cannot use, so the end is compared as well:
        // "12x" reads 12 but is refused. A minus sign is not accepted for an unsigned type, and a
        // value too large for 64 bits comes back as an error.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
            return "must be a whole number from 0 to 18446744073709551615";
        }
        return {};
    },
    "N");

const CLI::Validator finiteNumber(
    [](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value)) {
            return "must be a finite number";
        }
        return {};
    },
    "NUMBER");

// Why a file cannot be written at path: no name, a folder, something else than a regular file
// (a device, a pipe), or a folder that does not exist.
std::string unwritableFile(const std::filesystem::path& file) {
    // A path ending in a slash, such as "out/", has no file name and is refused here.
    if (file.empty() || !file.has_filename()) {
        return "must be the name of a file";
    }
    std::error_code error;
    // A bare name like "run.json" has an empty parent, which is no directory; "." makes the check
    // look at the current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        return "the folder " + folder.string() + " does not exist";
    }
    if (std::filesystem::is_directory(file, error)) {
        return "is a folder, not a file";
    }
    // A file that does not exist yet passes, and so does an existing regular file, which leaves
    // both new and repeated output names usable.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        return "is not a regular file";
    }
    return {};
}

const CLI::Validator fileInExistingFolder([](std::string& text) { return unwritableFile(text); }, "FILE");

const CLI::Validator pngInExistingFolder(
    [](std::string& text) -> std::string {
        const std::filesystem::path file(text);
        std::string extension = file.extension().string();
        // Lower-casing lets "Shot.PNG" through. The lambda takes an unsigned char because tolower
        // is undefined for negative char values other than EOF.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".png") {
            return "must be the name of a .png file";
        }
        return unwritableFile(file);
    },
    "FILE.png");

// "WxH" in whole pixels, each side from 16 to 8192.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because the
    // second part, "960x2", is not read to its end. The outputs count only when the result is
    // true, since width may already be written when the height is refused.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto whole = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && error == std::errc{} && end == part.data() + part.size() && value >= 16 && value <= 8192;
    };
    return whole(std::string_view(text).substr(0, x), width) && whole(std::string_view(text).substr(x + 1), height);
}

const CLI::Validator pixelSize(
    [](std::string& text) -> std::string {
        int width = 0;
        int height = 0;
        return parseSize(text, width, height) ? std::string{} : "must be WIDTHxHEIGHT in pixels, each from 16 to 8192";
    },
    "WxH");

} // namespace

// Each setting is replaced only if its option was given, so this has to run after the settings
// file is read and after main picks its own default for simulatedViewer; otherwise those would
// overwrite the command line.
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

// The options hold references to the fields of this result and to the local strings below, so
// these must stay alive and in place until parse has run. exitCode is written only when nullopt is
// returned.
std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, int& exitCode) {
    LaunchOptions options;
    // Must be set before --assets is registered, because capture_default_str copies the value of
    // that moment into the help.
    options.assetsDirectory = defaultAssetsDirectory();
    CLI::App app("Pelletworks: an idle game about a tall factory of balls, hammers and grinders.", "pelletworks");
    app.formatter(std::make_shared<HelpFormatter>());
    app.set_version_flag("--version", std::string("pelletworks ") + PELLETWORKS_VERSION, "Print the version and exit");
    // Default settings, read only to show their values in the help; the settings of the run are
    // not touched.
    const AdvertisingSettings advertising;
    const auto number = [](double value) {
        // to_string always writes six decimals, so trailing zeros go first and then a bare point:
        // 0.25 becomes "0.250000" and then "0.25", and 1 becomes "1.000000", "1." and then "1".
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        return text.back() == '.' ? text.substr(0, text.size() - 1) : text;
    };

    const std::string play = "Play";
    app.add_option("--data-dir", options.dataDirectory, "Folder of the save file, settings and logs")
        ->default_str(DataDirectory::defaultPath().string())
        ->group(play);
    app.add_flag("--headless", options.headless, "Run without a window, frames of 1/60 s as fast as possible")
        ->group(play);
    // Kept in a variable so that --screenshot can exclude it below. default_str is help text
    // alone: without the option, options.seconds stays empty and the run has no set length.
    CLI::Option* seconds = app.add_option("--seconds", options.seconds, "Game seconds to run, then exit")
                               ->check(finiteNonNegative)
                               ->default_str("until the game is closed")
                               ->group(play);
    app.add_option("--seed", options.seed, "Seed of the random numbers; the same seed replays the same game")
        ->check(seedNumber)
        ->default_str("a new one each run")
        ->group(play);
    app.add_flag("--autoplay", options.autoplay,
                 "Let a scripted player gather the cash into the bank and buy upgrades")
        ->group(play);
    // Choices like this one are held as words so that IsMember can check them and the help can
    // show them. The initial word is also the default, and must agree with what the translation
    // after parsing makes of it.
    std::string watchAdverts = "on";
    app.add_option("--autoplay-adverts", watchAdverts,
                   "Whether the scripted player watches the rewarded adverts it is offered")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str()
        ->group(play);
    app.add_option("--autoplay-strategy", options.autoplayStrategy,
                   "How the scripted player spends its bank: payback buys what earns its price back soonest, "
                   "cheapest buys the cheapest thing it can")
        ->check(CLI::IsMember(AutoplayStrategy::names()))
        ->capture_default_str()
        ->group(play);
    std::string buyAmount = "1";
    app.add_option("--autoplay-buy", buyAmount,
                   "How many levels each of the scripted player's presses on a cell buys: max buys as many as "
                   "the bank pays for")
        ->check(CLI::IsMember({"1", "10", "100", "max"}))
        ->capture_default_str()
        ->group(play);
    std::string consentAnswer = "accept";
    app.add_option("--autoplay-consent", consentAnswer, "How the scripted player answers the consent screens")
        ->check(CLI::IsMember({"accept", "decline"}))
        ->capture_default_str()
        ->group(play);
    std::string rendererName = "default";
    app.add_option("--renderer", rendererName,
                   "How the window draws: default (OpenGL on a graphics device, else software), software or opengl")
        ->check(CLI::IsMember({"default", "software", "opengl"}))
        ->capture_default_str()
        ->group(play);
    std::string audioSwitch = "on";
    app.add_option("--audio", audioSwitch, "Whether a window run plays sound (headless runs never do)")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str()
        ->group(play);
    app.add_option("--assets", options.assetsDirectory, "Folder of the game's sprites and scene content")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str()
        ->group(play);

    const std::string output = "Output";
    app.add_flag("--verbose", options.verbose,
                 "Show every line of the log on the terminal, not only the warnings, the errors and the run's end")
        ->group(output);
    app.add_flag("--progress", options.progress,
                 "Print a line every game minute (time, bank, income, generators) and a summary of the run at its end")
        ->group(output);
    app.add_flag("--trace-economy", options.traceEconomy,
                 "Write each change of what the player owns (levels, bank, gold, boosts) to the log as it is seen")
        ->group(output);
    app.add_option("--summary", options.summaryFile, "Write a JSON summary of the run to this file on exit")
        ->check(fileInExistingFolder)
        ->group(output);

    CLI::Option* exportSave =
        app.add_option("--export-save", options.exportSave,
                       "Write the save as one line of text to this file (to keep it or move it to another machine), "
                       "then exit")
            ->check(fileInExistingFolder)
            ->group(output);
    // The exclusion keeps one run from both writing and replacing the save; main's transferSave
    // handles one of the two and returns.
    CLI::Option* importSave = app.add_option("--import-save", options.importSave,
                                             "Check the save in a file written by --export-save and install it, "
                                             "keeping the current save as the backup, then exit")
                                  ->check(CLI::ExistingFile)
                                  ->excludes(exportSave)
                                  ->group(output);

    const std::string screenshots = "Screenshots";
    CLI::Option* screenshot =
        app.add_option("--screenshot", options.screenshot,
                       "Render one frame to this PNG file at the game time --at, then exit")
            ->check(pngInExistingFolder)
            ->group(screenshots);
    CLI::Option* at = app.add_option("--at", options.screenshotAt, "Game seconds at which --screenshot is taken")
                          ->check(finiteNonNegative)
                          ->group(screenshots);
    // A need holds in one direction only, so it is stated twice: neither --screenshot nor --at is
    // accepted alone. An exclusion is recorded by CLI11 on both options, so once is enough.
    screenshot->needs(at);
    at->needs(screenshot);
    screenshot->excludes(seconds);
    screenshot->excludes(exportSave);
    screenshot->excludes(importSave);
    // Needs --screenshot but is not needed by it; when left out, cameraY stays empty and the
    // camera is not moved.
    app.add_option("--camera-y", options.cameraY,
                   "World y of the camera centre for --screenshot: 0 is the top of the factory, about -338 its "
                   "bottom")
        ->check(finiteNumber)
        ->needs(screenshot)
        ->default_str("where the game has put it")
        ->group(screenshots);
    app.add_option("--screen", options.screen, "Tab or overlay --screenshot shows")
        ->check(CLI::IsMember(Panel::screenNames()))
        ->needs(screenshot)
        ->default_str("the Balls tab")
        ->group(screenshots);
    // Read as text because one value fills two fields. The size shown as default is a literal and
    // has to be kept equal to screenshotWidth and screenshotHeight in LaunchOptions.
    std::string size;
    CLI::Option* sizeOption = app.add_option("--size", size, "Size of the --screenshot picture in pixels")
                                  ->check(pixelSize)
                                  ->needs(screenshot)
                                  ->default_str("540x960")
                                  ->group(screenshots);

    const std::string services = "Services (the local stand-ins)";
    app.add_option("--services", options.servicesFile,
                   "JSON settings file of the local advertising and leaderboard services")
        ->check(CLI::ExistingFile)
        ->group(services);
    // Starts empty, unlike the words above, because empty here means that the option was not given
    // and the settings file keeps its say. The viewer and signIn strings work the same way.
    std::string consent;
    app.add_option("--ad-consent", consent, "Consent verdict of the advertising network")
        ->check(CLI::IsMember({"undetermined", "applies", "does-not-apply"}))
        ->default_str(consentApplicabilityName(advertising.consentApplicability))
        ->group(services);
    app.add_option("--ad-fill-rate", options.adFillRate, "Share of advert loads that succeed")
        ->check(share)
        ->default_str(number(advertising.fillRate))
        ->group(services);
    app.add_option("--ad-early-close-rate", options.adEarlyCloseRate, "Share of rewarded adverts closed before the reward")
        ->check(share)
        ->default_str(number(advertising.earlyCloseRate))
        ->group(services);
    std::string viewer;
    app.add_option("--ad-viewer", viewer,
                   "Who closes full-screen adverts: the player at the window, or the stand-in itself")
        ->check(CLI::IsMember({"player", "simulated"}))
        ->default_str("simulated without a window or with --autoplay, else player")
        ->group(services);
    std::string signIn;
    app.add_option("--sign-in", signIn, "Outcome of leaderboard sign-ins")
        ->check(CLI::IsMember({"succeed", "cancel"}))
        ->default_str(LeaderboardSettings{}.signInSucceeds ? "succeed" : "cancel")
        ->group(services);
    try {
        // CLI11 throws for --help and --version as well as for mistakes; app.exit prints the
        // fitting text and returns the code, which is 0 for those two.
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
    // The result of parseSize can be dropped, since pixelSize has accepted the same text during
    // parsing. Without --size the defaults of the fields stand.
    if (sizeOption->count() > 0) {
        parseSize(size, options.screenshotWidth, options.screenshotHeight);
    }
    if (!viewer.empty()) {
        // Left unset without --ad-viewer, so that main's choice by --headless and --autoplay
        // holds.
        options.adSimulatedViewer = viewer == "simulated";
    }
    options.autoplayWatchesAdverts = watchAdverts == "on";
    // The last branch takes the one word left, "default", as IsMember has refused all others; a
    // word added to that list needs a branch here too.
    options.renderer = rendererName == "software" ? RendererChoice::Software
                       : rendererName == "opengl" ? RendererChoice::OpenGl
                                                  : RendererChoice::Default;
    options.autoplayDeclinesConsent = consentAnswer == "decline";
    // "1" falls through to One in the same way.
    options.autoplayBuyAmount = buyAmount == "10"    ? BuyAmount::Choice::Ten
                                : buyAmount == "100" ? BuyAmount::Choice::Hundred
                                : buyAmount == "max" ? BuyAmount::Choice::Max
                                                     : BuyAmount::Choice::One;
    options.audio = audioSwitch == "on";
    if (!signIn.empty()) {
        options.signInSucceeds = signIn == "succeed";
    }
    return options;
}
