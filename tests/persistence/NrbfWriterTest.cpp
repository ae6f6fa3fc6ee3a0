/*
 * Pins down the bytes the writer produces: first against literal bytes and record offsets, then in
 * full against ConformingStream, which builds the same layout independently. A last test checks
 * the member table that lists the fields and their names against both the struct and that
 * builder's name list.
 */
#include "ConformingStream.h"
#include "GameStateSamples.h"

#include "persistence/GameStateMembers.h"
#include "persistence/NrbfWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NrbfWriter, DefaultRecordHasTheFixedLayout) {
    GameState state;
    state.savegameVersion = 1;
    const std::vector<std::uint8_t> stream = NrbfWriter::write(state);

    // The sum of the record sizes listed below: 17 + 21 + 1029 + 326 + 62 + 1. A mismatch ends the
    // test, since later lines index up to byte 1455.
    ASSERT_EQ(stream.size(), 1456u);
    std::vector<std::uint8_t> prefix = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x0F};
    const std::string library = "PelletworksGame";
    prefix.insert(prefix.end(), library.begin(), library.end());
    for (const std::uint8_t byte : {0x05, 0x01, 0x00, 0x00, 0x00, 0x09}) {
        prefix.push_back(byte);
    }
    const std::string className = "GameState";
    prefix.insert(prefix.end(), className.begin(), className.end());
    EXPECT_EQ(std::vector<std::uint8_t>(stream.begin(), stream.begin() + static_cast<long>(prefix.size())), prefix);

    // Record boundaries: header 17, library 21, class 1029, values 326, array 62, end 1.
    EXPECT_EQ(stream[17], 0x0C);
    EXPECT_EQ(stream[38], 0x05);
    EXPECT_EQ(stream[38 + 1029 + 326], 0x0F);
    EXPECT_EQ(stream[1455], 0x0B);
    EXPECT_EQ(stream, ConformingStream{}.build(state));
}

TEST(NrbfWriter, WritesEveryValueBitForBitInTheFixedLayout) {
    for (int variant = 0; variant < 8; ++variant) {
        const GameState state = GameStateSamples::unusual(variant);
        EXPECT_EQ(NrbfWriter::write(state), ConformingStream{}.build(state)) << "variant " << variant;
    }
}

TEST(GameStateMembers, ListTheRecordsFieldsInDeclarationOrderUnderTheirSaveNames) {
    GameState state;
    const auto* base = reinterpret_cast<const unsigned char*>(&state);
    // Starts below zero so that a first field at offset 0 passes. Strictly rising offsets rule out
    // both a swapped pair and a field listed twice.
    std::ptrdiff_t previous = -1;
    std::vector<std::string> names;
    for (const GameStateMember& member : gameStateMembers) {
        const std::ptrdiff_t offset = std::visit(
            [&](auto field) { return reinterpret_cast<const unsigned char*>(&(state.*field)) - base; }, member.field);
        EXPECT_GT(offset, previous) << member.name;
        previous = offset;
        names.emplace_back(member.name);
    }
    EXPECT_EQ(names, ConformingStream::names());
}
