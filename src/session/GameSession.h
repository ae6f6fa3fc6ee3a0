#pragma once

#include "model/ModelState.h"
#include "scene/SceneState.h"
#include "services/AdvertisingState.h"
#include "ui/ScreenState.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

class AdvertisingSdk;
class AnalyticsService;
class Clock;
class KeyValueStore;
class LeaderboardService;
class RandomSource;
class ResourceLoader;
class WebBrowser;

// Owner of every layer's class-level state for one run: the platform services, the model's
// (the live record, the components, the flags), the service bridges', the factory scene's and
// the screens'. Each layer reads only its own through its class-level names. Creating a session
// installs all of it in start-up order; destroying it restores the platform's defaults and
// leaves no game at all. One session runs at a time.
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

    ModelState model;
    AdvertisingState advertising;
    SceneState factory;
    ScreenState screens;
};
