/*
 * Each watch call compares the live model with a fixed set of thresholds and stamps the game time
 * on those passed for the first time; describe turns the stamps into JSON. A stamp is only as fine
 * as the spacing of the watch calls.
 */
#include "run/RunMilestones.h"

#include "model/Brain.h"
#include "model/GameState.h"

namespace {

// Keeps the first stamp: with reached true at 12.0 and again at 12.1 the moment stays 12.0, even
// if the condition was false in between.
void noteOnce(std::optional<double>& moment, bool reached, double now) {
    if (reached && !moment) {
        moment = now;
    }
}

// An unset moment becomes null rather than being left out, so the generator array keeps one slot
// per generator and its indexes stay true.
nlohmann::json moment(const std::optional<double>& seconds) {
    return seconds ? nlohmann::json(*seconds) : nlohmann::json(nullptr);
}

} // namespace

void RunMilestones::watch(double now) {
    for (std::size_t i = 0; i < generatorUnlocked.size(); ++i) {
        noteOnce(generatorUnlocked[i], GameState::live().ballLevel[i] > 0, now);
    }
    for (std::size_t i = 0; i < lifetimeBankSteps.size(); ++i) {
        noteOnce(lifetimeBankReached[i], Brain::world().lifetimeBank() >= lifetimeBankSteps[i].amount, now);
    }
    noteOnce(firstPrestige, Brain::prestige().prestigeLevel() > 0, now);
}

nlohmann::json RunMilestones::describe() const {
    nlohmann::json bank = nlohmann::json::object();
    for (std::size_t i = 0; i < lifetimeBankSteps.size(); ++i) {
        bank[lifetimeBankSteps[i].name] = moment(lifetimeBankReached[i]);
    }
    nlohmann::json unlocks = nlohmann::json::array();
    for (const std::optional<double>& unlocked : generatorUnlocked) {
        unlocks.push_back(moment(unlocked));
    }
    return {{"generatorUnlockedSeconds", unlocks},
            {"lifetimeBankSeconds", bank},
            {"firstPrestigeSeconds", moment(firstPrestige)}};
}
