/*
 * Logs one JSON line whenever the record that would be saved differs from the one last written.
 * The comparison works on a copy, so the save data stays untouched, and since lastWritten starts
 * empty the first call writes a line.
 */
#include "scene/EconomyTrace.h"

#include "persistence/SaveData.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json describe(const GameState& owned) {
    nlohmann::json levels = owned.ballLevel;
    // Appended after the ball levels in a fixed order. The log gives them no names, so a level
    // added in between would shift the meaning of those after it.
    for (const std::int32_t level :
         {owned.speedLevel_Hammer, owned.heightLevel_Hammer, owned.speedLevel_Grinder, owned.teethSizeLevel_Grinder,
          owned.teethCountLevel_Grinder, owned.sizeLevel_Grinder, owned.gravityLevel, owned.periodLevel}) {
        levels.push_back(level);
    }
    return {{"prestige", owned.prestigeLevel},
            {"levels", levels},
            {"bank", owned.bank},
            {"lifetimeBank", owned.lifetimeBank},
            {"gold", owned.gold},
            {"achievements",
             {owned.ballsProducedLevel, owned.ballsCrushedLevel, owned.ballsTappedLevel, owned.timeSpeedUpLevel,
              owned.gatherLevel, owned.prestigeUnlockedLevel, owned.minutesInAppLevel, owned.lifetimeMoneyLevel}},
            {"multiplier", owned.globalMultiplier},
            {"boostEnds",
             {owned.doubleIncomeEndTimeStamp, owned.quadIncomeEndTimeStamp, owned.octaIncomeEndTimeStamp,
              owned.timeSinceLastAdDrop, owned.timeSinceLastAdDouble}}};
}

} // namespace

void EconomyTrace::afterFrameShown(double gameTime) {
    GameState owned = SaveData::withoutWhatMovesByItself(saveData.recordToSave());
    // Cleared before the comparison, or a change in these alone would write a line.
    owned.cash = 0;
    owned.gathers = 0;
    if (lastWritten == owned) {
        return;
    }
    lastWritten = owned;
    nlohmann::json line = describe(owned);
    line["t"] = gameTime;
    Log::detail("economy: " + line.dump());
}
