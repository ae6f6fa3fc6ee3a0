#include "GameStateSamples.h"

#include "persistence/GameStateMembers.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t int32s[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                   -1, 0, 1, 13, 0x7F00FF00};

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

template <typename T, std::size_t N> T pick(const T (&values)[N], std::size_t index) { return values[index % N]; }

} // namespace

GameState GameStateSamples::unusual(int variant) {
    GameState state;
    for (std::size_t index = 0; index < gameStateMembers.size(); ++index) {
        const std::size_t slot = index + static_cast<std::size_t>(variant);
        std::visit(
            [&](auto field) {
                auto& value = state.*field;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    value = (slot % 2) == 1;
                } else if constexpr (std::is_same_v<Value, std::int32_t>) {
                    const std::int32_t extreme = pick(int32s, slot);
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

std::string GameStateSamples::firstDifference(const GameState& expected, const GameState& actual) {
    for (const GameStateMember& member : gameStateMembers) {
        const bool same = std::visit(
            [&](auto field) { return std::memcmp(&(expected.*field), &(actual.*field), sizeof(expected.*field)) == 0; },
            member.field);
        if (!same) {
            return std::string(member.name);
        }
    }
    return {};
}
