/*
 * Turns a mesh of one opaque colour into horizontal runs of pixels and fills those instead of its
 * triangles. On a miss the triangles are drawn once into a temporary texture, read back and
 * scanned for covered pixels; on a hit the kept runs are only moved into place. Entries are keyed
 * by the owner's address and checked by a digest of the mesh's shape relative to its own corner.
 * Runs go straight into the frame's pixels when those can be written, and through the renderer as
 * rectangles otherwise.
 */
#include "platform/render/MeshRunCache.h"

#include "platform/render/FrameFingerprint.h"
#include "platform/render/RenderTargetKeeper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// One colour, all of it opaque.
bool isOpaqueInOneColour(const std::vector<SDL_Vertex>& vertices) {
    // Needs at least one vertex, which draw checks before calling this.
    const SDL_Color first = vertices.front().color;
    return first.a == 255 && std::ranges::all_of(vertices, [&](const SDL_Vertex& vertex) {
               const SDL_Color c = vertex.color;
               return c.r == first.r && c.g == first.g && c.b == first.b && c.a == first.a;
           });
}

} // namespace

// The rows of a picture read back as runs of pixels that are not transparent.
std::vector<MeshRunCache::Run> MeshRunCache::runsIn(const std::vector<std::uint32_t>& pixels, int width, int height) {
    std::vector<Run> runs;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        // The loop has no step of its own, as both branches move x. A row with alphas 0, 255, 255,
        // 0, 255 gives a run of 2 at x = 1 and a run of 1 at x = 4; a run ends with its row.
        for (int x = 0; x < width;) {
            if ((row[x] >> 24) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] >> 24) != 0) {
                ++x;
            }
            runs.push_back({start, y, x - start});
        }
    }
    return runs;
}

MeshRunCache::MeshRunCache(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    // Both abilities are needed: without a software renderer that can draw into textures, draw
    // declines each mesh and the caller draws the triangles.
    used = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

bool MeshRunCache::draw(const void* owner, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (!used || vertices.empty() || !isOpaqueInOneColour(vertices)) {
        return false;
    }
    float lowX = vertices.front().position.x, highX = lowX;
    float lowY = vertices.front().position.y, highY = lowY;
    for (const SDL_Vertex& vertex : vertices) {
        lowX = std::min(lowX, vertex.position.x);
        highX = std::max(highX, vertex.position.x);
        lowY = std::min(lowY, vertex.position.y);
        highY = std::max(highY, vertex.position.y);
    }
    // Rounding outwards with one pixel to spare keeps the edges inside the picture: x from 10.3 to
    // 14.6 gives left = 10 and width = 15 - 10 + 1 = 6. Floor also rounds positions left of the
    // frame the right way, -0.5 to -1, where a plain cast would give 0.
    const int left = static_cast<int>(std::floor(lowX));
    const int top = static_cast<int>(std::floor(lowY));
    const int width = static_cast<int>(std::ceil(highX)) - left + 1;
    const int height = static_cast<int>(std::ceil(highY)) - top + 1;
    if (width > largestSide || height > largestSide) {
        return false;
    }
    // Moved by whole pixels to lie from the picture's corner, the triangles cover the same
    // pixels there (the software renderer cuts positions to whole pixels towards zero, so a
    // mesh partly left of or above the frame may come out a pixel wider or narrower there).
    std::vector<SDL_FPoint> corners;
    corners.reserve(vertices.size());
    for (const SDL_Vertex& vertex : vertices) {
        corners.push_back({vertex.position.x - static_cast<float>(left), vertex.position.y - static_cast<float>(top)});
    }
    // The triangles as they lie from the corner of the rectangle around them, in their order.
    FrameFingerprint digest;
    // Only the offsets from the corner and the indices are digested, so a mesh moved from x =
    // 10.25 to 13.25 finds its runs again, while a move to 10.5 does not. The colour is left out
    // because fill takes it from the current vertices and the runs record coverage alone.
    for (const SDL_FPoint& corner : corners) {
        digest.add(Vector2{corner.x, corner.y});
    }
    for (const int index : indices) {
        digest.add(static_cast<std::uint64_t>(index));
    }
    const auto found = meshes.find(owner);
    // The digest is compared even when the owner is known, since its shape may have changed or
    // another mesh may now live at the same address.
    if (found == meshes.end() || found->second.digest != digest.value()) {
        std::vector<Run> runs = runsOf(vertices, corners, indices, width, height);
        // A failed drawing is not remembered, so the next draw tries again. An older entry stays
        // as it was, still matching its own digest and still counted.
        if (runs.empty()) {
            return false;
        }
        if (found != meshes.end()) {
            // The runs about to be replaced are taken off first, so that a mesh changing at every
            // draw doesn't count twice against the budget.
            runCount -= found->second.runs.size();
        }
        // With 262000 runs kept, a mesh of 500 would pass 262144, so everything is dropped and the
        // count restarts at 500. A mesh above the budget by itself is still kept, alone until the
        // next miss. The iterator found is invalid after the clear and must not be used below it.
        if (runCount + runs.size() > budgetRuns) {
            meshes.clear();
            runCount = 0;
        }
        runCount += runs.size();
        meshes[owner] = {digest.value(), std::move(runs)};
    }
    // The entry exists on both paths here, so the lookup inserts nothing.
    fill(meshes[owner].runs, left, top, vertices.front());
    return true;
}

std::vector<MeshRunCache::Run> MeshRunCache::runsOf(const std::vector<SDL_Vertex>& vertices,
                                                    const std::vector<SDL_FPoint>& corners,
                                                    const std::vector<int>& indices, int width, int height) {
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (picture == nullptr) {
        return {};
    }
    std::vector<SDL_Vertex> moved = vertices;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        moved[i].position = corners[i];
    }
    // One tightly packed value per pixel, matching the pitch given to the read and the row stride
    // runsIn uses.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool drawn = false;
    {
        // The inner block ends the keeper's life before the picture it switched away to is
        // destroyed.
        const RenderTargetKeeper frame(renderer);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer, &blend);
        Uint8 colour[4]{};
        SDL_GetRenderDrawColor(renderer, &colour[0], &colour[1], &colour[2], &colour[3]);
        // The order matters: the clear makes uncovered pixels transparent, which is how runsIn
        // tells them apart, and the read must follow the drawing while the picture is still the
        // target. The first call to fail stops the chain, and the mesh then gets no runs.
        drawn = SDL_SetRenderTarget(renderer, picture) == 0 && SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0) == 0 &&
                SDL_RenderClear(renderer) == 0 && SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE) == 0 &&
                SDL_RenderGeometry(renderer, nullptr, moved.data(), static_cast<int>(moved.size()), indices.data(),
                                   static_cast<int>(indices.size())) == 0 &&
                SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
        // Blend mode and draw colour belong to the renderer as a whole, so they are put back even
        // after a failure, or the caller's next drawing would use the ones set here.
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, colour[0], colour[1], colour[2], colour[3]);
    }
    SDL_DestroyTexture(picture);
    return drawn ? runsIn(pixels, width, height) : std::vector<Run>{};
}

