/*
 * Gathers figures from the model, the factory's counters and the frame clocks into one JSON
 * document. Each update passes the game time to the milestones and, when a sample is due, appends
 * a snapshot of the economy. At the end describe joins that history with the figures of the
 * moment, and write puts the text on disk. The helpers build one section each and keep no state,
 * so what lasts between frames is the sample list, the next due time and the milestones.
 */
#include "run/RunSummary.h"

#include "model/Brain.h"
#include "platform/AtomicFile.h"
#include "platform/loop/FrameCosts.h"
#include "platform/ProcessMemory.h"
#include "platform/scene/Scene.h"
#include "run/Autoplayer.h"
#include "scene/FactoryStats.h"
#include "scene/FlowControl.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <vector>

namespace {

// Production and the hammers both go through here, so their sections carry the same two keys.
nlohmann::json stops(const FactoryStats::Stops& stops, double now) {
    return {{"count", stops.count}, {"seconds", stops.secondsUpTo(now)}};
}

// Apart from inFactory these are running figures of the stats; inFactory is the count of the
// moment, which the caller takes from the flow control.
nlohmann::json balls(const FactoryStats& stats, int inFactory) {
    return {{"spawned", stats.spawned},
            {"crushedAtHammers", stats.crushedAtHammers},
            {"brokenPastHammers", stats.brokenPastHammers},
            {"brokenByTaps", stats.brokenByTaps},
            {"groundByTeeth", stats.groundByTeeth},
            {"exited", stats.exited},
            {"retiredStuck", stats.retiredStuck},
            {"lostOutOfSides", stats.lostOutOfSides},
            {"luckySpawned", stats.luckyBallsSpawned},
            {"luckyTapped", stats.luckyBallsTapped},
            {"mostAtOnce", stats.largestBallCount},
            {"inFactoryAtEnd", inFactory}};
}

nlohmann::json levels() {
    // The record's levels, which a game that never ran a frame has too.
    const auto& ballLevels = SaveData::gameState().ballLevel;
    // The last slot of ballLevel is not a generator's, so the copy stops one short and holds
    // ballSlotCount - 1 levels in generator order.
    const std::vector<int> generators(ballLevels.begin(), ballLevels.end() - 1);
    using grinderType = Components::grinder::type;
    using worldType = Components::world::type;
    return {{"generators", generators},
            {"hammerSpeed", Brain::hammer().speedLevel()},
            {"hammerHeight", Brain::hammer().heightLevel()},
            {"grinderSpeed", Brain::grinder().getLevel(grinderType::speed)},
            {"grinderTeethCount", Brain::grinder().getLevel(grinderType::teethCount)},
            {"grinderTeethSize", Brain::grinder().getLevel(grinderType::teethSize)},
            {"grinderSize", Brain::grinder().getLevel(grinderType::size)},
            {"gravity", Brain::world().getLevel(worldType::gravity)},
            {"production", Brain::world().getLevel(worldType::ballPeriod)},
            {"achievementsGathered", Brain::achievement().gathered()}};
}

// Serves both the samples over time and the closing figures, so a key added here appears in both.
// Most values are the model's at the moment of the call, so now has to be the current game time
// for them to belong together.
nlohmann::json economy(const FactoryStats& stats, double now) {
    return {{"gameSeconds", now},
            {"generatorsUnlocked", SaveData::gameState().generatorsUnlocked()},
            {"productionStoppedSeconds", stats.production.secondsUpTo(now)},
            {"bank", Brain::world().bank()},
            {"lifetimeBank", Brain::world().lifetimeBank()},
            {"cash", Brain::world().getCashValue()},
            {"incomePerSecond", Brain::world().incomePerSecond()},
            {"gold", Brain::world().gold()},
            {"prestigeLevel", Brain::prestige().prestigeLevel()}};
}

nlohmann::json rewards(const FactoryStats& stats, const Autoplayer* player) {
    const RewardedAdverts::Paid& paid = Brain::rewardedAdverts().paid();
    const std::int64_t goldSpent = player ? player->goldSpent : 0;
    // Earned gold is rebuilt from what is held plus what the player spent: 30 held and 20 spent
    // give 50. Without a player the spent part is 0 and earned equals held.
    nlohmann::json result{{"gold", Brain::world().gold()},
                          {"advertsWatched", paid.lucky + paid.boosts + paid.doubledGathers + paid.achievements},
                          {"goldEarned", Brain::world().gold() + static_cast<double>(goldSpent)},
                          {"luckyBallsTapped", stats.luckyBallsTapped},
                          {"luckyRewardsPaid", paid.lucky},
                          {"boostAdvertRewardsPaid", paid.boosts},
                          {"doubledGathersPaid", paid.doubledGathers},
                          {"achievementAdvertRewardsPaid", paid.achievements},
                          {"globalMultiplier", Brain::boost().globalMultiplier()}};
    // These keys are missing, not zero, in a run without a scripted player, which tells it apart
    // from a player that bought nothing.
    if (player) {
        result["boostsBoughtWithGold"] = player->boostsBought;
        result["goldSpentOnBoosts"] = player->goldSpent;
        result["luckyAdvertsStarted"] = player->luckyAdvertsStarted;
        result["doubledGathersStarted"] = player->doubledGathersStarted;
    }
    return result;
}

// Figures stay in seconds until this last step, where 0.016 s becomes 16 ms. Whole frames, drawing
// and presenting all pass through here and so share their keys.
nlohmann::json frameTimes(const FrameTimeStats& frames) {
    constexpr double ms = 1000.0;
    return {{"frames", frames.count()},
            {"meanMs", frames.meanSeconds() * ms},
            {"medianMs", frames.percentileSeconds(0.5) * ms},
            {"p99Ms", frames.percentileSeconds(0.99) * ms},
            {"maxMs", frames.maxSeconds() * ms}};
}

// What the process cost to start and to hold: the time to its first finished frame (counted
// from the start of main) and its resident memory, now and at its peak.
nlohmann::json process(const FrameCosts& frames) {
    constexpr double megabyte = 1024.0 * 1024.0;
    nlohmann::json result = {
        {"residentMB", static_cast<double>(ProcessMemory::residentBytes()) / megabyte},
        {"peakResidentMB", static_cast<double>(ProcessMemory::peakResidentBytes()) / megabyte}};
    // Before a first frame has finished there is no time to tell, and the key is left out.
    if (frames.secondsToFirstFrame) {
        result["msToFirstFrame"] = *frames.secondsToFirstFrame * 1000.0;
    }
    return result;
}

nlohmann::json autoplay(const Autoplayer* player) {
    if (!player) {
        // Null keeps the autoplay key in the summary when nobody plays.
        return nullptr;
    }
    return {{"strategy", player->spending().name()},
            {"watchesAdverts", player->watchesAdverts},
            {"buyAmount", BuyAmount::label(player->buyAmount)},
            {"stopNotesTapped", player->stopNotesTapped},
            {"statisticsLooks", player->statisticsLooks}};
}

} // namespace

