/*
 * Reads the process's memory figures from /proc/self/status, opening it anew at each call so the
 * number is current.
 */
#include "platform/ProcessMemory.h"

#include <fstream>
#include <string>

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
std::uint64_t statusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = name + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            // stoull skips the leading blanks and stops at the unit, so "VmRSS:  2 kB" gives 2048.
            return std::stoull(line.substr(prefix.size())) * 1024u;
        }
    }
    return 0;
}

} // namespace

std::uint64_t ProcessMemory::residentBytes() { return statusKilobytes("VmRSS"); }

std::uint64_t ProcessMemory::peakResidentBytes() { return statusKilobytes("VmHWM"); }
