#pragma once

#include <string>

// What an achievement's row shows: its title and its progress towards the next goal.
struct AchievementInfo {
    std::string title;
    std::string progress;

    friend bool operator==(const AchievementInfo&, const AchievementInfo&) = default;
};
