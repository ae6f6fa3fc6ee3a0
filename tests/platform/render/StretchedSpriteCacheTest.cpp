/*
 * Checks the cache that keeps copies of a picture already stretched to the size it is drawn at. A
 * software renderer on a surface lets the tests draw the picture and its copy and compare the
 * frames read back. An untinted copy is refused at the picture's own size, where it would gain
 * nothing, while a tinted one is made there too. Plain and tinted copies spend separate budgets,
 * and serves has to foretell what copyOf will do.
 */
#include "platform/render/StretchedSpriteCache.h"

#include "support/TexturePixel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int frameSide = 64;

// A software renderer on a surface, and a picture with soft edges to stretch.
class StretchedSpriteCacheTest : public ::testing::Test {
protected:
    StretchedSpriteCacheTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, frameSide, frameSide, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
        std::vector<Uint32> pixels(8 * 8);
        for (int i = 0; i < 64; ++i) {
            // The colour stays the same while alpha rises by 4 a pixel, from 0 to 252: pixel 10 is
            // 0x28ff8020. Stretching therefore has to filter alpha as well.
            pixels[static_cast<std::size_t>(i)] = static_cast<Uint32>((i * 4) << 24 | 0x00ff8020u);
        }
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 8 * 4);
        // Blending and linear filtering are set on the picture so that drawing it stretched shows
        // the result the copy has to match.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    }
    ~StretchedSpriteCacheTest() override {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The frame after drawing texture over grey at 30 x 20.
    std::vector<Uint32> drawn(SDL_Texture* texture) {
        // The frame is cleared on each call, or the second texture would be blended over the
        // first. The 8 x 8 picture is stretched to the rectangle here, while a 30 x 20 copy fits
        // it pixel for pixel.
        SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect at{5, 7, 30, 20};
        // The same colour modulation goes on whichever texture is passed, so a copy must take it
        // as the picture does.
        SDL_SetTextureColorMod(texture, 200, 255, 120);
        SDL_RenderCopy(renderer, texture, nullptr, &at);
        std::vector<Uint32> pixels(frameSide * frameSide);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), frameSide * 4);
        return pixels;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
};

TEST_F(StretchedSpriteCacheTest, ACopyIsMadeOncePerSizeAndDrawsLikeThePictureStretched) {
    StretchedSpriteCache cache(renderer);
    SDL_Texture* copy = cache.copyOf(picture, 30, 20).texture;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(cache.copyOf(picture, 30, 20).texture, copy);
    EXPECT_NE(cache.copyOf(picture, 31, 20).texture, copy) << "another size";
    EXPECT_EQ(cache.copyOf(picture, 8, 8).texture, nullptr) << "drawn at its own size, it needs no copy";
    EXPECT_EQ(cache.copyOf(picture, StretchedSpriteCache::largestSide + 1, 8).texture, nullptr);
    // Only the two copies made count, 600 and 620 pixels at four bytes each, or 4880 bytes. The
    // refused requests add nothing.
    EXPECT_EQ(cache.bytesInUse(), (30u * 20u + 31u * 20u) * 4u);

    const std::vector<Uint32> stretched = drawn(picture);
    const std::vector<Uint32> copied = drawn(copy);
    int largest = 0;
    for (std::size_t i = 0; i < stretched.size(); ++i) {
        // Blue, green and red are compared in turn. The casts to int let a difference be negative
        // before abs.
        for (int shift : {0, 8, 16}) {
            largest = std::max(largest, std::abs(static_cast<int>(stretched[i] >> shift & 0xffu) -
                                                 static_cast<int>(copied[i] >> shift & 0xffu)));
        }
    }
    // Blending the stretched copy rounds a little differently from blending while stretching.
    EXPECT_LE(largest, 3);
}

TEST_F(StretchedSpriteCacheTest, ATintedCopyHoldsThePictureTimesItsTintEvenAtItsOwnSizeAndSpendsABudgetOfItsOwn) {
    // With white pixels the copy shows the tint alone: 255, 128, 0 reads back as 0xFFFF8000.
    const std::vector<Uint32> white(8 * 8, 0xFFFFFFFFu);
    ASSERT_EQ(SDL_UpdateTexture(picture, nullptr, white.data(), 8 * 4), 0);
    StretchedSpriteCache cache(renderer);
    const CopyTint orange{255, 128, 0};
    const StretchedSpriteCache::Copy tinted = cache.copyOf(picture, 8, 8, orange);
    ASSERT_NE(tinted.texture, nullptr) << "tinting as it is drawn costs more than copying a tinted copy";
    EXPECT_EQ(cache.copyOf(picture, 8, 8, orange).texture, tinted.texture);
    EXPECT_EQ(cache.copyOf(picture, 8, 8).texture, nullptr);

    EXPECT_EQ(texturePixel(tinted.texture, 0, 0), 0xFFFF8000u);

    bool refused = false;
    // Each side is a new size, so every round spends more of the tinted budget until a copy is
    // refused.
    for (int side = 64; side <= StretchedSpriteCache::largestSide && !refused; side += 64) {
        // Asked before copyOf, since making the copy could change the answer.
        const bool foretold = cache.serves(picture, side, side, orange);
        refused = cache.copyOf(picture, side, side, orange).texture == nullptr;
        ASSERT_EQ(foretold, !refused) << side;
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(cache.serves(picture, 8, 8, orange)) << "a copy kept is served past the budget";
    EXPECT_FALSE(cache.serves(picture, 8, 8)) << "drawn untinted at its own size, it needs no copy";
    // The loop made a tinted copy of this size first, so this also shows that the tint is part of
    // what tells copies apart.
    EXPECT_NE(cache.copyOf(picture, 64, 64).texture, nullptr) << "the plain copies keep their budget";
    EXPECT_LE(cache.bytesInUse(), StretchedSpriteCache::budgetBytes + StretchedSpriteCache::tintedBudgetBytes);
}

} // namespace
