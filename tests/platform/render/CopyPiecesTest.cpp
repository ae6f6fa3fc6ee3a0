/*
 * Checks that CopyPieces draws a picture in parts with the same result as one SDL copy of the
 * whole. A painted picture is split by its pixels; one test draws both ways into a software
 * surface and compares the frames, another inspects the list of pieces, and the last reads a
 * single row. The order of the pieces matters too: unblended ones come before blended ones, so
 * that the blend mode changes only once.
 */
#include "platform/render/CopyPieces.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int frameSide = 320;
constexpr int pictureWidth = 240;
constexpr int pictureHeight = 160;

// A picture with a transparent surround and a hole, a wide opaque plate with rounded corners and
// a handle on top, a soft shadow under it and a narrow opaque post: every kind of pixel a sprite
// has.
std::vector<std::uint32_t> platePixels() {
    // Everything starts out transparent; the shapes below write over it, and their order counts
    // where they overlap, as the hole does the plate.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pictureWidth) * pictureHeight, 0u);
    const auto at = [&](int x, int y) -> std::uint32_t& {
        return pixels[static_cast<std::size_t>(y) * pictureWidth + static_cast<std::size_t>(x)];
    };
    for (int y = 10; y < 100; ++y) {
        for (int x = 20; x < 220; ++x) {
            // How far the pixel lies into a 12 pixel corner, or 0 along the straight edges. At
            // (20, 10) both are 12 and 288 is over 144, so it stays transparent; at (20, 22) the
            // sum is just 144 and it is painted.
            const int cornerX = std::max({0, 32 - x, x - 207}), cornerY = std::max({0, 22 - y, y - 87});
            if (cornerX * cornerX + cornerY * cornerY <= 144) {
                // Red holds the column and green the row, so a piece taken from the wrong place
                // changes the colours.
                at(x, y) = 0xff000000u | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y) << 8 | 0x40u;
            }
        }
    }
    for (int y = 4; y < 10; ++y) {
        for (int x = 85; x < 155; ++x) {
            at(x, y) = 0xff808080u;
        }
    }
    for (int y = 40; y < 60; ++y) {
        for (int x = 100; x < 140; ++x) {
            at(x, y) = 0u;
        }
    }
    for (int y = 100; y < 112; ++y) {
        for (int x = 24; x < 216; ++x) {
            // Alpha falls by 15 a row, from 200 to 35, so no shadow pixel is opaque or wholly
            // transparent.
            at(x, y) = static_cast<std::uint32_t>(200 - (y - 100) * 15) << 24 | 0x102030u;
        }
    }
    for (int y = 112; y < 160; ++y) {
        for (int x = 110; x < 130; ++x) {
            at(x, y) = 0xffc08020u;
        }
    }
    return pixels;
}

// A software renderer drawing over a patterned frame of its own, read back as pixels.
class CopyPiecesTest : public ::testing::Test {
protected:
    // The surface, the renderer and the pixels are ready here, as their initialisers run before
    // this body.
    CopyPiecesTest() {
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pictureWidth,
                                    pictureHeight);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), pictureWidth * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    // The renderer draws into the surface, so the surface is freed last.
    ~CopyPiecesTest() override {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Paints the pattern over the whole frame first, so nothing of an earlier drawing is left and
    // two results differ only by what draw does.
    std::vector<std::uint32_t> frameAfter(const auto& draw) {
        for (int y = 0; y < frameSide; y += 16) {
            for (int x = 0; x < frameSide; x += 16) {
                SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(x / 2), static_cast<Uint8>(y / 2), 90, 255);
                const SDL_Rect square{x, y, 16, 16};
                SDL_RenderFillRect(renderer, &square);
            }
        }
        draw();
        // SDL may hold drawing commands back in a batch; without the flush the surface could be
        // read before they are carried out.
        SDL_RenderFlush(renderer);
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        // A row is 320 * 4 bytes with no padding after it, so the surface can be copied as one run
        // of pixels.
        return {first, first + static_cast<std::ptrdiff_t>(frameSide) * frameSide};
    }

    // Declared before the renderer, whose initialiser uses it; members are initialised in this
    // order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frameSide, frameSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::uint32_t> pixels = platePixels();
    SDL_Texture* picture = nullptr;
};

