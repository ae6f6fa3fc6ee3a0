#include "Display.h"
#include "LaunchOptions.h"
#include "ProgressReport.h"
#include "persistence/SaveData.h"

#include "model/Brain.h"
#include "persistence/SaveTransfer.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/FileKeyValueStore.h"
#include "platform/FileResourceLoader.h"
#include "platform/GameTimeClock.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/LoggingWebBrowser.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"
#include "platform/SystemWebBrowser.h"
#include "platform/audio/SdlAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneContent.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/FramePacer.h"
#include "platform/input/MergedInput.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameCosts.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderError.h"
#include "platform/scene/Scene.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/ui/CanvasLayer.h"
#include "platform/ui/FontLibrary.h"
#include "run/Autoplayer.h"
#include "run/RunSummary.h"
#include "scene/EconomyTrace.h"
#include "scene/GameScene.h"
#include "scene/SceneSetup.h"
#include "scene/SoundCues.h"
#include "services/Deployment.h"
#include "session/GameContent.h"
#include "session/GameSession.h"
#include "ui/Panel.h"
#include "ui/ScreenState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int startFailure = 2;
constexpr int screenshotFailure = 1;
volatile std::sig_atomic_t quitSignal = 0;

void onQuitSignal(int) { quitSignal = 1; }

bool prepareDataDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "pelletworks: the data folder %s cannot be used\n", folder.string().c_str());
        return false;
    }
    return true;
}

// The service stand-ins of this run. Their timers run in the game time of the platform's
// delayed calls, and their callbacks wait in events until the frame loop drains it.
struct Services {
    MainThreadQueue events;
    std::shared_ptr<SimulatedAdvertising> advertising;
    std::shared_ptr<LocalLeaderboard> leaderboard;
    std::shared_ptr<WebBrowser> browser;
};

void startServices(Services& services, const LaunchOptions& options, const ServiceSettings& settings,
                   const std::filesystem::path& data, std::uint64_t seed) {
    // A seed of its own keeps advert outcomes from shifting the game's random numbers.
    services.advertising = std::make_shared<SimulatedAdvertising>(settings.advertising, Platform::delayedCalls(),
                                                                  services.events, seed ^ 0x9E3779B97F4A7C15ull);
    services.leaderboard = std::make_shared<LocalLeaderboard>(settings.leaderboard, data / "leaderboard.json",
                                                              Platform::delayedCalls(), services.events);
    if (options.headless) {
        services.browser = std::make_shared<LoggingWebBrowser>();
    } else {
        services.browser = std::make_shared<SystemWebBrowser>();
    }
}

// What the advertising network delivered this run, by event kind, and the player's score,
// written to the data folder at the end of the run.
void writeServiceReport(const Services& services, const std::filesystem::path& data) {
    const nlohmann::json report = {{"advertEvents", services.advertising->deliveredEvents()},
                                   {"score", Brain::world().getIndexFormattedForGameCenter()},
                                   {"signedIn", services.leaderboard->isAuthenticated()}};
    const std::string text = report.dump(2) + "\n";
    const AtomicFile::Result written = AtomicFile::writeText(data / "services.json", text);
    if (!written.ok()) {
        Log::notice("pelletworks: the services report could not be written: " + written.error);
    }
}

// The sound device for a window run that asked for sound; silent for the rest and where no device opens.
std::unique_ptr<Audio> openAudio(const LaunchOptions& options, const Display& display) {
    if (options.audio && display.hasWindow() && !options.screenshot) {
        if (std::unique_ptr<Audio> device = SdlAudio::open()) {
            return device;
        }
    }
    return std::make_unique<SilentAudio>();
}

// Headless runs and screenshots play fixed frames as fast as the machine allows: their time
// stamps follow the game time. A window's follow the wall.
bool playsFasterThanTheWall(const LaunchOptions& options) { return options.headless || options.screenshot; }

// Where the game time clock starts: a run of a known length is stamped as if it had been played
// up to the moment it starts, so that the save it leaves is never stamped later than the wall
// clock of the next start; from a whole second, so that the stamps of two runs of a seed turn
// over at the same game times.
double gameClockStart(const LaunchOptions& options, double wallSeconds) {
    const double length = options.screenshot ? options.screenshotAt : options.seconds.value_or(0.0);
    return std::floor(wallSeconds - length);
}

