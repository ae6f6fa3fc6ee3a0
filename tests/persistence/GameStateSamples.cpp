/*
 * Fills game records with test values and compares two records bit for bit. Both the filling and
 * the comparison walk gameStateMembers, whose entries pair a save name with a variant of member
 * pointers, so std::visit reaches each field with its real type. playable starts from the result
 * of unusual and overwrites fields with ordinary values. firstDifference goes through the same
 * table and names the first member that differs.
 */
#include "GameStateSamples.h"

#include "persistence/GameStateMembers.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t int32s[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                   -1, 0, 1, 13, 0x7F00FF00};

// Some of these survive only a bitwise comparison: -0.0f equals 0.0f under ==, and a NaN equals
// nothing. The two bit_cast values are NaNs with payload bits, the first quiet, the second
// negative and signalling.
const float floats[] = {-0.0f,
                        std::numeric_limits<float>::denorm_min(),
                        -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::infinity(),
                        std::bit_cast<float>(0x7FC12345u),
                        std::bit_cast<float>(0xFF812345u),
                        std::numeric_limits<float>::max(),
                        1.5f};

const double doubles[] = {-0.0,
                          std::numeric_limits<double>::denorm_min(),
                          -std::numeric_limits<double>::denorm_min() * 3,
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::infinity(),
                          std::bit_cast<double>(0x7FF8000000ABCDEFull),
                          std::bit_cast<double>(0xFFF0000000000001ull),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          200.25};

// Wraps around the end, so any slot is a valid index: slot 9 of the seven int32 values gives entry
// 2, which is -1.
template <typename T, std::size_t N> T pick(const T (&values)[N], std::size_t index) { return values[index % N]; }

} // namespace

GameState GameStateSamples::unusual(int variant) {
    GameState state;
    for (std::size_t index = 0; index < gameStateMembers.size(); ++index) {
        // Raising variant by one moves each member one entry on in its list and flips each bool.
        const std::size_t slot = index + static_cast<std::size_t>(variant);
        std::visit(
            [&](auto field) {
                auto& value = state.*field;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    value = (slot % 2) == 1;
                } else if constexpr (std::is_same_v<Value, std::int32_t>) {
                    const std::int32_t extreme = pick(int32s, slot);
                    // Members seven places apart pick the same entry, so variant 0 mixes the index
                    // in above the low byte: indices 3 and 10 both pick 0 and become 0x300 and
                    // 0xA00. Other variants store the extremes exactly.
                    value = variant == 0 ? extreme ^ static_cast<std::int32_t>(index << 8) : extreme;
                } else if constexpr (std::is_same_v<Value, float>) {
                    value = pick(floats, slot);
                } else if constexpr (std::is_same_v<Value, double>) {
                    value = pick(doubles, slot);
                } else {
                    for (std::size_t level = 0; level < value.size(); ++level) {
                        value[level] = pick(int32s, slot + level) - static_cast<std::int32_t>(level);
                    }
                }
            },
            gameStateMembers[index].field);
    }
    return state;
}

GameState GameStateSamples::playable(int variant) {
    // Every field but the spare ones is set below.
    GameState state = unusual(variant);
    const std::int32_t v = variant;
    // Starts at 1, so the amounts scaled below are nonzero in variant 0 too, and reaches 8 in
    // variant 7.
    const double scale = variant + 1;
    state.savegameVersion = 1;
    state.quadIncomeEndTimeStamp = 1'699'000'100 + v;
    state.octaIncomeEndTimeStamp = 1'699'000'200 + v;
    state.timeSinceLastAdDrop = 1'699'000'300 + v;
    state.timeSinceLastAdDouble = 1'699'000'400 + v;
    state.doubleIncomeEndTimeStamp = 1'699'000'500 + v;
    state.globalMultiplier = 4.0f * static_cast<float>(scale);
    state.prestigeLevel = 2 + v;
    for (std::int32_t GameState::*level : {&GameState::ballsProducedLevel, &GameState::ballsCrushedLevel,
                                           &GameState::ballsTappedLevel, &GameState::timeSpeedUpLevel,
                                           &GameState::gatherLevel, &GameState::prestigeUnlockedLevel,
                                           &GameState::minutesInAppLevel, &GameState::lifetimeMoneyLevel}) {
        // Runs from 1 to 7 over the variants; variant 7 comes round to 1 again.
        state.*level = v % 7 + 1;
    }
    state.ballsProduced = 1500 * scale;
    state.ballsCrushed = 2500 * scale;
    state.ballsTapped = 35 * scale;
    state.secondsSpeedUp = 12.5 * scale;
    state.gathers = 9 * scale;
    state.minutesInApp = 61.25 * scale;
    state.minutesRetentionLV = v % 6 + 1;
    state.bank = 1.5e30 * scale;
    state.lifetimeBank = 2.5e40 * scale;
    state.cash = 3.5e20 * scale;
    state.gold = 70 * scale;
    state.gravityLevel = 2 + v;
    state.periodLevel = 20 - v;
    state.noAdsPurchased = variant % 2 == 1;
    state.elapsedTime = 0.5f * static_cast<float>(scale);
    state.incomePerSecond = 4.25e18 * scale;
    state.lastTimeStamp = 1'699'999'000 + v;
    state.easterEggIndex = 3 + v;
    for (std::size_t slot = 0; slot < state.ballLevel.size(); ++slot) {
        // Slots lie 769 apart and shift by the variant: slot 12 in variant 7 holds 12 * 769 + 7 =
        // 9235, still below the modulus.
        state.ballLevel[slot] = static_cast<std::int32_t>((slot * 769 + static_cast<std::size_t>(v)) % 10'000);
    }
    state.speedLevel_Hammer = 29 - v;
    state.heightLevel_Hammer = 2 + v;
    state.speedLevel_Grinder = 31 - v;
    state.teethSizeLevel_Grinder = 13 - v;
    state.teethCountLevel_Grinder = 2 + v;
    state.sizeLevel_Grinder = 21 - v;
    return state;
}

std::string GameStateSamples::firstDifference(const GameState& expected, const GameState& actual) {
    for (const GameStateMember& member : gameStateMembers) {
        // memcmp tells -0.0 from 0.0 and takes equal NaN patterns as the same; == would get both
        // wrong. For an array member, sizeof covers the whole array, so one differing level is
        // enough.
        const bool same = std::visit(
            [&](auto field) { return std::memcmp(&(expected.*field), &(actual.*field), sizeof(expected.*field)) == 0; },
            member.field);
        if (!same) {
            return std::string(member.name);
        }
    }
    return {};
}
