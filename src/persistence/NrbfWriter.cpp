/*
 * Turns a GameState into the bytes of a record stream, built front to back in one vector. ByteSink
 * puts numbers and strings into their byte form, and the write functions above NrbfWriter::write
 * call it in the order the format needs: header and library, then the record, then the levels
 * array. The record holds only a reference to that array, so both must carry the same id. The
 * member table drives names, types and values alike, so a change to it changes all of them
 * together.
 */
#include "persistence/NrbfWriter.h"

#include "persistence/GameStateMembers.h"
#include "persistence/Nrbf.h"

#include <bit>
#include <string_view>

namespace {

class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& out) : out(out) {}

    void byte(std::uint8_t value) { out.push_back(value); }
    template <typename Code> void code(Code value) { byte(static_cast<std::uint8_t>(value)); }
    void int32(std::int32_t value) { bits(static_cast<std::uint32_t>(value)); }

    // Lowest byte first, whatever the byte order of the machine: the 32-bit value 1456 (0x5B0)
    // goes out as B0 05 00 00. Unsigned types keep the shift well defined, so signed and floating
    // values are converted before they get here.
    template <typename Unsigned> void bits(Unsigned value) {
        for (std::size_t index = 0; index < sizeof value; ++index) {
            byte(static_cast<std::uint8_t>(value >> (8 * index)));
        }
    }

    // The length in bytes goes first, seven bits at a time from the low end, with the top bit set
    // while more follow. A length of 200 becomes C8 01; an empty text still writes one zero byte,
    // which is why the loop tests at its end.
    void string(std::string_view text) {
        std::size_t length = text.size();
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            byte(length != 0 ? (low | 0x80) : low);
        } while (length != 0);
        out.insert(out.end(), text.begin(), text.end());
    }

private:
    std::vector<std::uint8_t>& out;
};

void writeValue(ByteSink& sink, bool value) { sink.byte(value ? 1 : 0); }
void writeValue(ByteSink& sink, std::int32_t value) { sink.int32(value); }
void writeValue(ByteSink& sink, float value) { sink.bits(std::bit_cast<std::uint32_t>(value)); }
void writeValue(ByteSink& sink, double value) { sink.bits(std::bit_cast<std::uint64_t>(value)); }
// The values are ignored here: the record holds just the id, and writeLevels writes the array
// itself under the same id.
void writeValue(ByteSink& sink, const GameStateMember::Levels&) {
    sink.code(Nrbf::RecordType::MemberReference);
    sink.int32(NrbfWriter::levelsId);
}

void writeHeaderAndLibrary(ByteSink& sink) {
    sink.code(Nrbf::RecordType::SerializedStreamHeader);
    sink.int32(NrbfWriter::recordId);
    sink.int32(-1);
    sink.int32(Nrbf::majorVersion);
    sink.int32(Nrbf::minorVersion);
    sink.code(Nrbf::RecordType::BinaryLibrary);
    sink.int32(NrbfWriter::libraryId);
    sink.string(Nrbf::libraryName);
}

void writeRecord(ByteSink& sink, const GameState& state) {
    sink.code(Nrbf::RecordType::ClassWithMembersAndTypes);
    sink.int32(NrbfWriter::recordId);
    sink.string(Nrbf::className);
    sink.int32(static_cast<std::int32_t>(gameStateMembers.size()));
    for (const GameStateMember& member : gameStateMembers) {
        sink.string(member.name);
    }
    for (const GameStateMember& member : gameStateMembers) {
        sink.code(member.binaryType());
    }
    for (const GameStateMember& member : gameStateMembers) {
        sink.code(member.primitiveType());
    }
    sink.int32(NrbfWriter::libraryId);
    for (const GameStateMember& member : gameStateMembers) {
        // The values carry no names of their own, so they must follow in the same member order as
        // the names and types above.
        std::visit([&](auto field) { writeValue(sink, state.*field); }, member.field);
    }
}

void writeLevels(ByteSink& sink, const GameStateMember::Levels& levels) {
    sink.code(Nrbf::RecordType::ArraySinglePrimitive);
    sink.int32(NrbfWriter::levelsId);
    sink.int32(static_cast<std::int32_t>(levels.size()));
    sink.code(Nrbf::PrimitiveType::Int32);
    for (const std::int32_t level : levels) {
        sink.int32(level);
    }
}

} // namespace

std::vector<std::uint8_t> NrbfWriter::write(const GameState& state) {
    std::vector<std::uint8_t> stream;
    stream.reserve(1456);
    ByteSink sink(stream);
    writeHeaderAndLibrary(sink);
    writeRecord(sink, state);
    writeLevels(sink, state.ballLevel);
    sink.code(Nrbf::RecordType::MessageEnd);
    return stream;
}