bool timeIsUp(const LaunchOptions& options, const Scene& scene) {
    return options.seconds && scene.time().time() + 1e-9 >= *options.seconds;
}

using WallClock = std::chrono::steady_clock;

// What looks at each frame once it has been shown; either may be absent.
struct FrameWatchers {
    EconomyTrace* economyTrace = nullptr;
    ProgressReport* progress = nullptr;
};

void run(const LaunchOptions& options, Scene& scene, FrameLoop& loop, Display& display, FrameCosts& frameTimes,
         WallClock::time_point started, const FrameWatchers& watchers) {
    FramePacer pacer(display.pacingClock());
    while (!timeIsUp(options, scene)) {
        if (quitSignal) {
            loop.requestQuit();
        }
        display.beforeFrame(scene);
        if (loop.quitRequested()) {
            break;
        }
        loop.setHidden(display.windowHidden());
        double elapsed = options.headless ? FrameLoop::headlessFrameSeconds : pacer.waitForNextFrame(loop.framesPerSecond());
        if (options.seconds) {
            // The last frame ends exactly at the requested length, however late it came.
            elapsed = std::min(elapsed, *options.seconds - scene.time().time());
        }
        const WallClock::time_point begun = WallClock::now();
        loop.frame(elapsed);
        display.renderer().render(scene);
        frameTimes.whole.record(std::chrono::duration<double>(WallClock::now() - begun).count());
        if (display.renderer().lastFrameShown()) {
            frameTimes.drawing.record(display.renderer().lastDrawSeconds());
            frameTimes.presenting.record(display.renderer().lastPresentSeconds());
        }
        if (watchers.economyTrace) {
            watchers.economyTrace->afterFrameShown(scene.time().time());
        }
        if (watchers.progress) {
            watchers.progress->afterFrame(scene.time().time());
        }
        if (!frameTimes.secondsToFirstFrame) {
            frameTimes.secondsToFirstFrame = std::chrono::duration<double>(WallClock::now() - started).count();
        }
    }
    loop.quit();
}

// Plays fixed frames up to the screenshot's game time, as fast as possible whether or not a
// window shows them, so that the same seed gives the same picture; then renders the frame
// offscreen. The run ends there; a picture that cannot be made or written throws RenderError.
bool takeScreenshot(const LaunchOptions& options, Scene& scene, FrameLoop& loop, Display& display,
                    const std::vector<ScreenLayer*>& layers) {
    OffscreenRenderer shot(options.screenshotWidth, options.screenshotHeight);
    for (ScreenLayer* layer : layers) {
        shot.addLayer(*layer);
    }
    // The screen asked for opens a few frames early, so that it has drawn itself when the picture is taken.
    constexpr double screenLead = 0.1;
    bool screenShown = !options.screen;
    do {
        if (!screenShown && scene.time().time() + screenLead >= options.screenshotAt && Panel::self()) {
            screenShown = Panel::self()->showScreen(*options.screen);
        }
        display.beforeFrame(scene);
        scene.setScreenSize(shot.screenSize());
        if (quitSignal || loop.quitRequested()) {
            loop.quit();
            Log::notice("pelletworks: quit before the screenshot was taken");
            return false;
        }
        loop.frame(std::min(FrameLoop::headlessFrameSeconds, options.screenshotAt - scene.time().time()));
        display.renderer().render(scene);
    } while (scene.time().time() + 1e-9 < options.screenshotAt);
    if (!screenShown && Panel::self()) {
        Panel::self()->showScreen(*options.screen);
    }
    if (options.cameraY) {
        if (GameObject* camera = scene.find("Main Camera")) {
            Vector3 at = camera->transform().position();
            at.y = static_cast<float>(*options.cameraY);
            camera->transform().setPosition(at);
        }
    }
    scene.ui().layout();
    shot.render(scene);
    loop.quit();
    shot.savePng(*options.screenshot);
    Log::write("pelletworks: screenshot at " + std::to_string(scene.time().time()) + " s written to " +
               options.screenshot->string());
    return true;
}

