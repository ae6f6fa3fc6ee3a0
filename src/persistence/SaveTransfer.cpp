/*
 * Turns the save file into one line of text and back. Both directions decode the bytes with
 * SaveData, but only as a check: what is encoded or installed is the same bytes that were read,
 * not a record written anew. An import checks the text completely before it touches the disk, then
 * deals with the current save, and writes the new one last.
 */
#include "persistence/SaveTransfer.h"

#include "model/Utilities.h"
#include "platform/cipher/Base64.h"
#include "persistence/SaveFieldRanges.h"
#include "platform/AtomicFile.h"

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // With the first kept character at 2 and the last at 5, the length is 5 - 2 + 1 = 4.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Why the record cannot be played, field by field; empty when it can.
std::string unsoundFields(const GameState& record) {
    std::string reasons;
    for (const SaveFieldRanges::Correction& unsound : SaveFieldRanges::problems(record, Utilities::timeSince1970())) {
        reasons += (reasons.empty() ? "" : "; ") + unsound.problem();
    }
    return reasons;
}

} // namespace

SaveTransfer::SaveTransfer(const std::filesystem::path& dataDirectory)
    : saveFile(dataDirectory / SaveData().saveGameFileName), backupFile(saveFile.string() + ".bak") {}

SaveTransfer::Exported SaveTransfer::exportSave() const {
    const AtomicFile::Contents contents = AtomicFile::read(saveFile, SaveData::maxFileBytes);
    if (contents.status == AtomicFile::Contents::Status::Missing) {
        return {{}, "there is no save file " + saveFile.string()};
    }
    if (contents.status != AtomicFile::Contents::Status::Read) {
        return {{}, contents.error};
    }
    const LoadResult loaded = saveData.decode(contents.bytes);
    if (!loaded.gameState) {
        return {{}, saveFile.string() + " is not a valid save (" + loaded.error + ")"};
    }
    return {std::string(header) + Base64::encode(contents.bytes) + "\n", {}};
}

std::string SaveTransfer::importSave(std::string_view text) const {
    const std::string_view line = trimmed(text);
    // The header ends in a space, so a line with nothing after it has lost that space to the
    // trimming and is refused here. A text shorter than the header just compares unequal.
    if (line.substr(0, header.size()) != header) {
        return "it does not start with \"" + std::string(trimmed(header)) + "\"";
    }
    const std::optional<std::vector<std::uint8_t>> bytes = Base64::decode(line.substr(header.size()));
    if (!bytes) {
        return "its save is not valid base64 text";
    }
    const LoadResult loaded = saveData.decode(*bytes);
    if (!loaded.gameState) {
        return "it does not hold a valid save (" + loaded.error + ")";
    }
    if (const std::string unsound = unsoundFields(*loaded.gameState); !unsound.empty()) {
        return "its save holds values the game cannot play: " + unsound;
    }
    const AtomicFile::Contents current = AtomicFile::read(saveFile, SaveData::maxFileBytes);
    if (current.status == AtomicFile::Contents::Status::Failed) {
        return "the current save cannot be read to keep it as the backup (" + current.error + ")";
    }
    if (current.status != AtomicFile::Contents::Status::Missing) {
        // Only a current save that decodes may replace the backup, so a damaged one cannot push
        // out a good one; it gets a name of its own instead.
        if (saveData.decode(current.bytes).gameState) {
            const AtomicFile::Result backedUp = AtomicFile::write(backupFile, current.bytes);
            if (!backedUp.ok()) {
                return "the current save could not be kept as the backup (" + backedUp.error + ")";
            }
        } else if (!AtomicFile::setAside(saveFile)) {
            return "the current save file, which is not valid, could not be moved aside";
        }
    }
    // The error is empty when the write succeeded, which is also how this method reports success.
    return AtomicFile::write(saveFile, *bytes).error;
}
