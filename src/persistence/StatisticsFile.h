#pragma once

#include "model/PlayStatistics.h"
#include "platform/AtomicFile.h"

#include <cstddef>
#include <filesystem>

// The lifetime figures of play in a small file of their own in the data folder, apart from the
// save: one number under each name. A file that holds no such set is set aside under its
// ".corrupt" name and the figures start again from nothing; nothing else is lost with it.
class StatisticsFile {
public:
    static constexpr char fileName[] = "statistics.json";
    static constexpr std::size_t maxFileBytes = 16 * 1024;

    explicit StatisticsFile(std::filesystem::path file);

    struct Loaded {
        PlayStatistics::Counters counters;
        // False when the file is there and could not be read at all: it is not to be written over.
        bool writable = true;
    };

    // The figures on file; nothing counted yet when the file is missing or set aside. A figure
    // missing from the file, or not a finite number of at least 0, reads 0.
    Loaded load() const;
    // Replaces the file with counters.
    AtomicFile::Result write(const PlayStatistics::Counters& counters) const;

private:
    std::filesystem::path file;
};