// The bounds are exclusive: a sample due at 10740 s is followed 60 s later, one due at exactly
// 10800 s 300 s later, and from 86400 s on the spacing is 1800 s.
double RunSummary::sampleSpacingAfter(double gameSeconds) {
    if (gameSeconds < minuteSamplesUpTo) {
        return secondsBetweenSamples;
    }
    return gameSeconds < fiveMinuteSamplesUpTo ? secondsBetweenLateSamples : secondsBetweenLastSamples;
}

void RunSummary::update() {
    const double now = scene().time().time();
    // Runs on every update and not just with the samples, otherwise a milestone could be stamped
    // up to a whole sample spacing late.
    milestones.watch(now);
    if (now >= nextSample) {
        // The schedule steps from the time the sample was due, not from now, so late frames don't
        // shift it: due at 60 and taken at 60.4, the next is still due at 120. One update takes at
        // most one sample; after a jump over several due times the following updates take one each
        // until the schedule has caught up.
        nextSample += sampleSpacingAfter(nextSample);
        economyOverTime.push_back(economy(game.stats(), now));
    }
}

nlohmann::json RunSummary::describe(const FrameCosts& frames) const {
    // Read once, so that all sections speak of the same moment.
    const double now = scene().time().time();
    const FactoryStats& stats = game.stats();
    // The player is looked for on the game scene's own object; null means that nobody plays, which
    // autoplay and rewards both accept.
    const Autoplayer* player = game.gameObject().getComponent<Autoplayer>();
    return {{"gameSeconds", now},
            {"balls", balls(stats, game.hasStarted() ? game.flow().totalBallCount : 0)},
            {"productionStops", stops(stats.production, now)},
            {"hammerStops", stops(stats.hammers, now)},
            {"economy", economy(stats, now)},
            {"economyOverTime", economyOverTime},
            {"milestones", milestones.describe()},
            {"autoplay", autoplay(player)},
            {"rewards", rewards(stats, player)},
            {"levels", levels()},
            {"frameTimes", frameTimes(frames.whole)},
            {"drawingTimes", frameTimes(frames.drawing)},
            {"presentTimes", frameTimes(frames.presenting)},
            {"process", process(frames)},
            {"saves", {{"made", game.saveData.saves()}, {"written", game.saveData.savesWritten()}}}};
}

std::string RunSummary::write(const std::filesystem::path& file, const nlohmann::json& summary) {
    // The whole text is built in memory before the file is touched, so a failure while serialising
    // leaves an earlier summary as it was.
    const std::string text = summary.dump(2) + "\n";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return AtomicFile::write(file, bytes).error;
}