// --export-save and --import-save: the save as one line of text, out of or into the data folder.
int transferSave(const LaunchOptions& options, const std::filesystem::path& data) {
    const SaveTransfer transfer(data);
    if (options.exportSave) {
        const SaveTransfer::Exported exported = transfer.exportSave();
        const std::vector<std::uint8_t> bytes(exported.text.begin(), exported.text.end());
        const std::string error = exported.error.empty() ? AtomicFile::write(*options.exportSave, bytes).error
                                                         : exported.error;
        if (!error.empty()) {
            std::fprintf(stderr, "pelletworks: the save was not exported: %s\n", error.c_str());
            return startFailure;
        }
        std::printf("pelletworks: the save is exported to %s\n", options.exportSave->string().c_str());
        return 0;
    }
    const AtomicFile::Contents text = AtomicFile::read(*options.importSave, SaveData::maxFileBytes * 2);
    const std::string error =
        text.status == AtomicFile::Contents::Status::Read
            ? transfer.importSave(std::string_view(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size()))
            : text.error;
    if (!error.empty()) {
        std::fprintf(stderr, "pelletworks: %s was not imported, nothing changed: %s\n",
                     options.importSave->string().c_str(), error.c_str());
        return startFailure;
    }
    std::printf("pelletworks: the save in %s is installed; the save it replaced, if any, is kept as the backup\n",
                options.importSave->string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const WallClock::time_point started = WallClock::now();
    // From the first moment: a quit asked for while the game starts ends it with a save once it runs.
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    std::signal(SIGHUP, onQuitSignal);
    int exitCode = 0;
    const std::optional<LaunchOptions> parsed = parseLaunchOptions(argc, argv, exitCode);
    if (!parsed) {
        return exitCode;
    }
    const LaunchOptions& options = *parsed;
    const std::filesystem::path data =
        options.dataDirectory ? DataDirectory::fromOverride(*options.dataDirectory) : DataDirectory::defaultPath();
    if (!prepareDataDirectory(data)) {
        return startFailure;
    }
    const DataDirectoryLock dataLock(data);
    if (!dataLock.held() && !dataLock.readOnly()) {
        std::fprintf(stderr, "pelletworks: %s; this game exits without touching it\n", dataLock.problem().c_str());
        return startFailure;
    }
    if (options.exportSave || options.importSave) {
        return transferSave(options, data);
    }
    LogFile logFile(data / "pelletworks.log");
    logFile.install(options.verbose ? LogFile::Terminal::Verbose : LogFile::Terminal::Quiet);
    if (dataLock.readOnly()) {
        Log::notice("pelletworks: the data folder " + data.string() + " cannot be written (" +
                   dataLock.problem() + "); the game plays, but nothing will be saved");
    }

    ServiceSettings settings;
    std::shared_ptr<const SceneContent> content;
    try {
        if (options.servicesFile) {
            settings.readFile(*options.servicesFile);
        }
        Log::write("pelletworks: assets from " + options.assetsDirectory.string());
        content = GameContent::load(options.assetsDirectory / "scene");
    } catch (const ContentError& error) {
        Log::notice(std::string("pelletworks: ") + error.what());
        return startFailure;
    }
    // A player at the window closes adverts; without one the network plays the viewer, and
    // under the scripted player the viewer watches what the scripted player asked for.
    settings.advertising.simulatedViewer = options.headless || options.autoplay;
    options.applyOverrides(settings);

    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    Log::write("pelletworks: seed " + std::to_string(seed));
    const auto gameClock = playsFasterThanTheWall(options)
                               ? std::make_shared<GameTimeClock>(gameClockStart(options, SystemClock().secondsSince1970()))
                               : nullptr;
    const std::shared_ptr<Clock> clock = gameClock ? std::shared_ptr<Clock>(gameClock) : std::make_shared<SystemClock>();
    Services services;
    startServices(services, options, settings, data, seed);
    GameSession session({.clock = clock,
                         .preferences = std::make_shared<FileKeyValueStore>(data / FileKeyValueStore::fileName),
                         .random = std::make_shared<SeededRandom>(seed),
                         .analytics = std::make_shared<JsonLinesAnalytics>(data / "analytics.jsonl", *clock),
                         .advertising = services.advertising,
                         .leaderboard = services.leaderboard,
                         .browser = services.browser,
                         .resources = std::make_shared<FileResourceLoader>(options.assetsDirectory),
                         .dataDirectory = data});

    Scene scene(content);
    if (gameClock) {
        gameClock->follow(scene.time());
    }
    FrameLoop loop(scene, Platform::delayedCalls(), services.events);
    services.advertising->setFocusListener([&loop](bool focused) { loop.notifyFocus(focused); });
    ServiceScreens serviceScreens(*services.advertising, *services.leaderboard, Deployment::leaderboardId());
    loop.setPointerFilter(&serviceScreens);
    GameScene& game = SceneSetup::populate(scene);
    // The scripted player's finger, read beside the window's pointer.
    ScriptedInput autoplayFinger;
    if (options.autoplay) {
        Autoplayer& player = game.gameObject().addComponent<Autoplayer>(scene, autoplayFinger);
        player.watchesAdverts = options.autoplayWatchesAdverts;
        player.declinesConsent = options.autoplayDeclinesConsent;
        player.buyAmount = options.autoplayBuyAmount;
        player.setStrategy(AutoplayStrategy::named(options.autoplayStrategy));
    }
    std::optional<EconomyTrace> economyTrace;
    if (options.traceEconomy) {
        economyTrace.emplace(game.saveData);
    }
    RunSummary* runSummary =
        options.summaryFile || options.progress ? &game.gameObject().addComponent<RunSummary>(game) : nullptr;
    std::optional<ProgressReport> progress;
    if (options.progress) {
        progress.emplace();
    }
    // The application starts in the foreground, as a window that has just opened.
    loop.notifyFocus(true);
    CanvasLayer canvases(scene);
    canvases.setKeepsPicture(true);
    Display display(options.headless, options.renderer, loop, data / WindowPlacement::fileName);
    MergedInput pointer(display.input(), &autoplayFinger);
    ScreenState::current().firstStepsHints = display.hasWindow() && !options.autoplay && !options.screenshot;
    const std::unique_ptr<Audio> audio = openAudio(options, display);
    SoundCues& sounds = game.gameObject().addComponent<SoundCues>(*audio, options.assetsDirectory / "sound");
    display.onMuteKey([&sounds] { sounds.toggleMute(); });
    loop.setInputSource(&pointer);
    // Text needs the font wherever frames are drawn; a headless run draws none.
    if ((display.hasWindow() || options.screenshot) && !FontLibrary::shared().isAvailable()) {
        Log::notice("pelletworks: " + FontLibrary::shared().problem());
        return startFailure;
    }
    display.renderer().addLayer(canvases);
    display.renderer().addLayer(serviceScreens);
    FrameCosts frameTimes;
    bool succeeded = true;
    if (options.screenshot) {
        try {
            succeeded = takeScreenshot(options, scene, loop, display, {&canvases, &serviceScreens});
        } catch (const RenderError& error) {
            Log::notice(std::string("pelletworks: ") + error.what());
            succeeded = false;
        }
    } else {
        run(options, scene, loop, display, frameTimes, started,
            {.economyTrace = economyTrace ? &*economyTrace : nullptr, .progress = progress ? &*progress : nullptr});
    }

    char summary[160];
    std::snprintf(summary, sizeof summary, "pelletworks: ran %llu frames, %llu physics steps, %.2f game seconds",
                  static_cast<unsigned long long>(scene.time().frameCount()),
                  static_cast<unsigned long long>(scene.time().physicsStepCount()), scene.time().time());
    Log::notice(summary);
    writeServiceReport(services, data);
    if (progress) {
        std::printf("%s", ProgressReport::endOfRun(runSummary->describe(frameTimes)).c_str());
    }
    if (options.summaryFile) {
        const std::string error = RunSummary::write(*options.summaryFile, runSummary->describe(frameTimes));
        if (!error.empty()) {
            Log::notice("pelletworks: the summary could not be written: " + error);
            return startFailure;
        }
    }
    return succeeded ? 0 : screenshotFailure;
}
