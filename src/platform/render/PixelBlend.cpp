/*
 * Blends or copies rectangles of 32-bit pixels row by row. For blending, each row goes to
 * blendRow, which with SSE2 takes four pixels at a time, passes over groups that are fully
 * transparent, stores fully opaque ones as they are, and leaves the last pixels to blendOne.
 * blendFour and blendOne have to give identical bits, otherwise a pixel's colour would depend on
 * its place in the row.
 */
#include "platform/render/PixelBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

std::uint32_t blendOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0u) {
        return d;
    }
    if (a == 255u) {
        return s;
    }
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t weight = shift == 24 ? 255u : a;
        // Half-transparent red 0x80ff0000 over opaque blue 0xff0000ff has a = 128: the top byte is
        // 127 + 126 = 253, red 127 + 0, blue 0 + 126, so the result is 0xfd7f007e. A sum is at
        // most 254, so it never spills into the next channel.
        const std::uint32_t channel =
            ((((s >> shift) & 0xffu) * weight) >> 8) + ((((d >> shift) & 0xffu) * (255u - a)) >> 8);
        out |= channel << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Four pixels at once, the same arithmetic in 16-bit lanes.
__m128i blendFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(s, 24);
    // Puts alpha into both 16-bit halves of its pixel, so that the unpacking below gives each of
    // the pixel's four channel lanes its own copy.
    const __m128i twice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i alphaLow = _mm_unpacklo_epi32(twice, twice);
    const __m128i alphaHigh = _mm_unpackhi_epi32(twice, twice);
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(0xff);
    const auto mix = [&](__m128i source, __m128i under, __m128i weights) {
        const __m128i over = _mm_srli_epi16(_mm_mullo_epi16(source, _mm_or_si128(weights, alphaLane)), 8);
        // For weights from 0 to 255, xor with 255 is 255 - a. Products reach at most 65025, which
        // fits an unsigned 16-bit lane.
        const __m128i left = _mm_srli_epi16(_mm_mullo_epi16(under, _mm_xor_si128(weights, full)), 8);
        return _mm_add_epi16(over, left);
    };
    const __m128i low = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLow);
    const __m128i high = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaHigh);
    __m128i out = _mm_packus_epi16(low, high);
    // The formula would turn an opaque 255 into 255 * 255 >> 8 = 254, so opaque and clear pixels
    // are put in by mask, matching the early returns of blendOne.
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}
#endif

void blendRow(const std::uint32_t* from, std::uint32_t* to, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i top = _mm_and_si128(s, opaque);
        const int clearMask = _mm_movemask_epi8(_mm_cmpeq_epi32(top, _mm_setzero_si128()));
        if (clearMask == 0xffff) {
            continue;
        }
        __m128i* at = reinterpret_cast<__m128i*>(to + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(top, opaque)) == 0xffff) {
            _mm_storeu_si128(at, s);
            continue;
        }
        _mm_storeu_si128(at, blendFour(s, _mm_loadu_si128(at)));
    }
#endif
    // The last zero to three pixels, or the whole row without SSE2.
    for (; x < width; ++x) {
        to[x] = blendOne(from[x], to[x]);
    }
}

} // namespace

void PixelBlend::blend(const std::uint32_t* from, int fromStride, std::uint32_t* to, int toStride, int width,
                       int height) {
    for (int y = 0; y < height; ++y) {
        blendRow(from + static_cast<std::ptrdiff_t>(y) * fromStride, to + static_cast<std::ptrdiff_t>(y) * toStride,
                 width);
    }
}

void PixelBlend::copy(const std::uint32_t* from, int fromStride, std::uint32_t* to, int toStride, int width,
                      int height, std::uint32_t kept) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = from + static_cast<std::ptrdiff_t>(y) * fromStride;
        std::uint32_t* target = to + static_cast<std::ptrdiff_t>(y) * toStride;
        if (kept == 0xffffffffu) {
            std::memcpy(target, source, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            target[x] = source[x] & kept;
        }
    }
}
