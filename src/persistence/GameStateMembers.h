/*
 * Ties GameState fields to their names in the save stream through one constexpr table, so that
 * stream code can loop over the members. An entry pairs a name with a pointer to member, and the
 * variant alternative holding that pointer yields the type codes for the stream. The codes
 * therefore follow the declarations in GameState and are not written out a second time. The
 * strings belong to the stream: a C++ field can be renamed freely as long as its string stays the
 * same.
 */
#pragma once

#include "model/GameState.h"
#include "persistence/Nrbf.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

// The members of GameState in save order, each with its stream name and the field it maps to.
struct GameStateMember {
    using Levels = std::array<std::int32_t, GameState::ballSlotCount>;
    using Field = std::variant<bool GameState::*, std::int32_t GameState::*, float GameState::*,
                               double GameState::*, Levels GameState::*>;

    std::string_view name;
    Field field;

    constexpr bool isLevels() const { return std::holds_alternative<Levels GameState::*>(field); }
    // The primitive type of the value, or of each element for the levels array.
    constexpr Nrbf::PrimitiveType primitiveType() const {
        // Indexed by the position of the alternative in Field, so both lists must keep the same
        // order: a float field is alternative 2 and gives Single, the levels array is alternative
        // 4 and gives Int32 for its elements. A new alternative needs an entry here at the same
        // place.
        constexpr Nrbf::PrimitiveType byAlternative[] = {Nrbf::PrimitiveType::Boolean, Nrbf::PrimitiveType::Int32,
                                                         Nrbf::PrimitiveType::Single, Nrbf::PrimitiveType::Double,
                                                         Nrbf::PrimitiveType::Int32};
        return byAlternative[field.index()];
    }
    constexpr Nrbf::BinaryType binaryType() const {
        return isLevels() ? Nrbf::BinaryType::PrimitiveArray : Nrbf::BinaryType::Primitive;
    }
};

// The size is also the member count NrbfReader demands, so adding or removing an entry makes it
// reject streams saved with the old count. Changing a field's type in GameState changes its
// expected code and has the same effect. The size must be kept equal to the number of entries:
// with too few, the rest would be filled with empty names and null member pointers. Order matters
// less to the reader, which finds members by name and uses the position only as a first guess.
inline constexpr std::array<GameStateMember, 61> gameStateMembers{{
    {"savegameVersion", &GameState::savegameVersion},
    {"quadIncomeEndTimeStamp", &GameState::quadIncomeEndTimeStamp},
    {"octaIncomeEndTimeStamp", &GameState::octaIncomeEndTimeStamp},
    {"timeSinceLastAdDrop", &GameState::timeSinceLastAdDrop},
    {"timeSinceLastAdDouble", &GameState::timeSinceLastAdDouble},
    {"doubleIncomeEndTimeStamp", &GameState::doubleIncomeEndTimeStamp},
    {"globalMultiplier", &GameState::globalMultiplier},
    {"prestigeLevel", &GameState::prestigeLevel},
    {"ballsProducedLevel", &GameState::ballsProducedLevel},
    {"ballsCrushedLevel", &GameState::ballsCrushedLevel},
    {"ballsTappedLevel", &GameState::ballsTappedLevel},
    {"timeSpeedUpLevel", &GameState::timeSpeedUpLevel},
    {"gatherLevel", &GameState::gatherLevel},
    {"prestigeUnlockedLevel", &GameState::prestigeUnlockedLevel},
    {"minutesInAppLevel", &GameState::minutesInAppLevel},
    {"lifetimeMoneyLevel", &GameState::lifetimeMoneyLevel},
    {"ballsProduced", &GameState::ballsProduced},
    {"ballsCrushed", &GameState::ballsCrushed},
    {"ballsTapped", &GameState::ballsTapped},
    {"secondsSpeedUp", &GameState::secondsSpeedUp},
    {"gathers", &GameState::gathers},
    {"minutesInApp", &GameState::minutesInApp},
    {"minutesRetentionLV", &GameState::minutesRetentionLV},
    {"bank", &GameState::bank},
    {"lifetimeBank", &GameState::lifetimeBank},
    {"cash", &GameState::cash},
    {"gold", &GameState::gold},
    {"gravityLevel", &GameState::gravityLevel},
    {"periodLevel", &GameState::periodLevel},
    {"noAdsPurchased", &GameState::noAdsPurchased},
    {"elapsedTime", &GameState::elapsedTime},
    {"incomePerSecond", &GameState::incomePerSecond},
    {"lastTimeStamp", &GameState::lastTimeStamp},
    {"easterEggIndex", &GameState::easterEggIndex},
    {"ballLevel", &GameState::ballLevel},
    {"speedLevel_Hammer", &GameState::speedLevel_Hammer},
    {"heightLevel_Hammer", &GameState::heightLevel_Hammer},
    {"speedLevel_Grinder", &GameState::speedLevel_Grinder},
    {"teethSizeLevel_Grinder", &GameState::teethSizeLevel_Grinder},
    {"teethCountLevel_Grinder", &GameState::teethCountLevel_Grinder},
    {"sizeLevel_Grinder", &GameState::sizeLevel_Grinder},
    {"spareInt1", &GameState::spareInt1},
    {"spareInt2", &GameState::spareInt2},
    {"spareInt3", &GameState::spareInt3},
    {"spareInt4", &GameState::spareInt4},
    {"spareInt5", &GameState::spareInt5},
    {"spareInt6", &GameState::spareInt6},
    {"spareInt7", &GameState::spareInt7},
    {"spareInt8", &GameState::spareInt8},
    {"spareInt9", &GameState::spareInt9},
    {"spareInt10", &GameState::spareInt10},
    {"spareDouble1", &GameState::spareDouble1},
    {"spareDouble2", &GameState::spareDouble2},
    {"spareDouble3", &GameState::spareDouble3},
    {"spareDouble4", &GameState::spareDouble4},
    {"spareDouble5", &GameState::spareDouble5},
    {"spareDouble6", &GameState::spareDouble6},
    {"spareDouble7", &GameState::spareDouble7},
    {"spareDouble8", &GameState::spareDouble8},
    {"spareDouble9", &GameState::spareDouble9},
    {"spareDouble10", &GameState::spareDouble10},
}};
