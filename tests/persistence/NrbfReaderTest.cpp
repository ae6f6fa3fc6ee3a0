/*
 * Checks which byte streams the reader accepts as a saved game record. Accepted streams come from
 * the game's writer or from ConformingStream with its layout changed, and have to give back each
 * value bit for bit. Rejected ones carry a fault or are cut short, and have to yield no record.
 * The layout tables pair a name for the failure message with a function that changes a default
 * stream.
 */
#include "ConformingStream.h"
#include "GameStateSamples.h"

#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

struct Layout {
    const char* name;
    std::function<void(ConformingStream&)> change;
};

// Starts from a default stream for each case, so no change leaks into the next one.
ConformingStream with(const Layout& layout) {
    ConformingStream stream;
    layout.change(stream);
    return stream;
}

// Positions in the save order, which key the override maps; they stay the same when order is
// rearranged.
constexpr std::size_t levelsIndex = 34;
constexpr std::size_t bankIndex = 23;

} // namespace

TEST(NrbfReader, ReadsBackEveryValueTheWriterWrites) {
    for (int variant = 0; variant < 8; ++variant) {
        const GameState state = GameStateSamples::unusual(variant);
        const LoadResult read = NrbfReader::read(NrbfWriter::write(state));
        // The record is dereferenced on the next line, so a failed read has to end the test here.
        ASSERT_TRUE(read.gameState) << read.error;
        EXPECT_EQ(GameStateSamples::firstDifference(state, *read.gameState), "") << "variant " << variant;
    }
}

TEST(NrbfReader, ReadsOtherConformingLayoutsOfTheRecord) {
    const Layout layouts[] = {
        {"members in reverse order", [](auto& s) { std::reverse(s.order.begin(), s.order.end()); }},
        {"members shuffled",
         [](auto& s) { std::shuffle(s.order.begin(), s.order.end(), std::mt19937(7)); }},
        {"other ids",
         [](auto& s) {
             // The root id names the record, so the two change together; changing only the root id
             // is a case of the rejection test below.
             s.rootId = s.recordId = 7;
             s.libraryId = 9;
             s.levelsId = 42;
         }},
        {"unreferenced negative record id", [](auto& s) { s.rootId = s.recordId = -5; }},
        {"another header id", [](auto& s) { s.headerId = 0; }},
        {"types with each value", [](auto& s) { s.typesInRecord = false; }},
        {"levels before the record", [](auto& s) { s.levelsPlace = ConformingStream::LevelsPlace::BeforeRecord; }},
        {"levels inline", [](auto& s) { s.levelsPlace = ConformingStream::LevelsPlace::Inline; }},
        {"levels as a general array", [](auto& s) { s.levelsAsBinaryArray = true; }},
        {"inline general array, typed values",
         [](auto& s) {
             s.levelsAsBinaryArray = true;
             s.levelsPlace = ConformingStream::LevelsPlace::Inline;
             s.typesInRecord = false;
         }},
        {"other libraries declared", [](auto& s) { s.extraLibraries = true; }},
    };
    // Variant 0 gives the int32 members distinct values, so a reader that assigned members by
    // position instead of by name would be caught in the reordered layouts.
    const GameState state = GameStateSamples::unusual(0);
    for (const Layout& layout : layouts) {
        const LoadResult read = NrbfReader::read(with(layout).build(state));
        ASSERT_TRUE(read.gameState) << layout.name << ": " << read.error;
        EXPECT_EQ(GameStateSamples::firstDifference(state, *read.gameState), "") << layout.name;
    }
}

