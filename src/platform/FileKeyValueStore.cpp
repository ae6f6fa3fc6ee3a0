/*
 * Keeps integer preferences in a map that is filled from disk once, at construction, and written
 * back whole when it changes. Reads are answered from the map alone and do not touch the file. The
 * unwritten flag links one setInt to the next: it says that the map holds something the disk does
 * not.
 */
#include "platform/FileKeyValueStore.h"

#include "platform/AtomicFile.h"
#include "platform/KeyValueText.h"
#include "platform/Log.h"

#include <string_view>

FileKeyValueStore::FileKeyValueStore(std::filesystem::path file) : file(std::move(file)) { load(); }

int FileKeyValueStore::getInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void FileKeyValueStore::setInt(const std::string& key, int value) {
    const auto [entry, added] = values.try_emplace(key, value);
    // Setting the value already held skips the disk, unless the last write failed: then even an
    // unchanged value tries the write again.
    if (!added && entry->second == value && !unwritten) {
        return;
    }
    entry->second = value;
    persist();
}

bool FileKeyValueStore::hasKey(const std::string& key) const { return values.count(key) != 0; }

void FileKeyValueStore::load() {
    const AtomicFile::Contents contents = AtomicFile::read(file, maxFileBytes);
    if (contents.status == AtomicFile::Contents::Status::Missing) {
        return;
    }
    std::string problem = contents.error;
    if (contents.status == AtomicFile::Contents::Status::Read) {
        const std::string_view text(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size());
        KeyValueText::Parsed parsed = KeyValueText::parse(text);
        if (parsed.values) {
            values = std::move(*parsed.values);
            return;
        }
        problem = file.string() + ", " + parsed.error;
    }
    Log::notice("The preferences file is unreadable (" + problem + "); starting with no preferences");
    // Moved away so that the next persist does not write over the damaged text.
    AtomicFile::setAside(file);
}

void FileKeyValueStore::persist() {
    const std::string text = KeyValueText::format(values);
    const AtomicFile::Result written = AtomicFile::writeText(file, text);
    unwritten = !written.ok();
    if (unwritten) {
        Log::notice("Could not write the preferences (" + written.error + "); will try again at the next change");
    }
}
