/*
 * Writes a game state as a byte stream in the record layout of .NET's binary serialization, with
 * switches to vary single parts of it. build() emits a header, a library record, the class record
 * with names and types, the values and an end mark, using Bytes for the raw encoding. The type
 * letters here, names() and gameStateMembers are matched by member index, so a change to one must
 * be made at the same place in all three.
 */
#include "ConformingStream.h"

#include "persistence/GameStateMembers.h"

#include <bit>
#include <numeric>

namespace {

// i: Int32, f: Single, d: Double, b: Boolean, a: array of Int32; in save order.
constexpr char memberTypes[] = "iiiiii" "f" "iiiiiiiii" "dddddd" "i" "dddd" "ii" "b" "f" "d" "ii" "a"
                                "iiiiii" "iiiiiiiiii" "dddddddddd";
// The array ends in a terminating zero that is not a member, hence the minus one. 61 is also the
// length of saveOrder() and names().
static_assert(sizeof memberTypes - 1 == 61);

// The default covers both 'i' and 'a', as the array's elements are Int32 too.
constexpr std::uint8_t primitiveCode(char type) {
    switch (type) {
    case 'f':
        return 11;
    case 'd':
        return 6;
    case 'b':
        return 1;
    default:
        return 8;
    }
}

class Bytes {
public:
    std::vector<std::uint8_t> out;

    void byte(std::uint8_t value) { out.push_back(value); }
    void int32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    // Lowest byte first: 1000, which is 0x3E8, goes out in four bytes as E8 03 00 00. The size
    // must not pass 8, since shifting a 64-bit value by 64 is undefined.
    void little(std::uint64_t value, int size) {
        for (int index = 0; index < size; ++index) {
            byte(static_cast<std::uint8_t>(value >> (8 * index)));
        }
    }
    // The length in bytes goes first, seven bits at a time from the low end, with the high bit set
    // while more follow. A length of 300 gives AC 02: 300 | 0x80 cut to a byte, then 300 >> 7. An
    // empty text is a single zero.
    void string(const std::string& text) {
        std::size_t length = text.size();
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        out.insert(out.end(), text.begin(), text.end());
    }
    void library(std::int32_t id, const std::string& name) {
        byte(12);
        int32(id);
        string(name);
    }
};

// Returns the value in the low bits of 64, so that little() can write every scalar type alike,
// with the width taken from sizeOf(). The visit picks the branch by the type of the member pointer
// in the table.
std::uint64_t bitsOf(const GameState& state, std::size_t index) {
    return std::visit(
        [&](auto field) -> std::uint64_t {
            const auto& value = state.*field;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                return value ? 1 : 0;
            } else if constexpr (std::is_same_v<Value, std::int32_t>) {
                // Goes through the unsigned type so that a negative number is not sign-extended
                // into the upper half: -1 becomes 0x00000000FFFFFFFF.
                return static_cast<std::uint32_t>(value);
            } else if constexpr (std::is_same_v<Value, float>) {
                return std::bit_cast<std::uint32_t>(value);
            } else if constexpr (std::is_same_v<Value, double>) {
                return std::bit_cast<std::uint64_t>(value);
            } else {
                // Stands for the level array, whose values build() writes itself without asking
                // here.
                return 0;
            }
        },
        gameStateMembers[index].field);
}

int sizeOf(char type) { return type == 'd' ? 8 : type == 'b' ? 1 : 4; }

} // namespace

// Gives the indexes 0 to 60 in the normal order. build() writes the members its own order lists,
// and takes the record's member count from that list's size.
std::vector<std::size_t> ConformingStream::saveOrder() {
    std::vector<std::size_t> order(61);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

const std::vector<std::string>& ConformingStream::names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list = {"savegameVersion",
                                         "quadIncomeEndTimeStamp",
                                         "octaIncomeEndTimeStamp",
                                         "timeSinceLastAdDrop",
                                         "timeSinceLastAdDouble",
                                         "doubleIncomeEndTimeStamp",
                                         "globalMultiplier",
                                         "prestigeLevel",
                                         "ballsProducedLevel",
                                         "ballsCrushedLevel",
                                         "ballsTappedLevel",
                                         "timeSpeedUpLevel",
                                         "gatherLevel",
                                         "prestigeUnlockedLevel",
                                         "minutesInAppLevel",
                                         "lifetimeMoneyLevel",
                                         "ballsProduced",
                                         "ballsCrushed",
                                         "ballsTapped",
                                         "secondsSpeedUp",
                                         "gathers",
                                         "minutesInApp",
                                         "minutesRetentionLV",
                                         "bank",
                                         "lifetimeBank",
                                         "cash",
                                         "gold",
                                         "gravityLevel",
                                         "periodLevel",
                                         "noAdsPurchased",
                                         "elapsedTime",
                                         "incomePerSecond",
                                         "lastTimeStamp",
                                         "easterEggIndex",
                                         "ballLevel",
                                         "speedLevel_Hammer",
                                         "heightLevel_Hammer",
                                         "speedLevel_Grinder",
                                         "teethSizeLevel_Grinder",
                                         "teethCountLevel_Grinder",
                                         "sizeLevel_Grinder"};
        // Together with the loop below this adds twenty names, matching the last ten 'i' and ten
        // 'd' of the type letters.
        for (int spare = 1; spare <= 10; ++spare) {
            list.push_back("spareInt" + std::to_string(spare));
        }
        for (int spare = 1; spare <= 10; ++spare) {
            list.push_back("spareDouble" + std::to_string(spare));
        }
        return list;
    }();
    return all;
}

