/*
 * Cuts an outline into convex counter-clockwise pieces. convexPieces first drops repeated points,
 * rejects outlines with almost no area and reverses clockwise ones, because the convexity and ear
 * tests read a positive cross product as a left turn. A convex outline within the corner limit is
 * returned whole; anything else is cut into triangles.
 */
#include "platform/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float minimumPieceArea = 1e-6f;

float cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

void removeRepeats(std::vector<Vector2>& outline) {
    std::vector<Vector2> kept;
    for (Vector2 p : outline) {
        if (kept.empty() || (p - kept.back()).length() > 1e-6f) {
            kept.push_back(p);
        }
    }
    // The outline is closed, so a last point lying on the first is a repeat too.
    while (kept.size() > 1 && (kept.front() - kept.back()).length() <= 1e-6f) {
        kept.pop_back();
    }
    outline = std::move(kept);
}

bool isConvex(const std::vector<Vector2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Zero passes, so a corner in the middle of a straight edge still counts as convex.
        if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.0f) {
            return false;
        }
    }
    return true;
}

// Points on an edge count as inside; the triangle must be counter-clockwise.
bool inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

bool isEar(const std::vector<Vector2>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
    if (cross(a, b, c) <= 0.0f) {
        return false;
    }
    for (std::size_t j = 0; j < n; ++j) {
        const Vector2 p = ring[j];
        // Compared by value, not by index, so another corner at the same place as one of these
        // three does not block the ear.
        if (p == a || p == b || p == c) {
            continue;
        }
        if (inside(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<Vector2>> earClip(std::vector<Vector2> ring) {
    std::vector<std::vector<Vector2>> triangles;
    while (ring.size() > 3) {
        std::size_t ear = ring.size();
        for (std::size_t i = 0; i < ring.size() && ear == ring.size(); ++i) {
            ear = isEar(ring, i) ? i : ear;
        }
        if (ear == ring.size()) {
            ear = 0; // not a simple outline: cut anyway rather than loop forever
        }
        const std::size_t n = ring.size();
        triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // Each pass removes one corner, so a five-corner ring gives two triangles in the loop and its
    // last three corners here.
    triangles.push_back(ring);
    // The area is signed, so clockwise triangles from a forced cut are dropped along with slivers.
    std::erase_if(triangles, [](const auto& t) { return doubleSignedArea(t) < 2.0f * minimumPieceArea; });
    return triangles;
}

} // namespace

float doubleSignedArea(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The unit square taken counter-clockwise from (0, 0) sums to 0 + 1 + 1 + 0 = 2, twice its
        // area.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::vector<Vector2>> convexPieces(std::vector<Vector2> outline, std::size_t maxVertices) {
    removeRepeats(outline);
    if (outline.size() < 3 || std::fabs(doubleSignedArea(outline)) < 2.0f * minimumPieceArea) {
        return {};
    }
    if (doubleSignedArea(outline) < 0.0f) {
        std::reverse(outline.begin(), outline.end());
    }
    if (outline.size() <= maxVertices && isConvex(outline)) {
        return {outline};
    }
    return earClip(std::move(outline));
}
