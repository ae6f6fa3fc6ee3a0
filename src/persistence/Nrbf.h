#pragma once

#include <cstdint>
#include <string_view>

// Record and type codes of the binary record stream the save file holds, and the names it carries.
namespace Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembers = 3,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };

// BinaryArray shape code of a one-dimensional array with lower bound 0.
constexpr std::uint8_t singleArrayShape = 0;

constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

// The name of the game's code library and of the record's class, as the stream carries them.
constexpr std::string_view libraryName = "PelletworksGame";
constexpr std::string_view className = "GameState";

} // namespace Nrbf
