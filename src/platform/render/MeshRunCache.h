#pragma once

#include "platform/render/FramePixels.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Vertex;

// Opaque meshes filled, in renderers that draw in software, as the runs of pixels they cover,
// found once: there each triangle is filled by testing every pixel of the rectangle around it,
// so a ring of long, thin triangles costs many times its own pixels at every draw, while runs
// of one opaque colour are filled as fast as memory is written. A mesh's runs are found again
// when its triangles change other than by whole pixels (a turn, another colour, a camera
// scrolling by part of a pixel where that moves a corner). Runs are kept up to a budget, past
// which all are let go and found again as they are drawn.
class MeshRunCache {
public:
    static constexpr int largestSide = 2048;
    static constexpr std::size_t budgetRuns = 1u << 18;

    explicit MeshRunCache(SDL_Renderer* renderer);
    MeshRunCache(const MeshRunCache&) = delete;
    MeshRunCache& operator=(const MeshRunCache&) = delete;

    // Fills the triangles of the mesh `owner` (vertices in the target's pixels, each three
    // indices a triangle, one opaque colour) from its runs; false when the caller is to draw
    // them itself (not in software, not opaque, too large, not drawable).
    bool draw(const void* owner, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    std::size_t runsKept() const { return runCount; }
    // The frame's pixels, for runs filled straight into them.
    void setFramePixels(FramePixels pixels) { frame = pixels; }

private:
    // Pixels of one row, from the corner of the rectangle around the triangles.
    struct Run {
        int x;
        int y;
        int width;
    };
    struct Mesh {
        std::uint64_t digest = 0;
        std::vector<Run> runs;
    };

    // The runs of pixels the triangles, their corners moved to `corners`, cover in a
    // width x height picture; none when they cannot be drawn.
    std::vector<Run> runsOf(const std::vector<SDL_Vertex>& vertices, const std::vector<SDL_FPoint>& corners,
                            const std::vector<int>& indices, int width, int height);
    // Fills the runs moved by (left, top) with the opaque colour of the vertex.
    static std::vector<Run> runsIn(const std::vector<std::uint32_t>& pixels, int width, int height);
    void fill(const std::vector<Run>& runs, int left, int top, const SDL_Vertex& colourOf);
    // The same runs filled in the frame's pixels, as the renderer would map the colour into them.
    static void fillInto(const FramePixels::Target& target, const std::vector<Run>& runs, int left, int top,
                         const SDL_Vertex& colourOf);

    SDL_Renderer* renderer;
    bool used = false;
    std::map<const void*, Mesh> meshes;
    std::size_t runCount = 0;
    FramePixels frame;
};
