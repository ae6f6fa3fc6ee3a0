#pragma once

#include "model/Achievement.h"
#include "model/Boost.h"
#include "model/GameState.h"
#include "model/Grinder.h"
#include "model/Hammer.h"
#include "model/Luckyball.h"
#include "model/Prestige.h"
#include "model/Source.h"
#include "model/SourceGraphics.h"
#include "model/World.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

class AdManager;
class AdvertisingSdk;
class AnalyticsService;
class BankTimer;
class Clock;
class GameScene;
class KeyValueStore;
class LeaderboardService;
class ModelHooks;
class OverlayAchievementsGrid;
class OverlayCollect;
class OverlayLucky;
class Panel;
class PanelBoosts;
class PanelSettings;
class RandomSource;
class ResourceLoader;
class SceneUi;
class ScorePanel;
class WebBrowser;

// Owner of every piece of the game's class-level state for one run: the platform services,
// the live game record, the model's components and flags, the scene's class-level fields and
// the single instances reached through `self`. The class-level names read the current session.
// Creating a session installs all of it in start-up order; destroying it restores the
// platform's defaults and leaves no game at all. One session runs at a time.
class GameSession {
public:
    // The platform services of the run; those left empty keep the platform's defaults.
    struct Services {
        std::shared_ptr<Clock> clock = nullptr;
        std::shared_ptr<KeyValueStore> preferences = nullptr;
        std::shared_ptr<RandomSource> random = nullptr;
        std::shared_ptr<AnalyticsService> analytics = nullptr;
        std::shared_ptr<AdvertisingSdk> advertising = nullptr;
        std::shared_ptr<LeaderboardService> leaderboard = nullptr;
        std::shared_ptr<WebBrowser> browser = nullptr;
        std::shared_ptr<ResourceLoader> resources = nullptr;
        std::optional<std::filesystem::path> dataDirectory = std::nullopt;
    };

    GameSession();
    explicit GameSession(Services services);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The session of this run; a game reached without one is a programming error and aborts.
    static GameSession& current();
    static bool exists();

private:
    // Made current first and restored last, so that every later member sees this session.
    struct Registration {
        explicit Registration(GameSession& session);
        ~Registration();
    };
    // Installs the platform services before the record and the model exist; restores the
    // platform's defaults after they are gone.
    struct InstalledServices {
        explicit InstalledServices(const Services& services);
        ~InstalledServices();
    };

    Registration registration;
    InstalledServices services;

public:
    // Class initialisation of the save handler: the default record.
    GameState gameState;

    // Class initialisation of the model hub, in the order of its fields.
    struct Model {
        Components::grinder grinder;
        Components::hammer hammer;
        Components::world world;
        std::array<std::unique_ptr<Components::source>, GameState::ballSlotCount> sourceArray;
        Components::prestige prestige;
        Components::boost boost;
        Components::luckyball luckyball;
        Components::sourceGraphics sourceGraphics;
        Components::achievement achievement;
        bool isBoostRW = true;
        bool isAchievementRW = false;
        // Trying lucky balls out: the factory restarts the wait at 3 seconds.
        bool luckyBallTest = false;
    } model;

    // Class-level fields of the factory scene.
    struct Factory {
        float worldHeight = 0.0f;
        bool showingStartupScreens = false;
        bool AppWasPausedByVideo = false;
        bool toothCollisionEnabled = false;
        float currentToothHeight = 0.0f;
    } factory;

    // Class-level fields of the panel, its tabs and the top bar.
    struct Screens {
        // Per tab (in tab order): redraw every cell at the tab's next update.
        std::array<bool, 4> forceRefresh{};
        // How far the top bar sits below its authored height, leaving room for a banner.
        int yConstraint = 55;
    } screens;
    // Class-level fields of the advertising bridge.
    struct Advertising {
        bool ShowConsentsButton = false;
        bool adManagerInitialised = false;
        bool adManagerCrossPromoInitialised = false;
        // The banner has been shown; the top bar sits lower for it.
        bool bannerShowing = false;
        // Rewarded adverts that paid, by where their reward went.
        struct RewardsPaid {
            long long lucky = 0;
            long long boosts = 0;
            long long doubledGathers = 0;
            long long achievements = 0;
        } rewardsPaid;
        // The banner and the full-screen adverts have been started.
        bool advertsStarted = false;
    } advertising;

    // How the consent selection was reached in this run.
    struct Consent {
        bool enteredFromSettingsPanel = false;
        bool enteredFromStartup = false;
    } consent;

    // The single instances, registered by their constructors and cleared by their destructors.
    GameScene* gameScene = nullptr;
    BankTimer* bankTimer = nullptr;
    Panel* panel = nullptr;
    ScorePanel* scorePanel = nullptr;
    OverlayCollect* overlayCollect = nullptr;
    OverlayLucky* overlayLucky = nullptr;
    PanelBoosts* panelBoosts = nullptr;
    AdManager* adManager = nullptr;
    PanelSettings* panelSettings = nullptr;

    // The seams between the model and the presentation; the defaults answer as a game
    // without scene and panel would.
    std::shared_ptr<ModelHooks> hooks;
    std::shared_ptr<SceneUi> ui;
};
