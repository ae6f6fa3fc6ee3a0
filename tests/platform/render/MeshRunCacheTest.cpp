/*
 * Compares meshes filled through MeshRunCache with the same triangles drawn by SDL_RenderGeometry.
 * Two software renderers of equal size start from the same background; one draws directly, the
 * other through the cache bound to it, and then the pixels of both are read back. They must agree
 * exactly, except where a mesh crosses the left or top side of the frame, where an edge may be a
 * pixel off. A translucent mesh is not filled at all: draw returns false.
 */
#include "platform/render/MeshRunCache.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr int size = 200;

// A software renderer drawing into a picture of its own, read back as pixels.
struct SoftwareTarget {
    // Declared before the renderer, whose initializer needs it, and freed after it in the
    // destructor.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    SoftwareTarget() { clear(); }
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    void clear() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 20, 40, 60, 255);
        SDL_RenderClear(renderer);
    }
    std::vector<std::uint32_t> pixels() {
        // SDL may queue draw calls, so without the flush the surface could lack the latest ones.
        // The copy takes rows back to back, which works as 200 pixels of 4 bytes fill a row of 800
        // bytes without padding.
        SDL_RenderFlush(renderer);
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        return {first, first + static_cast<std::ptrdiff_t>(size) * size};
    }
};

// Half a ring of thin triangles with an arm to one side, as a grinder's outline is drawn.
struct Ring {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Ring ringAt(float x, float y, SDL_Color colour) {
    Ring ring;
    constexpr int steps = 24;
    // Runs to steps inclusive, giving 25 angles and 50 vertices: outer points at the even indices,
    // inner ones at the odd. As y grows downwards, the angles 0 to pi trace the lower half.
    for (int i = 0; i <= steps; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / steps;
        for (const float radius : {70.0f, 64.0f}) {
            ring.vertices.push_back({{x + radius * std::cos(angle), y + radius * std::sin(angle)}, colour, {0, 0}});
        }
    }
    for (int i = 0; i < steps; ++i) {
        const int a = 2 * i;
        ring.indices.insert(ring.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // The arm starts from vertices 0 and 1, at x + 70 and x + 64, and widens to 6 pixels at x +
    // 200. With the centre at 100 that is 300, so it runs off the right side of a picture 200
    // wide.
    const int n = static_cast<int>(ring.vertices.size());
    ring.vertices.push_back({{x + 200.0f, y + 0.0f}, colour, {0, 0}});
    ring.vertices.push_back({{x + 200.0f, y + 6.0f}, colour, {0, 0}});
    ring.indices.insert(ring.indices.end(), {0, 1, n, 1, n + 1, n});
    return ring;
}

void drawDirectly(SDL_Renderer* renderer, const Ring& ring) {
    // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode; with NONE
    // the colour is written as it is. BLEND is put back afterwards, as clear had set it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, ring.vertices.data(), static_cast<int>(ring.vertices.size()),
                       ring.indices.data(), static_cast<int>(ring.indices.size()));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

} // namespace

void drawHammerTeethAt(SDL_Renderer* renderer, MeshRunCache* cache, float x, float y) {
    // A point, a rectangle the renderer fills as one, and another point.
    const SDL_Color light{168, 181, 199, 255};
    const std::vector<SDL_Vertex> vertices{{{x, y - 40}, light, {0, 0}},       {{x + 8.7f, y - 30.3f}, light, {0, 0}},
                                           {{x, y - 30.3f}, light, {0, 0}},    {{x, y + 30.3f}, light, {0, 0}},
                                           {{x + 8.7f, y + 30.3f}, light, {0, 0}}, {{x, y + 40}, light, {0, 0}}};
    // Vertices 1 to 4 are the rectangle, 8.7 x 60.6 pixels, split into triangles 1 2 3 and 1 3 4;
    // the first and last triangles are the points.
    const std::vector<int> indices{0, 1, 2, 1, 2, 3, 1, 3, 4, 3, 4, 5};
    if (cache == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), 6, indices.data(), 12);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
        // The key is the address of a local, so a later call may pass the same key with different
        // vertices.
        ASSERT_TRUE(cache->draw(&vertices, vertices, indices));
    }
}

