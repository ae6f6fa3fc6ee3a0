/*
 * Holds the limits of each field of the record and pulls values outside them back in. The table
 * gives one range per member, in the order of gameStateMembers, and makeSound walks the two side
 * by side, reaching each field through its member pointer. bringIntoRange does the work for a
 * single value and notes what it changed as a Correction, which can word itself as a problem or as
 * a change. problems runs the same pass on a copy, so checking and repairing cannot disagree.
 */
#include "persistence/SaveFieldRanges.h"

#include "model/Achievement.h"
#include "model/Grinder.h"
#include "model/Hammer.h"
#include "model/Prestige.h"
#include "model/Source.h"
#include "model/Utilities.h"
#include "model/World.h"
#include "persistence/GameStateMembers.h"
#include "persistence/SaveData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <variant>

namespace {

using Range = SaveFieldRanges::Range;
using Components::achievement;
using Components::grinder;
using Components::hammer;

constexpr double largestFloat = std::numeric_limits<float>::max();
constexpr double largestDouble = std::numeric_limits<double>::max();
constexpr double achievementLevels = achievement::completeLevel;
// A boost's end stands this far ahead at most: an advert grants two hours of double income at a
// time and a lucky ball 15 or 5 minutes of a multiple, so not even play without a pause stacks
// one a week ahead.
constexpr double boostEndLead = 7 * 24 * 60 * 60;

// The fallback replaces only a value that is not a number. An integer field can never hold one, so
// for those it has no effect even where it lies below the lowest value.
constexpr Range between(std::string_view name, double lowest, double highest, double fallback = 0) {
    return {name, lowest, highest, fallback};
}
constexpr Range level(std::string_view name, double highest) { return between(name, 1, highest); }
constexpr Range count(std::string_view name) { return between(name, 0, largestDouble); }
constexpr Range money(std::string_view name) { return between(name, 0, Utilities::maxMoney); }
// A moment no later than lead seconds after the current time; 0 is none.
constexpr Range timeStamp(std::string_view name, double lead) { return {name, 0, lead, 0, true}; }
// These fields accept any value: makeSound skips them, and the zero limits are not used.
constexpr Range spare(std::string_view name) { return {name, 0, 0, 0, false, true}; }

// The single range of ballLevel applies to each slot of its array. Limits may be wider than a
// field's type can hold, since highestOf cuts them down.
constexpr std::array<Range, gameStateMembers.size()> ranges{{
    between("savegameVersion", 0, SaveData::saveGameCurrentVersion),
    timeStamp("quadIncomeEndTimeStamp", boostEndLead),
    timeStamp("octaIncomeEndTimeStamp", boostEndLead),
    timeStamp("timeSinceLastAdDrop", 0),
    timeStamp("timeSinceLastAdDouble", 0),
    timeStamp("doubleIncomeEndTimeStamp", boostEndLead),
    between("globalMultiplier", 1, largestFloat, 1),
    between("prestigeLevel", 0, Components::prestige::maxPrestigeLevel),
    between("ballsProducedLevel", 0, achievementLevels),
    between("ballsCrushedLevel", 0, achievementLevels),
    between("ballsTappedLevel", 0, achievementLevels),
    between("timeSpeedUpLevel", 0, achievementLevels),
    between("gatherLevel", 0, achievementLevels),
    between("prestigeUnlockedLevel", 0, achievementLevels),
    between("minutesInAppLevel", 0, achievementLevels),
    between("lifetimeMoneyLevel", 0, achievementLevels),
    count("ballsProduced"),
    count("ballsCrushed"),
    count("ballsTapped"),
    count("secondsSpeedUp"),
    count("gathers"),
    count("minutesInApp"),
    between("minutesRetentionLV", 0, achievement::playTimeMilestoneCount),
    money("bank"),
    money("lifetimeBank"),
    money("cash"),
    money("gold"),
    level("gravityLevel", Components::world::maxUpgradeLevel),
    level("periodLevel", Components::world::maxUpgradeLevel),
    between("noAdsPurchased", 0, 1),
    between("elapsedTime", 0, largestFloat),
    money("incomePerSecond"),
    timeStamp("lastTimeStamp", 0),
    between("easterEggIndex", 0, Components::source::themeCount - 1),
    between("ballLevel", 0, Components::source::maxLevel),
    level("speedLevel_Hammer", hammer::maxSpeedLevel),
    level("heightLevel_Hammer", hammer::maxHeightLevel),
    level("speedLevel_Grinder", grinder::MaxLevels::maxSpeed),
    level("teethSizeLevel_Grinder", grinder::MaxLevels::maxTeethSize),
    level("teethCountLevel_Grinder", grinder::MaxLevels::maxTeethCount),
    level("sizeLevel_Grinder", grinder::MaxLevels::maxSize),
    spare("spareInt1"),
    spare("spareInt2"),
    spare("spareInt3"),
    spare("spareInt4"),
    spare("spareInt5"),
    spare("spareInt6"),
    spare("spareInt7"),
    spare("spareInt8"),
    spare("spareInt9"),
    spare("spareInt10"),
    spare("spareDouble1"),
    spare("spareDouble2"),
    spare("spareDouble3"),
    spare("spareDouble4"),
    spare("spareDouble5"),
    spare("spareDouble6"),
    spare("spareDouble7"),
    spare("spareDouble8"),
    spare("spareDouble9"),
    spare("spareDouble10"),
}};

// Checked while compiling, so that a field added, moved or renamed in only one of the tables stops
// the build. A range left out is caught too: the array fills up with entries whose name is empty,
// which match no member.
constexpr bool inRecordOrder() {
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        if (ranges[index].name != gameStateMembers[index].name) {
            return false;
        }
    }
    return true;
}
static_assert(inRecordOrder(), "one range per field of the record, in record order");

