#pragma once

#include "model/Achievement.h"
#include "model/Boost.h"
#include "model/DisplayFormat.h"
#include "model/Grinder.h"
#include "model/Hammer.h"
#include "model/Luckyball.h"
#include "model/PlayStatistics.h"
#include "model/Prestige.h"
#include "model/RewardedAdverts.h"
#include "model/Source.h"
#include "model/SourceGraphics.h"
#include "model/World.h"

#include <array>
#include <memory>

// The hub of the game model: the one instance of every model component, the model's
// one-second and ten-second steps, the rewarded-advert routing flags and the consent
// choices kept in the key-value store.
class Brain : public DisplayFormat {
public:
    static constexpr int sourceCount = GameState::ballSlotCount;
    static constexpr float timeStep = 1.0f;
    static constexpr float timeStepIdle = 10.0f;

    // The components of the current game session.
    static Components::grinder& grinder();
    static Components::hammer& hammer();
    static Components::world& world();
    // The generators, index = tag; empty until start.
    static std::array<std::unique_ptr<Components::source>, sourceCount>& sourceArray();
    static Components::prestige& prestige();
    static Components::boost& boost();
    static Components::luckyball& luckyball();
    static Components::sourceGraphics& sourceGraphics();
    static Components::achievement& achievement();

    // The reward the next rewarded advert pays.
    static RewardedAdverts& rewardedAdverts();
    // The lifetime figures of play kept beside the save.
    static PlayStatistics& statistics();
    // The next rewarded-advert reward goes to the boost model (no lucky prize is pending).
    static bool isBoostRW();
    // The next rewarded-advert reward goes to the achievement model.
    static bool isAchievementRW();

    // Whether the player has been through the consent choice; assigning any value records it.
    static bool hasChosenConsent();
    static void setHasChosenConsent(bool value);
    static bool analyticConsent();
    // Also records that the consent choice was made.
    static void setAnalyticConsent(bool value);
    static bool adConsent();
    static void setAdConsent(bool value);
    // The consents the player has given: none until they have chosen, whatever the stored
    // choices read before then.
    static bool analyticConsentGiven();
    static bool adConsentGiven();

    // Time left until the next cash step and the next averaging step.
    float updateTimer = timeStep;
    float idleTimer = timeStepIdle;

    // Creates the thirteen generators and draws the first lucky-ball delay.
    void start();
    // Runs the averaging and cash steps that are due after a frame of dt seconds.
    void update(float dt);
};