std::vector<std::uint8_t> ConformingStream::build(const GameState& state) const {
    Bytes bytes;
    // One lambda for the array, because it can stand before the record, inside it or after it; in
    // the outer places the record refers to it by id.
    auto writeLevels = [&] {
        if (levelsAsBinaryArray) {
            bytes.byte(7);
            bytes.int32(levelsId);
            bytes.byte(0);
            bytes.int32(1);
            bytes.int32(levelCount);
            bytes.byte(0);
        } else {
            bytes.byte(15);
            bytes.int32(levelsId);
            bytes.int32(levelCount);
        }
        bytes.byte(levelElementType);
        for (int index = 0; index < levelCount; ++index) {
            // The remainder lets levelCount go past 13: index 14 writes level 1 again.
            bytes.int32(state.ballLevel[static_cast<std::size_t>(index % 13)]);
        }
    };
    // Looks up a replacement by member index, not by position in the stream, so it stays with its
    // member when the order changes.
    auto override = [](const auto& table, std::size_t index, auto fallback) {
        const auto found = table.find(index);
        return found == table.end() ? fallback : found->second;
    };

    bytes.byte(0);
    bytes.int32(rootId);
    bytes.int32(headerId);
    bytes.int32(majorVersion);
    bytes.int32(0);
    if (extraLibraries) {
        bytes.library(libraryId + 100, "Some.Other.Library");
    }
    bytes.library(libraryId, libraryName);
    if (levelsPlace == LevelsPlace::BeforeRecord) {
        writeLevels();
    }
    // With types in the record, two tables of codes follow the names; without them each scalar
    // value below carries its own code.
    bytes.byte(typesInRecord ? 5 : 3);
    bytes.int32(recordId);
    bytes.string(className);
    bytes.int32(static_cast<std::int32_t>(order.size()));
    for (const std::size_t index : order) {
        bytes.string(override(renamed, index, names()[index]));
    }
    if (typesInRecord) {
        for (const std::size_t index : order) {
            bytes.byte(override(binaryTypes, index, static_cast<std::uint8_t>(memberTypes[index] == 'a' ? 7 : 0)));
        }
        for (const std::size_t index : order) {
            bytes.byte(override(primitiveTypes, index, primitiveCode(memberTypes[index])));
        }
    }
    bytes.int32(recordLibraryId.value_or(libraryId));
    for (const std::size_t index : order) {
        const char type = memberTypes[index];
        if (type == 'a') {
            if (extraLibraries) {
                bytes.library(libraryId + 101, "Yet.Another.Library");
            }
            // Null is tested first, so it takes the place of an inline array. An array placed
            // before or after the record is still written, but the member does not refer to it.
            if (levelsNull) {
                bytes.byte(10);
            } else if (levelsPlace == LevelsPlace::Inline) {
                writeLevels();
            } else {
                bytes.byte(9);
                bytes.int32(levelsReference.value_or(levelsId));
            }
            continue;
        }
        if (!typesInRecord) {
            bytes.byte(8);
            bytes.byte(override(primitiveTypes, index, primitiveCode(type)));
        }
        // A set noAdsByte goes out raw, which allows values other than the 0 and 1 that bitsOf()
        // gives.
        if (type == 'b' && noAdsByte) {
            bytes.byte(*noAdsByte);
        } else {
            bytes.little(bitsOf(state, index), sizeOf(type));
        }
    }
    if (levelsPlace == LevelsPlace::AfterRecord) {
        writeLevels();
    }
    // These bytes still stand before the end mark, while trailing comes after it.
    bytes.out.insert(bytes.out.end(), beforeEnd.begin(), beforeEnd.end());
    bytes.byte(11);
    bytes.out.insert(bytes.out.end(), trailing.begin(), trailing.end());
    return bytes.out;
}
