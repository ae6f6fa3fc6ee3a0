#pragma once

#include "platform/math/Affine2.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <bit>
#include <cstdint>
#include <string_view>

// A 64-bit digest of what a frame draws, fed with every value a drawing call would use; two
// frames with the same digest show the same picture. Words are mixed in whole, text byte by
// byte (FNV-1a).
class FrameFingerprint {
public:
    // A word at a time: a frame adds thousands of them.
    void add(std::uint64_t value) {
        hash = (hash ^ value) * 0x9e3779b97f4a7c15ull;
        hash ^= hash >> 29;
    }
    void add(float value) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void add(Vector2 v) {
        add(v.x);
        add(v.y);
    }
    void add(const Rect& r) {
        add(r.min);
        add(r.max);
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(const Affine2& m) {
        add(Vector2{m.a, m.b});
        add(Vector2{m.c, m.d});
        add(Vector2{m.tx, m.ty});
    }
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) {
            addByte(static_cast<std::uint8_t>(c));
        }
    }
    std::uint64_t value() const { return hash; }

private:
    void addByte(std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }

    std::uint64_t hash = 0xcbf29ce484222325ull;
};
