#pragma once

#include <cstdint>

// This process's resident memory as the system counts it, in bytes; 0 where it cannot be read.
struct ProcessMemory {
    static std::uint64_t residentBytes();
    // The most the process has held resident at once since it started.
    static std::uint64_t peakResidentBytes();
};
