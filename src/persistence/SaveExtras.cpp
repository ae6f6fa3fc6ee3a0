/*
 * Stores a few values beside the save in a JSON list, each set filed under a hash of the save's
 * bytes. record puts the newest set in front and drops the oldest, and valuesFor looks a set up by
 * hashing the bytes it is given. Both read the list afresh through entries, so the object holds no
 * state but the path. A file that is missing or cannot be used reads as an empty list, which gives
 * default values.
 */
#include "persistence/SaveExtras.h"

#include "persistence/JsonAmount.h"
#include "platform/Log.h"
#include "platform/cipher/Sha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

SaveExtras::SaveExtras(std::filesystem::path file) : file(std::move(file)) {}

// Each byte gives two hex digits, high half first, so 0xAF becomes "af" and the 16 bytes make 32
// characters. Sets already on file are found by this text, so another length or spelling would
// orphan them.
std::string SaveExtras::fingerprint(std::span<const std::uint8_t> save) {
    const std::array<std::uint8_t, 32> digest = Sha256::of(save);
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    // The first half of the digest.
    for (const std::uint8_t byte : std::span(digest).first(16)) {
        text += hex[byte >> 4];
        text += hex[byte & 0xF];
    }
    return text;
}

std::vector<SaveExtras::Entry> SaveExtras::entries() const {
    const AtomicFile::Contents contents = AtomicFile::read(file, maxFileBytes);
    if (contents.status == AtomicFile::Contents::Status::Missing) {
        return {};
    }
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it ends in the same branch below as a failed read or a list that is not there.
    const nlohmann::json document = nlohmann::json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    const auto saves = document.is_object() ? document.find("saves") : document.end();
    if (contents.status != AtomicFile::Contents::Status::Read || saves == document.end() || !saves->is_array()) {
        Log::write("The values kept beside the save (" + file.string() + ") could not be read; none are used");
        return {};
    }
    std::vector<Entry> found;
    for (const nlohmann::json& entry : *saves) {
        const auto save = entry.is_object() ? entry.find("save") : entry.end();
        // An entry without a text fingerprint is skipped by itself; the others are still used.
        if (save != entry.end() && save->is_string()) {
            found.push_back({save->get<std::string>(),
                             {positiveAmountIn(entry, "idleIncomeWaiting"), positiveAmountIn(entry, "idleSecondsAway")}});
        }
    }
    return found;
}

SaveExtras::Values SaveExtras::valuesFor(std::span<const std::uint8_t> save) const {
    const std::string wanted = fingerprint(save);
    for (const Entry& entry : entries()) {
        if (entry.save == wanted) {
            return entry.values;
        }
    }
    return {};
}

AtomicFile::Result SaveExtras::record(std::span<const std::uint8_t> save, const Values& values) const {
    std::vector<Entry> kept = entries();
    const bool nothingToKeep = values == Values{} && std::all_of(kept.begin(), kept.end(), [](const Entry& entry) {
                                   return entry.values == Values{};
                               });
    if (nothingToKeep) {
        // Every save reads the defaults anyway, with or without this file.
        return {};
    }
    const std::string name = fingerprint(save);
    // Two saves can have the same bytes and different values beside them. The older set goes, so
    // that one fingerprint has one set.
    std::erase_if(kept, [&name](const Entry& entry) { return entry.save == name; });
    kept.insert(kept.begin(), {name, values});
    // The smaller of the two sizes only ever shortens the list: three sets and a new one make
    // four, and the last, the oldest, is cut off.
    kept.resize(std::min(kept.size(), savesKept));
    nlohmann::json saves = nlohmann::json::array();
    for (const Entry& entry : kept) {
        saves.push_back({{"save", entry.save},
                         {"idleIncomeWaiting", entry.values.idleIncomeWaiting},
                         {"idleSecondsAway", entry.values.idleSecondsAway}});
    }
    const std::string text = nlohmann::json{{"saves", saves}}.dump(1) + "\n";
    return AtomicFile::writeText(file, text);
}