// Wherever a mesh lies in the frame (on whole pixels or between them), and however it moves from
// one draw to the next, its runs fill the pixels drawing it directly fills.
TEST(MeshRunCache, FillsAnOpaqueMeshPixelForPixel) {
    SoftwareTarget direct;
    SoftwareTarget cached;
    MeshRunCache cache(cached.renderer);
    const SDL_Color grey{84, 97, 120, 255};
    // The second centre comes twice, so a mesh that has not moved is drawn too; the others change
    // the fractions, which decide the pixels an edge takes in.
    for (const SDL_FPoint centre : {SDL_FPoint{100, 100}, SDL_FPoint{100.25f, 99.5f}, SDL_FPoint{100.25f, 99.5f},
                                    SDL_FPoint{70.75f, 150.125f}, SDL_FPoint{71.6f, 70.3f}}) {
        const Ring ring = ringAt(centre.x, centre.y, grey);
        direct.clear();
        cached.clear();
        drawDirectly(direct.renderer, ring);
        ASSERT_TRUE(cache.draw(&ring, ring.vertices, ring.indices));
        drawHammerTeethAt(direct.renderer, nullptr, centre.x - 60.0f, centre.y);
        drawHammerTeethAt(cached.renderer, &cache, centre.x - 60.0f, centre.y);
        EXPECT_EQ(direct.pixels(), cached.pixels()) << "centre " << centre.x << ", " << centre.y;
    }
    EXPECT_GT(cache.runsKept(), 0u);
}

// Partly left of or above the frame, the renderer cuts positions towards zero, the runs as
// though the frame went on: the edges crossing into the frame may move by a pixel.
TEST(MeshRunCache, FillsAMeshPartlyOutsideTheFrameToWithinAPixelOfItsEdges) {
    SoftwareTarget direct;
    SoftwareTarget cached;
    MeshRunCache cache(cached.renderer);
    const Ring ring = ringAt(-20.6f, 30.3f, {84, 97, 120, 255});
    drawDirectly(direct.renderer, ring);
    ASSERT_TRUE(cache.draw(&ring, ring.vertices, ring.indices));
    const std::vector<std::uint32_t> expected = direct.pixels();
    const std::vector<std::uint32_t> filled = cached.pixels();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto at = [&](const std::vector<std::uint32_t>& pixels, int column) {
                return pixels[static_cast<std::size_t>(y * size + std::clamp(column, 0, size - 1))];
            };
            if (at(filled, x) != at(expected, x)) {
                // A differing pixel passes if it has the colour expected one column to its left or
                // right, or if the colour expected here was filled one row above or below.
                // Clamping keeps the neighbours of border pixels inside the picture.
                EXPECT_TRUE(at(filled, x) == at(expected, x - 1) || at(filled, x) == at(expected, x + 1) ||
                            filled[static_cast<std::size_t>(std::clamp(y - 1, 0, size - 1) * size + x)] ==
                                expected[static_cast<std::size_t>(y * size + x)] ||
                            filled[static_cast<std::size_t>(std::clamp(y + 1, 0, size - 1) * size + x)] ==
                                expected[static_cast<std::size_t>(y * size + x)])
                    << x << ", " << y;
            }
        }
    }
}

TEST(MeshRunCache, LeavesTranslucentMeshesToTheCaller) {
    SoftwareTarget cached;
    MeshRunCache cache(cached.renderer);
    const Ring ring = ringAt(100, 100, {84, 97, 120, 200});
    EXPECT_FALSE(cache.draw(&ring, ring.vertices, ring.indices));
    EXPECT_EQ(cache.runsKept(), 0u);
}
