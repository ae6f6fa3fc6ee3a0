#pragma once

#include "platform/services/AdvertisingSettings.h"
#include "platform/services/LeaderboardSettings.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Settings of the local service stand-ins, from a JSON settings file such as
// {"advertising": {"fillRate": 0.5, "consentApplicability": "applies"},
//  "leaderboard": {"signIn": "cancel"}}.
struct ServiceSettings {
    AdvertisingSettings advertising;
    LeaderboardSettings leaderboard;

    // Larger settings files are refused unread.
    static constexpr std::size_t maxFileBytes = 1024 * 1024;

    // Reads a settings file (a regular file); settings it leaves out keep their values. Faults
    // throw ContentError naming the file and the key; each number of seconds has its range.
    void readFile(const std::filesystem::path& file);
    void readText(std::string_view text, const std::string& fileName);
};

// The consent verdict named "undetermined", "applies" or "does-not-apply".
bool parseConsentApplicability(std::string_view word, ConsentApplicability& verdict);
// The word parseConsentApplicability reads as verdict.
std::string consentApplicabilityName(ConsentApplicability verdict);
