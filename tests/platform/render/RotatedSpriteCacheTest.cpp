/*
 * Checks the cache that keeps turned copies of a picture, using a software renderer that draws
 * into a surface and so needs no window. The tests ask copyOf for a copy at a size, angle,
 * mirroring and tint, and compare texture pointers to see whether a kept copy was handed out
 * again. They also check the pieces that say where a copy holds anything, and the byte budgets,
 * which are separate for plain and tinted copies. Once a budget is spent, copyOf gives a null
 * texture, and serves has to foretell that.
 */
#include "platform/render/RotatedSpriteCache.h"

#include "support/TexturePixel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A software renderer on a surface, and a picture to turn.
class RotatedSpriteCacheTest : public ::testing::Test {
protected:
    RotatedSpriteCacheTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    }
    ~RotatedSpriteCacheTest() override {
        // The texture belongs to the renderer and the renderer draws into the surface, so they go
        // in this order.
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
};

TEST_F(RotatedSpriteCacheTest, EachStepOfATurnIsMadeOnceAtItsDrawnSizeAndLargePicturesAreNotCopied) {
    RotatedSpriteCache cache(renderer);
    ASSERT_TRUE(cache.isUsed());
    const RotatedSpriteCache::Copy first = cache.copyOf(picture, 30, 40, 10.0f, false);
    ASSERT_NE(first.texture, nullptr);
    // The side is the picture's diagonal: the root of 30 * 30 + 40 * 40 is 50.
    EXPECT_EQ(first.side, 50) << "room for the picture at any turn";
    // A step is 360 / 64 = 5.625 degrees, so 10 and 11 degrees are 1.78 and 1.96 steps and share a
    // copy.
    EXPECT_EQ(cache.copyOf(picture, 30, 40, 10.0f + 1.0f, false).texture, first.texture) << "the same step";
    EXPECT_EQ(cache.copyOf(picture, 30, 40, 10.0f + 360.0f, false).texture, first.texture) << "a whole turn on";
    EXPECT_NE(cache.copyOf(picture, 30, 40, 10.0f + 360.0f / 64.0f, false).texture, first.texture);
    EXPECT_NE(cache.copyOf(picture, 30, 40, 10.0f, true).texture, first.texture) << "mirrored";
    EXPECT_NE(cache.copyOf(picture, 31, 40, 10.0f, false).texture, first.texture) << "another size";
    // Three copies have a side of 50: the first, the next step and the mirrored one. The 31 x 40
    // picture has a diagonal of 50.6, rounded up to 51. At four bytes a pixel that makes 40404.
    EXPECT_EQ(cache.bytesInUse(), 3u * (50u * 50u * 4u) + 51u * 51u * 4u);
    EXPECT_EQ(cache.copyOf(picture, RotatedSpriteCache::largestSide + 1, 40, 10.0f, false).texture, nullptr);
}

TEST_F(RotatedSpriteCacheTest, ACopyIsCopiedOnlyWhereItsSquareHoldsThePicture) {
    const std::vector<Uint32> opaque(8 * 8, 0xff3366ccu);
    SDL_UpdateTexture(picture, nullptr, opaque.data(), 8 * 4);
    struct Case {
        float degrees;
        PixelArea drawn;
    };
    // The smallest rectangle holding every piece.
    const auto bounds = [](const CopyPieces& pieces) {
        // The limits start inside out so that the first piece replaces them all. With no pieces,
        // right stays at -1 and the result is an empty area.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        for (const CopyPieces::Piece& piece : pieces.pieces()) {
            left = std::min(left, piece.area.x);
            top = std::min(top, piece.area.y);
            right = std::max(right, piece.area.x + piece.area.width);
            bottom = std::max(bottom, piece.area.y + piece.area.height);
        }
        return right < 0 ? PixelArea{} : PixelArea{left, top, right - left, bottom - top};
    };
    // 30 x 40 in a square of 50: straight, a quarter turn, half a turn.
    for (const Case& turn : {Case{0.0f, {10, 5, 30, 40}}, Case{90.0f, {5, 10, 40, 30}}, Case{180.0f, {10, 5, 30, 40}}}) {
        RotatedSpriteCache cache(renderer);
        const RotatedSpriteCache::Copy copy = cache.copyOf(picture, 30, 40, turn.degrees, false);
        ASSERT_NE(copy.texture, nullptr);
        EXPECT_EQ(bounds(*copy.pieces), turn.drawn) << turn.degrees;
    }
    const std::vector<Uint32> clear(8 * 8, 0u);
    SDL_UpdateTexture(picture, nullptr, clear.data(), 8 * 4);
    RotatedSpriteCache cache(renderer);
    EXPECT_TRUE(cache.copyOf(picture, 30, 40, 0.0f, false).pieces->pieces().empty())
        << "nothing to copy of a transparent picture";
}

