/*
 * Turns a save stream into a GameState, or into an error text when something in it departs from
 * the expected form. NrbfReader::read makes a new StreamParser for each call; parse reads the
 * header, then takes one record after another until the end record, collecting ids, member values
 * and levels in its fields. The record and a separate levels array may come in either order, so
 * the checks that tie them together wait for finish. Problems are thrown as StreamError, here or
 * in ByteReader, and read turns them into a result.
 */
#include "persistence/NrbfReader.h"

#include "persistence/ByteReader.h"
#include "persistence/GameStateMembers.h"
#include "persistence/Nrbf.h"
#include "persistence/StreamError.h"

#include <bit>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Nrbf::RecordType;
using Levels = GameStateMember::Levels;
constexpr std::size_t memberCount = gameStateMembers.size();

[[noreturn]] void reject(const std::string& what) { throw StreamError(what); }

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The index of the member called name, looking first where the save order puts it; -1 if none.
int memberIndex(std::string_view name, std::size_t position) {
    // Members in save order are found at once; the scan below runs only for a stream with another
    // order or an unknown name.
    if (position < memberCount && gameStateMembers[position].name == name) {
        return static_cast<int>(position);
    }
    for (std::size_t index = 0; index < memberCount; ++index) {
        if (gameStateMembers[index].name == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

class StreamParser {
public:
    explicit StreamParser(std::span<const std::uint8_t> stream) : in(stream) {}

    GameState parse() {
        readHeader();
        for (;;) {
            // Taken before the type byte is consumed, so the error below points at the start of
            // the record.
            const std::size_t offset = in.offset();
            const auto type = static_cast<RecordType>(in.byte());
            switch (type) {
            case RecordType::BinaryLibrary:
                readLibrary();
                break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ClassWithMembers:
                readRecord(type == RecordType::ClassWithMembersAndTypes);
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::BinaryArray:
                readLevelsArray(type);
                break;
            // The only normal way out of the loop; a stream that stops without this record runs
            // into ByteReader's end check.
            case RecordType::MessageEnd:
                return finish();
            default:
                reject("Unexpected record type " + std::to_string(static_cast<int>(type)) + " at offset " +
                       std::to_string(offset));
            }
        }
    }

private:
    void readHeader() {
        if (in.byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            reject("The data does not start with a stream header");
        }
        // Kept for finish, which compares it with the id of the record.
        rootId = in.int32();
        in.int32(); // header id: names no object of this record
        const std::int32_t major = in.int32();
        const std::int32_t minor = in.int32();
        if (major != Nrbf::majorVersion || minor != Nrbf::minorVersion) {
            reject("Unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        }
    }

    void readLibrary() {
        const std::int32_t id = in.int32();
        const std::string_view name = in.string();
        if (id <= 0) {
            reject("Library id " + std::to_string(id) + " is not positive");
        }
        // emplace leaves an existing entry alone and reports false, which reveals a repeated id.
        if (!libraries.emplace(id, name).second) {
            reject("Library id " + std::to_string(id) + " is declared twice");
        }
    }

    // Reads the parts in stream order: object id, class name, member count, names, types if this
    // form carries them, library id, and last the values in the order of the names.
    void readRecord(bool typedMembers) {
        if (recordId) {
            reject("The stream holds more than one record");
        }
        recordId = objectId();
        if (in.string() != Nrbf::className) {
            reject("The stream's record is not a " + std::string(Nrbf::className));
        }
        const std::int32_t count = in.int32();
        if (count != static_cast<std::int32_t>(memberCount)) {
            reject("The record has " + std::to_string(count) + " members, not " + std::to_string(memberCount));
        }
        const std::array<const GameStateMember*, memberCount> order = readMemberNames();
        if (typedMembers) {
            readMemberTypes(order);
        }
        readLibraryReference();
        for (const GameStateMember* member : order) {
            readMemberValue(*member, typedMembers);
        }
    }

    // Maps each stream position to its table entry. When 61 names have been read, none unknown and
    // none repeated, every member is present exactly once, so no check for a missing one is
    // needed.
    std::array<const GameStateMember*, memberCount> readMemberNames() {
        std::array<const GameStateMember*, memberCount> order{};
        std::array<bool, memberCount> seen{};
        for (std::size_t position = 0; position < memberCount; ++position) {
            const int index = memberIndex(in.string(), position);
            if (index < 0) {
                reject("Member " + std::to_string(position) + " has a name the record does not have");
            }
            if (seen[static_cast<std::size_t>(index)]) {
                reject("Member " + quoted(gameStateMembers[static_cast<std::size_t>(index)].name) +
                       " appears twice");
            }
            seen[static_cast<std::size_t>(index)] = true;
            order[position] = &gameStateMembers[static_cast<std::size_t>(index)];
        }
        return order;
    }

    // The stream gives the kind bytes of all members first and their primitive types after that,
    // hence two passes. A double member has 0 in the first run and 6 in the second, the levels
    // array 7 and then 8.
    void readMemberTypes(const std::array<const GameStateMember*, memberCount>& order) {
        for (const GameStateMember* member : order) {
            if (in.byte() != static_cast<std::uint8_t>(member->binaryType())) {
                reject("Member " + quoted(member->name) + " has another kind of type");
            }
        }
        for (const GameStateMember* member : order) {
            expectPrimitiveType(*member);
        }
    }

    void expectPrimitiveType(const GameStateMember& member) {
        if (in.byte() != static_cast<std::uint8_t>(member.primitiveType())) {
            reject("Member " + quoted(member.name) + " has another type");
        }
    }

    void readLibraryReference() {
        const std::int32_t id = in.int32();
        const auto library = libraries.find(id);
        if (library == libraries.end()) {
            reject("The record names library id " + std::to_string(id) + ", which is not declared before it");
        }
        if (library->second != Nrbf::libraryName) {
            reject("The record belongs to another library");
        }
    }

    void readMemberValue(const GameStateMember& member, bool typedMembers) {
        // Without types up front, each primitive value comes in a record of its own with a type
        // byte before it. The levels array skips this step, since its own record states its
        // element type.
        if (!typedMembers && !member.isLevels()) {
            if (nextRecordType() != RecordType::MemberPrimitiveTyped) {
                reject("Member " + quoted(member.name) + " is not a primitive value");
            }
            expectPrimitiveType(member);
        }
        // The type of state.*field picks the readValue overload, and with it how many bytes are
        // consumed.
        std::visit([&](auto field) { readValue(state.*field, member); }, member.field);
    }

    // The next record's type, after any library declarations in front of it.
    RecordType nextRecordType() {
        for (;;) {
            const auto type = static_cast<RecordType>(in.byte());
            if (type != RecordType::BinaryLibrary) {
                return type;
            }
            readLibrary();
        }
    }

    void readValue(bool& value, const GameStateMember& member) {
        const std::uint8_t byte = in.byte();
        if (byte > 1) {
            reject("Member " + quoted(member.name) + " is a Boolean other than 0 or 1");
        }
        value = byte == 1;
    }
    void readValue(std::int32_t& value, const GameStateMember&) { value = in.int32(); }
    void readValue(float& value, const GameStateMember&) { value = std::bit_cast<float>(in.bits32()); }
    void readValue(double& value, const GameStateMember&) { value = std::bit_cast<double>(in.bits64()); }
    // Leaves the state's array alone: a reference may name an array that comes later, so the
    // values gather in levels and finish copies them over.
    void readValue(Levels&, const GameStateMember& member) {
        const RecordType type = nextRecordType();
        if (type == RecordType::MemberReference) {
            levelsReference = in.int32();
            if (*levelsReference <= 0) {
                reject("Member " + quoted(member.name) + " refers to a non-positive object id");
            }
            return;
        }
        if (type == RecordType::ArraySinglePrimitive || type == RecordType::BinaryArray) {
            readLevelsArray(type);
            // The array itself stands in the member's place, so finish has no reference to match.
            levelsInline = true;
            return;
        }
        reject("Member " + quoted(member.name) + (type == RecordType::ObjectNull ? " is null" : " is not an array"));
    }

    void readLevelsArray(RecordType type) {
        if (levelsId) {
            reject("The stream holds more than one array");
        }
        // A set id also marks the array as read, both for the check above and for finish.
        levelsId = objectId();
        if (type == RecordType::BinaryArray) {
            readBinaryArrayShape();
        } else {
            expectLevelCount(in.int32());
        }
        if (in.byte() != static_cast<std::uint8_t>(Nrbf::PrimitiveType::Int32)) {
            reject("The levels array's elements are not Int32");
        }
        // The length has been checked by now, so this reads exactly the elements the stream
        // declared.
        for (std::int32_t& level : levels) {
            level = in.int32();
        }
    }

    // Consumes everything up to the element type byte, which readLevelsArray reads for both array
    // forms.
    void readBinaryArrayShape() {
        const std::uint8_t shape = in.byte();
        const std::int32_t rank = in.int32();
        if (shape != Nrbf::singleArrayShape || rank != 1) {
            reject("The levels array is not a one-dimensional array from index 0");
        }
        expectLevelCount(in.int32());
        if (in.byte() != static_cast<std::uint8_t>(Nrbf::BinaryType::Primitive)) {
            reject("The levels array's elements are not primitive values");
        }
    }

    static void expectLevelCount(std::int32_t length) {
        if (length != GameState::ballSlotCount) {
            reject("The levels array has " + std::to_string(length) + " elements, not " +
                   std::to_string(GameState::ballSlotCount));
        }
    }

    std::int32_t objectId() {
        const std::int32_t id = in.int32();
        if (id == 0) {
            // The id's four bytes are already consumed, so 4 is taken off to point at its start.
            reject("Object id 0 at offset " + std::to_string(in.offset() - 4));
        }
        return id;
    }

    GameState finish() {
        if (!in.atEnd()) {
            reject("Data follows the end of the stream at offset " + std::to_string(in.offset()));
        }
        // Also catches a stream with no record at all, and so must come before recordId is
        // dereferenced below.
        if (!recordId || *recordId != rootId) {
            reject("The stream's root object is not a " + std::string(Nrbf::className) + " record");
        }
        if (!levelsId) {
            reject("The stream holds no levels array");
        }
        if (*levelsId == *recordId) {
            reject("The record and the levels array share the object id " + std::to_string(*levelsId));
        }
        // Compares two optionals: a reference to 2 passes only if the array read has id 2.
        if (!levelsInline && levelsReference != levelsId) {
            reject("The levels member refers to an object the stream does not hold");
        }
        state.ballLevel = levels;
        return state;
    }

    ByteReader in;
    // Every member comes from the stream, so reading one needs no clock (and may run on any thread).
    GameState state{0};
    std::int32_t rootId = 0;
    // The names are views into the stream, which must stay alive while the parser is in use.
    std::map<std::int32_t, std::string_view> libraries;
    std::optional<std::int32_t> recordId;
    std::optional<std::int32_t> levelsId;
    std::optional<std::int32_t> levelsReference;
    bool levelsInline = false;
    Levels levels{};
};

} // namespace

LoadResult NrbfReader::read(std::span<const std::uint8_t> stream) {
    try {
        return {StreamParser(stream).parse(), {}};
    } catch (const StreamError& error) {
        return {std::nullopt, error.what()};
    }
}
