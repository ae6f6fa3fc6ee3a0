/*
 * Ties one run's state to the lifetime of a single object. Construction registers the session,
 * installs the platform services and then builds the layers' state; destruction runs the same
 * steps backwards. The file-level pointer is what current() and exists() consult.
 */
#include "session/GameSession.h"

#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace {

GameSession* currentSession = nullptr;

} // namespace

GameSession::Registration::Registration(GameSession& session) {
    // Checked before the pointer is assigned, so a second session aborts without displacing the
    // first.
    if (currentSession) {
        std::fputs("pelletworks: a game session was started while another one runs\n", stderr);
        std::abort();
    }
    currentSession = &session;
}

GameSession::Registration::~Registration() {
    currentSession = nullptr;
}

GameSession::InstalledServices::InstalledServices(const Services& services) {
    // Clears whatever was installed earlier, so a service left empty below really falls back to
    // the platform's default.
    Platform::reset();
    if (services.clock) {
        Platform::setClock(services.clock);
    }
    if (services.preferences) {
        Platform::setPreferences(services.preferences);
    }
    if (services.random) {
        Platform::setRandom(services.random);
    }
    if (services.analytics) {
        Platform::setAnalytics(services.analytics);
    }
    if (services.advertising) {
        Platform::setAdvertising(services.advertising);
    }
    if (services.leaderboard) {
        Platform::setLeaderboard(services.leaderboard);
    }
    if (services.browser) {
        Platform::setBrowser(services.browser);
    }
    if (services.resources) {
        Platform::setResources(services.resources);
    }
    if (services.dataDirectory) {
        Platform::setDataDirectory(*services.dataDirectory);
    }
}

GameSession::InstalledServices::~InstalledServices() {
    Platform::reset();
}

// Members are initialised in the header's declaration order, whatever the order here, so moving
// registration or services below the layers' state would break start-up. Inside the parentheses,
// services names the parameter, not the member.
GameSession::GameSession(Services services) : registration(*this), services(services) {}

GameSession::GameSession() : GameSession(Services{}) {}

GameSession::~GameSession() = default;

GameSession& GameSession::current() {
    if (!currentSession) {
        std::fputs("pelletworks: the game was reached with no game session\n", stderr);
        std::abort();
    }
    return *currentSession;
}

bool GameSession::exists() {
    return currentSession != nullptr;
}