void MeshRunCache::fill(const std::vector<Run>& runs, int left, int top, const SDL_Vertex& colourOf) {
    // Asked at each fill, so the way the runs are written can differ from one draw to the next.
    if (const std::optional<FramePixels::Target> target = frame.writable(renderer)) {
        fillInto(*target, runs, left, top, colourOf);
        return;
    }
    const SDL_Color colour = colourOf.color;
    std::vector<SDL_Rect> placed(runs.size());
    // A run {1, 2, 3} with the mesh's corner at (10, 20) becomes a rectangle at (11, 22), 3 wide
    // and 1 high.
    std::ranges::transform(runs, placed.begin(), [&](const Run& run) {
        return SDL_Rect{run.x + left, run.y + top, run.width, 1};
    });
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    Uint8 before[4]{};
    SDL_GetRenderDrawColor(renderer, &before[0], &before[1], &before[2], &before[3]);
    // The colour is opaque, so writing it without blending gives the same result and spares
    // reading the pixels beneath.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(renderer, placed.data(), static_cast<int>(placed.size()));
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, before[0], before[1], before[2], before[3]);
}

void MeshRunCache::fillInto(const FramePixels::Target& target, const std::vector<Run>& runs, int left, int top,
                            const SDL_Vertex& colourOf) {
    const SDL_Color colour = colourOf.color;
    // Packed as alpha, red, green, blue from the top byte down: (255, 128, 0) becomes 0xffff8000
    // before the target's mask is applied.
    const std::uint32_t pixel = (0xff000000u | static_cast<std::uint32_t>(colour.r) << 16 |
                                 static_cast<std::uint32_t>(colour.g) << 8 | colour.b) &
                                target.keptBits;
    for (const Run& run : runs) {
        // A mesh may reach past the target, and left or top may be negative. These writes bypass
        // the renderer and its clipping, so each run is cut here before its pixels are filled.
        const PixelArea open = target.clipped(left + run.x, top + run.y, run.width, 1);
        std::fill_n(target.at(open.x, open.y), open.width, pixel);
    }
}
