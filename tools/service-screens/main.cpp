// Plays the game offscreen with the local service stand-ins and renders what the player meets
// of them into PNG files: the banner over the factory, a rewarded advert during and after its
// countdown, the cross-promotion view and the leaderboard screen.
//
//   pelletworks_service_screens OUTPUT_FOLDER [WIDTHxHEIGHT ...]

#include "model/Brain.h"
#include "platform/FileResourceLoader.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/content/ContentError.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderError.h"
#include "platform/scene/Scene.h"
#include "platform/services/DiscardingAnalytics.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/ui/CanvasLayer.h"
#include "scene/SceneSetup.h"
#include "services/AdManager.h"
#include "services/Deployment.h"
#include "services/LeaderBoardManager.h"
#include "session/GameContent.h"
#include "session/GameSession.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Size {
    int width;
    int height;
};

// Takes chance out of the adverts: each request is filled, no display fails and no consent is
// needed, so every run reaches the same moments. There is no simulated viewer either, and
// renderAll closes the advert itself.
AdvertisingSettings dependableAdverts() {
    AdvertisingSettings s;
    s.consentApplicability = ConsentApplicability::DoesNotApply;
    s.fillRate = 1.0;
    s.displayFailureRate = 0.0;
    s.simulatedViewer = false;
    return s;
}

// One game at one screen size, rendered at the moments worth seeing.
void renderAll(const std::filesystem::path& folder, Size size) {
    // Emptied first because a run that ended in an exception leaves it behind, and a leaderboard
    // saved there would show up in the new pictures.
    const std::filesystem::path data = folder / ".service-screens-data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Shared by both services and the frame loop. It is declared before them, so these locals are
    // destroyed before the queue they were given.
    MainThreadQueue events;
    // The fixed seed, here and for the game's own random numbers, makes repeated runs draw the
    // same values.
    auto advertising = std::make_shared<SimulatedAdvertising>(dependableAdverts(), Platform::delayedCalls(), events, 5);
    auto leaderboard =
        std::make_shared<LocalLeaderboard>(LeaderboardSettings{}, data / "leaderboard.json", Platform::delayedCalls(), events);
    GameSession session({.preferences = std::make_shared<MemoryKeyValueStore>(),
                         .random = std::make_shared<SeededRandom>(5),
                         .analytics = std::make_shared<DiscardingAnalytics>(),
                         .advertising = advertising,
                         .leaderboard = leaderboard,
                         .resources = std::make_shared<FileResourceLoader>(PELLETWORKS_ASSETS_DIR),
                         .dataDirectory = data});
    Scene scene(GameContent::load(std::filesystem::path(PELLETWORKS_ASSETS_DIR) / "scene"));
    FrameLoop loop(scene, Platform::delayedCalls(), events);
    // Passes the focus changes that the advertising reports on to the loop, as if the window
    // itself had lost or regained focus.
    advertising->setFocusListener([&loop](bool focused) { loop.notifyFocus(focused); });
    ServiceScreens screens(*advertising, *leaderboard, Deployment::leaderboardId());
    loop.setPointerFilter(&screens);
    SceneSetup::populate(scene);
    CanvasLayer canvases(scene);
    OffscreenRenderer shot(size.width, size.height);
    // The canvases are added before the service screens, so that the banner and the advert lie
    // over the game's own interface.
    shot.addLayer(canvases);
    shot.addLayer(screens);
    // Plays 60 frames for each second, with fractions of a frame dropped: 0.5 gives 30 frames and
    // 3.5 gives 210. Nothing moves between calls, so a save shows the state after the last frame.
    const auto play = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            scene.setScreenSize(shot.screenSize());
            loop.frame(FrameLoop::headlessFrameSeconds);
        }
    };
    const auto save = [&](const std::string& name) {
        shot.render(scene);
        const std::filesystem::path file =
            folder / ("services-" + name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        shot.savePng(file);
        std::printf("%s\n", file.string().c_str());
    };
    // Gives the game 480 frames to start and the banner time to appear.
    play(8.0);
    save("banner");
    Brain::boost().didStartDoubleCashAd();
    AdManager::showVideo();
    play(2.0);
    save("advert");
    // The advert has now run for 5.5 seconds in all. Its countdown has to be shorter than that, or
    // this picture would still show it counting.
    play(3.5);
    save("advert-reward-earned");
    // The next view is asked for only after the advert is closed and the game has run on for a
    // second.
    advertising->closeAdvert();
    play(1.0);
    AdManager::showCrossPromotion(10.0f, 30.0f, 80.0f, 40.0f);
    play(0.5);
    save("cross-promotion");
    // Hidden before the leaderboard opens, so that it does not appear in the last picture.
    AdManager::hideCrossPromotion();
    // The score is handed in before the screen opens, so that the player's own entry can be in the
    // list.
    LeaderBoardManager::SaveHighScore(Brain::world().getIndexFormattedForGameCenter());
    LeaderBoardManager::ShowLeaderBoardOrSignIn();
    play(0.5);
    save("leaderboard");
    loop.quit();
    std::filesystem::remove_all(data);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pelletworks_service_screens OUTPUT_FOLDER [WIDTHxHEIGHT ...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<Size> sizes;
    for (int i = 2; i < argc; ++i) {
        Size size{};
        // All sizes are checked before the first one is rendered, so a mistyped argument ends the
        // run without leaving half a set of pictures.
        if (std::sscanf(argv[i], "%dx%d", &size.width, &size.height) != 2 || size.width < 16 || size.height < 16) {
            std::fprintf(stderr, "pelletworks_service_screens: %s is not WIDTHxHEIGHT\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) {
        sizes = {{540, 960}, {1080, 2400}, {1600, 900}};
    }
    try {
        // Each size plays a new game from the start. The pictures share one folder, which is why
        // their names carry the size. An exception ends the run, and the sizes after it are not
        // rendered.
        for (const Size size : sizes) {
            renderAll(folder, size);
        }
    } catch (const ContentError& error) {
        std::fprintf(stderr, "pelletworks_service_screens: %s\n", error.what());
        return 1;
    } catch (const RenderError& error) {
        std::fprintf(stderr, "pelletworks_service_screens: %s\n", error.what());
        return 1;
    }
    return 0;
}
