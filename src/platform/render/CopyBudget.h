#pragma once

#include "platform/render/CopyTint.h"

#include <cstddef>

// The memory a cache's copies of pictures take, held to one budget for the plain copies and one
// for the tinted ones, so that tinted copies never crowd out plain ones.
class CopyBudget {
public:
    CopyBudget(std::size_t plainBytes, std::size_t tintedBytes) : plainLimit(plainBytes), tintedLimit(tintedBytes) {}

    // The bytes of a width x height copy.
    static std::size_t bytesOf(int width, int height) {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    }
    bool fits(std::size_t bytes, CopyTint tint) const {
        return (tint.isWhite() ? plain : tinted) + bytes <= (tint.isWhite() ? plainLimit : tintedLimit);
    }
    void spend(std::size_t bytes, CopyTint tint) { (tint.isWhite() ? plain : tinted) += bytes; }
    std::size_t inUse() const { return plain + tinted; }

private:
    std::size_t plainLimit;
    std::size_t tintedLimit;
    std::size_t plain = 0;
    std::size_t tinted = 0;
};
