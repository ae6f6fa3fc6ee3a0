/*
 * Checks PixelBlend against SDL's own blitter, pixel for pixel. Random surfaces serve as source
 * and target, and the same rectangle goes through both routines onto two duplicates of that
 * target, which are then compared. The target itself is not written to, so one pair of surfaces
 * serves a blended and a plain copy in turn. This is repeated for a target format with alpha and
 * one without.
 */
#include "platform/render/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

// A w x h surface of the format holding random pixels; for a source, alphas drawn from
// transparent, opaque and everything between alike.
SDL_Surface* randomSurface(Uint32 format, int width, int height, std::mt19937& random, bool mixedAlpha) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    std::uniform_int_distribution<Uint32> any;
    std::uniform_int_distribution<int> kind(0, 2);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            Uint32 pixel = any(random);
            if (mixedAlpha) {
                const int chosen = kind(random);
                // From 0x80123456, kind 0 gives 0x00123456, kind 1 gives 0xff123456 and kind 2
                // leaves it alone.
                pixel = chosen == 0 ? pixel & 0x00ffffffu : chosen == 1 ? pixel | 0xff000000u : pixel;
            }
            row[x] = pixel;
        }
    }
    return surface;
}

Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Copies the source's inner area over a copy of the target both ways, SDL's blitter and
// PixelBlend, and says where they first differ.
::testing::AssertionResult sameAsSdl(SDL_Surface* source, SDL_Surface* target, const SDL_Rect& from, int atX, int atY,
                                     bool blended) {
    SDL_Surface* bySdl = SDL_DuplicateSurface(target);
    SDL_Surface* ours = SDL_DuplicateSurface(target);
    // The mode stays on the source after the call, so it has to be set for both kinds of copy.
    SDL_SetSurfaceBlendMode(source, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Rect to{atX, atY, from.w, from.h};
    SDL_Rect area = from;
    SDL_BlitSurface(source, &area, bySdl, &to);
    const Uint32* start = rowOf(source, from.y) + from.x;
    Uint32* under = rowOf(ours, atY) + atX;
    const int sourceStride = source->pitch / 4, targetStride = ours->pitch / 4;
    // For a target without alpha the mask leaves out the unused top byte.
    const Uint32 kept = target->format->Amask != 0 ? 0xffffffffu : 0x00ffffffu;
    if (blended) {
        PixelBlend::blend(start, sourceStride, under, targetStride, from.w, from.h);
    } else {
        PixelBlend::copy(start, sourceStride, under, targetStride, from.w, from.h, kept);
    }
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // The whole target is compared, not just the rectangle, so a write outside it fails too.
    for (int y = 0; y < target->h && result; ++y) {
        for (int x = 0; x < target->w && result; ++x) {
            const Uint32 expected = rowOf(bySdl, y)[x], actual = rowOf(ours, y)[x];
            if (expected != actual) {
                std::ostringstream told;
                told << "at " << x << ", " << y << std::hex << ": SDL 0x" << expected << ", ours 0x" << actual;
                result = ::testing::AssertionFailure() << told.str();
            }
        }
    }
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(ours);
    return result;
}

TEST(PixelBlend, BlendsAndCopiesBitForBitAsSdlDoesOverEitherFrameFormat) {
    std::mt19937 random(7);
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        // Widths around the four pixels a step, and one wide area.
        for (const int width : {1, 3, 4, 5, 8, 11, 64}) {
            SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << ", " << width << " wide");
            // The margins keep the rectangle inside both surfaces, so SDL clips nothing: rows 2 to
            // 7 of 9 land on rows 5 to 10 or 1 to 6 of 14.
            SDL_Surface* source = randomSurface(SDL_PIXELFORMAT_ARGB8888, width + 6, 9, random, true);
            SDL_Surface* target = randomSurface(format, width + 10, 14, random, false);
            const SDL_Rect inner{3, 2, width, 6};
            EXPECT_TRUE(sameAsSdl(source, target, inner, 4, 5, true));
            EXPECT_TRUE(sameAsSdl(source, target, inner, 2, 1, false));
            SDL_FreeSurface(source);
            SDL_FreeSurface(target);
        }
    }
}

} // namespace