TEST(NrbfReader, RejectsEveryStreamThatIsNotThisRecord) {
    // Several cases keep the rest of the stream consistent so that one rule is tested: naming a
    // member twice leaves the count at 61, and a levelsId of -3 also changes the reference,
    // because levelsReference is unset. A root id of 3 points at the levels array, whose default
    // id that is.
    const Layout layouts[] = {
        {"another class", [](auto& s) { s.className = "GameStates"; }},
        {"another library", [](auto& s) { s.libraryName = "PelletworksGamf"; }},
        {"record names an undeclared library", [](auto& s) { s.recordLibraryId = 5; }},
        {"a member renamed", [](auto& s) { s.renamed[bankIndex] = "Bank"; }},
        {"a member named twice", [](auto& s) { s.renamed[1] = "savegameVersion"; }},
        {"a member missing", [](auto& s) { s.order.pop_back(); }},
        {"a member repeated", [](auto& s) { s.order.push_back(0); }},
        {"bank as a Single", [](auto& s) { s.primitiveTypes[bankIndex] = 11; }},
        {"bank as a typed Single", [](auto& s) {
             // The type now stands with the value instead of in the class record, so this reaches
             // the other place where a wrong type can appear.
             s.typesInRecord = false;
             s.primitiveTypes[bankIndex] = 11;
         }},
        {"bank as an object", [](auto& s) { s.binaryTypes[bankIndex] = 2; }},
        {"levels as a primitive", [](auto& s) { s.binaryTypes[levelsIndex] = 0; }},
        {"levels of Int64", [](auto& s) { s.primitiveTypes[levelsIndex] = 9; }},
        {"12 levels", [](auto& s) { s.levelCount = 12; }},
        {"14 levels", [](auto& s) { s.levelCount = 14; }},
        {"14 levels in a general array", [](auto& s) {
             s.levelCount = 14;
             s.levelsAsBinaryArray = true;
         }},
        {"level elements of Int64", [](auto& s) { s.levelElementType = 9; }},
        {"levels null", [](auto& s) { s.levelsNull = true; }},
        {"levels reference dangling", [](auto& s) { s.levelsReference = 4; }},
        {"levels reference non-positive", [](auto& s) { s.levelsId = -3; }},
        {"levels sharing the record's id", [](auto& s) { s.levelsId = 1; }},
        {"record without an id", [](auto& s) { s.rootId = s.recordId = 0; }},
        {"root is another object", [](auto& s) { s.rootId = 3; }},
        {"a Boolean of 2", [](auto& s) { s.noAdsByte = 2; }},
        {"stream version 2", [](auto& s) { s.majorVersion = 2; }},
        {"a trailing byte", [](auto& s) { s.trailing = {0x00}; }},
        {"a second levels array",
         [](auto& s) {
             s.beforeEnd = {0x0F, 0x05, 0, 0, 0, 0x0D, 0, 0, 0, 0x08};
             // Ten bytes of header and 52 of zero elements, 13 times 4, make up 62 bytes, the size
             // of a levels array record.
             s.beforeEnd.resize(s.beforeEnd.size() + 52);
         }},
        {"a string object", [](auto& s) { s.beforeEnd = {0x06, 0x04, 0, 0, 0, 0x01, 'x'}; }},
        {"a second record",
         [](auto& s) {
             const std::vector<std::uint8_t> other = ConformingStream{}.build(GameState{});
             // Skips the 17-byte header and the 21-byte library record, then takes the 1029-byte
             // class description and its 326 bytes of values. The copy keeps the default record id
             // 1, which the first record already uses.
             s.beforeEnd.assign(other.begin() + 38, other.begin() + 38 + 1029 + 326);
         }},
    };
    const GameState state = GameStateSamples::unusual(1);
    for (const Layout& layout : layouts) {
        const LoadResult read = NrbfReader::read(with(layout).build(state));
        EXPECT_FALSE(read.gameState) << layout.name;
        EXPECT_FALSE(read.error.empty()) << layout.name;
    }
}

TEST(NrbfReader, RejectsTheStreamCutAtEveryLength) {
    const std::vector<std::uint8_t> stream = NrbfWriter::write(GameStateSamples::unusual(2));
    // Runs from the empty stream to one byte short; the full length is left out because it is
    // valid.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        const LoadResult read = NrbfReader::read({stream.data(), length});
        EXPECT_FALSE(read.gameState) << "cut at " << length;
    }
}