TEST_F(RotatedSpriteCacheTest, CopiesStopAtTheBudgetAndThePictureIsThenTurnedAsItIsDrawn) {
    RotatedSpriteCache cache(renderer);
    bool refused = false;
    // Each width and step is a new key, so every round adds a copy until the budget refuses one.
    for (int width = 100; width <= RotatedSpriteCache::largestSide && !refused; ++width) {
        for (int step = 0; step < RotatedSpriteCache::stepsPerTurn && !refused; ++step) {
            const float degrees = static_cast<float>(step) * 360.0f / 64.0f;
            // This has to be asked before copyOf, which may add the very copy in question and so
            // change the answer.
            const bool foretold = cache.serves(picture, width, width, degrees, false, {});
            refused = cache.copyOf(picture, width, width, degrees, false).texture == nullptr;
            ASSERT_EQ(foretold, !refused) << width << " at step " << step;
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_LE(cache.bytesInUse(), RotatedSpriteCache::budgetBytes);
    // This is the first copy the loop made, so it is among those kept.
    EXPECT_TRUE(cache.serves(picture, 100, 100, 0.0f, false, {})) << "a copy kept is served past the budget";
    EXPECT_FALSE(cache.serves(picture, RotatedSpriteCache::largestSide + 1, 8, 0.0f, false, {}));
}

TEST_F(RotatedSpriteCacheTest, ATintedCopyHoldsThePictureTimesItsTintAndSpendsABudgetOfItsOwn) {
    // A white picture times the tint is the tint itself, so the expected pixel can be read
    // straight from it: 255, 128, 0 gives 0xFFFF8000.
    const std::vector<Uint32> white(8 * 8, 0xFFFFFFFFu);
    ASSERT_EQ(SDL_UpdateTexture(picture, nullptr, white.data(), 8 * 4), 0);
    RotatedSpriteCache cache(renderer);
    const CopyTint orange{255, 128, 0};
    const RotatedSpriteCache::Copy tinted = cache.copyOf(picture, 20, 20, 0.0f, false, orange);
    ASSERT_NE(tinted.texture, nullptr);
    EXPECT_NE(cache.copyOf(picture, 20, 20, 0.0f, false).texture, tinted.texture) << "the plain copy is another";
    EXPECT_EQ(cache.copyOf(picture, 20, 20, 0.0f, false, orange).texture, tinted.texture);

    // The middle is read because the corners of the square lie outside the picture.
    EXPECT_EQ(texturePixel(tinted.texture, tinted.side / 2, tinted.side / 2), 0xFFFF8000u);

    // Tinted copies up to their budget leave the plain copies theirs.
    bool refused = false;
    for (int width = 100; width <= RotatedSpriteCache::largestSide && !refused; ++width) {
        for (int step = 0; step < RotatedSpriteCache::stepsPerTurn && !refused; ++step) {
            refused = cache.copyOf(picture, width, width, static_cast<float>(step) * 360.0f / 64.0f, false, orange)
                          .texture == nullptr;
        }
    }
    EXPECT_TRUE(refused);
    // This size and angle were so far made only with the tint, so a plain copy has to be made now,
    // after the tinted budget ran out.
    EXPECT_NE(cache.copyOf(picture, 100, 100, 0.0f, false).texture, nullptr);
    EXPECT_LE(cache.bytesInUse(), RotatedSpriteCache::budgetBytes + RotatedSpriteCache::tintedBudgetBytes);
}

} // namespace
