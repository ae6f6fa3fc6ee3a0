#pragma once

#include "platform/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Values that belong with a save but are not fields of its record, kept in a small file beside
// the save file. Each set of values is filed under the fingerprint of the save file it goes
// with, and the sets of the last few saves are kept, so that a crash between writing this file
// and the save file never pairs a save with another save's values: the save that is read back
// (or its backup) finds its own values, or none.
class SaveExtras {
public:
    static constexpr char fileName[] = "pelletworks.dat.extras";
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    // Sets kept: the save being written, the one it replaces and the backup before that.
    static constexpr std::size_t savesKept = 3;

    struct Values {
        // Idle income offered for collection and not gathered yet.
        double idleIncomeWaiting = 0;
        // The seconds away it was earned over.
        double idleSecondsAway = 0;

        bool operator==(const Values&) const = default;
    };

    explicit SaveExtras(std::filesystem::path file);

    // The values filed with the save file whose content is save; defaults when none were.
    Values valuesFor(std::span<const std::uint8_t> save) const;
    // Files values with the save file whose content is save, before it is written.
    AtomicFile::Result record(std::span<const std::uint8_t> save, const Values& values) const;

    // A short fingerprint of a save file's content.
    static std::string fingerprint(std::span<const std::uint8_t> save);

private:
    struct Entry {
        std::string save;
        Values values;
    };
    // The sets on file, newest first; none when the file is missing or unreadable.
    std::vector<Entry> entries() const;

    std::filesystem::path file;
};
