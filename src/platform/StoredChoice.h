#pragma once

#include "platform/Platform.h"

// A choice kept in the preferences as its index: the stored index when it names one of count
// choices, else fallback (absent, or written by a later version or by hand).
template <class Choice> Choice storedChoice(const char* key, int count, Choice fallback) {
    const int stored = Platform::preferences().getInt(key, static_cast<int>(fallback));
    return stored >= 0 && stored < count ? static_cast<Choice>(stored) : fallback;
}