TEST_F(CopyPiecesTest, ACopyInPiecesLeavesTheFrameAsOneCopyOfTheWholeDoes) {
    const CopyPieces pieces = CopyPieces::of(pixels.data(), pictureWidth, pictureHeight, pictureWidth * 4);
    struct Case {
        const char* name;
        int x;
        int y;
        Uint8 red;
        Uint8 alpha;
        SDL_BlendMode blend;
    };
    // The offsets of -70 and -45 cut the picture at the left and top; 150 + 240 and 230 + 160 both
    // reach 390, past the 320 of the frame.
    for (const Case& drawn : {Case{"inside", 30, 50, 255, 255, SDL_BLENDMODE_BLEND},
                              Case{"past the top left", -70, -45, 255, 255, SDL_BLENDMODE_BLEND},
                              Case{"past the bottom right", 150, 230, 255, 255, SDL_BLENDMODE_BLEND},
                              Case{"tinted", 30, 50, 120, 255, SDL_BLENDMODE_BLEND},
                              Case{"faded", 30, 50, 255, 100, SDL_BLENDMODE_BLEND},
                              Case{"unblended", 30, 50, 255, 255, SDL_BLENDMODE_NONE}}) {
        // The texture keeps its tint, alpha and blending, so all three are set for each case, or
        // the last one's would carry over.
        SDL_SetTextureColorMod(picture, drawn.red, 255, 255);
        SDL_SetTextureAlphaMod(picture, drawn.alpha);
        SDL_SetTextureBlendMode(picture, drawn.blend);
        const std::vector<std::uint32_t> whole = frameAfter([&] {
            const SDL_Rect at{drawn.x, drawn.y, pictureWidth, pictureHeight};
            SDL_RenderCopy(renderer, picture, nullptr, &at);
        });
        const std::vector<std::uint32_t> inPieces = frameAfter([&] { pieces.copy(renderer, picture, drawn.x, drawn.y); });
        int differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // The top byte is masked out, as only the colours are compared.
            differing += (whole[i] & 0xffffffu) != (inPieces[i] & 0xffffffu) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << drawn.name;
        // Starts as a mode that no case uses, so a query that sets nothing fails the check.
        SDL_BlendMode after = SDL_BLENDMODE_ADD;
        SDL_GetTextureBlendMode(picture, &after);
        EXPECT_EQ(after, drawn.blend) << drawn.name << ": the picture's blending is left as it was";
    }
}

TEST_F(CopyPiecesTest, OpaqueRunsAreCopiedUnblendedTransparentPartsNotAtAllAndRoundedRowsShareBands) {
    const std::vector<CopyPieces::Piece> pieces =
        CopyPieces::of(pixels.data(), pictureWidth, pictureHeight, pictureWidth * 4).pieces();
    std::vector<int> copied(pixels.size(), 0);
    int opaquePixels = 0, opaqueCopiedAlone = 0;
    bool blendedSeen = false, opaqueAfterBlended = false;
    for (const CopyPieces::Piece& piece : pieces) {
        // Looks at the pieces before this one, so it has to come before blendedSeen takes in the
        // current piece.
        opaqueAfterBlended = opaqueAfterBlended || (blendedSeen && !piece.blended);
        blendedSeen = blendedSeen || piece.blended;
        for (int y = piece.area.y; y < piece.area.y + piece.area.height; ++y) {
            for (int x = piece.area.x; x < piece.area.x + piece.area.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * pictureWidth + static_cast<std::size_t>(x);
                ++copied[i];
                EXPECT_TRUE(piece.blended || pixels[i] >> 24 == 255u) << "an unblended copy of a pixel not opaque";
                opaqueCopiedAlone += piece.blended ? 0 : 1;
            }
        }
    }
    int missed = 0, twice = 0, transparentCopied = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        missed += pixels[i] != 0u && copied[i] == 0 ? 1 : 0;
        // A shadow pixel blended twice would come out darker than in one copy.
        twice += copied[i] > 1 ? 1 : 0;
        opaquePixels += pixels[i] >> 24 == 255u ? 1 : 0;
        transparentCopied += pixels[i] == 0u && copied[i] > 0 ? 1 : 0;
    }
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(twice, 0);
    EXPECT_FALSE(opaqueAfterBlended) << "one change of blending for the whole copy";
    // The handle and the plate but its rounded corners and the columns of the hole; the narrow
    // post is blended.
    EXPECT_GT(opaqueCopiedAlone, opaquePixels * 2 / 3);
    EXPECT_LT(transparentCopied, 240 * 160 / 10) << "the surround and the hole are left out";
    EXPECT_LT(pieces.size(), 40u) << "the rows of a rounded corner share a band";
}

// The row is half transparent with an opaque run of 30 pixels and one of just the fewest that are
// copied alone, which already counts as wide. The right end of a run is the column after its last
// pixel: with columns 0 and 199 clear, the drawn part is 1 to 199.
TEST_F(CopyPiecesTest, AReadingKeepsTheLongestOpaqueRunHoweverNarrowAndOnlyWideOnesAsPieces) {
    std::vector<std::uint32_t> row(200, 0x80ffffffu);
    std::fill(row.begin() + 10, row.begin() + 40, 0xffffffffu);
    std::fill(row.begin() + 100, row.begin() + 100 + CopyPieces::fewestCopiedAlone, 0xffffffffu);
    row[0] = 0u;
    row[199] = 0u;
    const CopyPieces::Row read = CopyPieces::readRow(row.data(), 200);
    EXPECT_EQ(read.drawn.left, 1);
    EXPECT_EQ(read.drawn.right, 199);
    ASSERT_EQ(read.opaque.size(), 1u);
    EXPECT_EQ(read.opaque.front().left, 100);
    EXPECT_EQ(read.longestOpaque.width(), CopyPieces::fewestCopiedAlone);
    // With the wide run gone no piece is left, but the narrow one is still reported as the
    // longest.
    std::fill(row.begin() + 100, row.begin() + 100 + CopyPieces::fewestCopiedAlone, 0x80ffffffu);
    const CopyPieces::Row narrow = CopyPieces::readRow(row.data(), 200);
    EXPECT_TRUE(narrow.opaque.empty());
    EXPECT_EQ(narrow.longestOpaque.left, 10);
    EXPECT_EQ(narrow.longestOpaque.right, 40);
}

} // namespace
