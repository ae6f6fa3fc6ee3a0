#pragma once

#include <string>

// The number in a button's message: decimal digits only, no sign; -1 for anything else.
inline int parseDecimalMessage(const std::string& message) {
    if (message.empty() || message.size() > 9) {
        return -1;
    }
    int value = 0;
    for (char c : message) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