std::string text(double value) {
    // Ten significant digits keep the text short: the longest finite result, such as
    // -1.797693135e+308, is 17 characters and fits the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// The highest value of a range at the time stamp now, held to what the field's type can carry.
template <typename Value> double highestOf(const Range& range, std::int32_t now) {
    // The sum is made in double, so it cannot overflow. With now at 1700000000, a boost may end at
    // 1700604800 at the latest, one week on. The type's own limit then applies: a count with no
    // practical limit stops at 2147483647 in an Int32 field.
    const double highest = range.afterNow ? now + range.highest : range.highest;
    return std::min(highest, static_cast<double>(std::numeric_limits<Value>::max()));
}

template <typename Value>
void bringIntoRange(Value& value, const Range& range, std::int32_t now, const std::string& field,
                    std::vector<SaveFieldRanges::Correction>& corrections) {
    const double held = static_cast<double>(value);
    const double highest = highestOf<Value>(range, now);
    // Both comparisons are false for a value that is not a number, so it falls through to the
    // correction along with those out of range.
    if (held >= range.lowest && held <= highest) {
        return;
    }
    // Clamping would hand a value that is not a number straight back, so it takes the fallback
    // instead. For globalMultiplier, 0.5 is raised to 1, infinity drops to the largest float, and
    // not-a-number becomes 1. The clamp needs lowest to be no higher than highest, which for a
    // time stamp means that now plus its lead must not be negative.
    const double sound = std::isnan(held) ? range.fallback : std::clamp(held, range.lowest, highest);
    // The highest value was held to what this type can carry, so the conversion back cannot go out
    // of its range.
    value = static_cast<Value>(sound);
    corrections.push_back({field, held, sound, range.lowest, highest});
}

} // namespace

std::string SaveFieldRanges::Correction::problem() const {
    const std::string what = std::isnan(held) ? " is not a number" : " is " + text(held);
    return field + what + " (it must be from " + text(lowest) + " to " + text(highest) + ")";
}

std::string SaveFieldRanges::Correction::change() const {
    return "The save held an unsound " + field + " (" + text(held) + "); it is set to " + text(sound);
}

// The record is taken by value: the corrections land in the copy and the caller's record stays as
// it was.
std::vector<SaveFieldRanges::Correction> SaveFieldRanges::problems(GameState record, std::int32_t now) {
    return makeSound(record, now);
}

std::vector<SaveFieldRanges::Correction> SaveFieldRanges::makeSound(GameState& record, std::int32_t now) {
    std::vector<Correction> corrections;
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        const Range& range = ranges[index];
        if (range.anyValue) {
            continue;
        }
        const std::string name(range.name);
        // The lambda is compiled once for each member type, so the array and the single values
        // take different branches without a test at run time.
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, GameStateMember::Levels>) {
                    for (std::size_t slot = 0; slot < value.size(); ++slot) {
                        // Each slot is corrected and reported by itself, under a name such as
                        // ballLevel[3]; one bad level leaves the others alone.
                        bringIntoRange(value[slot], range, now, name + "[" + std::to_string(slot) + "]", corrections);
                    }
                } else {
                    bringIntoRange(value, range, now, name, corrections);
                }
            },
            gameStateMembers[index].field);
    }
    // Empty when nothing had to change, which SaveData::install takes to mean that no copy of the
    // file is needed.
    return corrections;
}
