/*
 * Builds the backdrop once at start, from instances of three templates fitted to their size and
 * laid between a shared top and bottom. Rows run downwards until one covers the bottom, so the
 * last may hang over it; tile and wall heights must be above zero for those loops to end.
 */
#include "scene/FactoryBackdrop.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/FactoryConstants.h"
#include "scene/SceneGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float W = FactoryConstants::gameWidth;

} // namespace

void FactoryBackdrop::start() {
    const float top = pieces.margin;
    const float bottom = -W * FactoryConstants::heightMultiplier - pieces.margin;
    addTiles(top, bottom);
    addShade(top, bottom);
    addWalls(top, bottom);
}

void FactoryBackdrop::addTiles(float top, float bottom) {
    // Rounds to whole columns, at least one, then divides the width evenly: a width of 50 with
    // tiles of 8 would give 6 columns, each 8.33 wide.
    const float columns = std::max(1.0f, std::round(W / pieces.tileSize));
    const Vector2 size{W / columns, pieces.tileSize};
    for (float y = top - size.y / 2.0f; y + size.y / 2.0f > bottom; y -= size.y) {
        for (float x = size.x / 2.0f; x < W; x += size.x) {
            place(pieces.tile, x, y, size);
        }
    }
}

void FactoryBackdrop::addShade(float top, float bottom) { place(pieces.shade, W / 2.0f, (top + bottom) / 2.0f, {W, top - bottom}); }

void FactoryBackdrop::addWalls(float top, float bottom) {
    const Vector2 size = pieces.wallSize;
    for (float y = top - size.y / 2.0f; y + size.y / 2.0f > bottom; y -= size.y) {
        place(pieces.wall, size.x / 2.0f, y, size);
        // Mirrored only after place has fitted the piece, as the flip negates the scale that the
        // fitting left.
        if (GameObject* right = place(pieces.wall, W - size.x / 2.0f, y, size)) {
            Vector3 scale = right->transform().localScale();
            scale.x = -scale.x;
            right->transform().setLocalScale(scale);
        }
    }
}

GameObject* FactoryBackdrop::place(const std::string& name, float x, float y, Vector2 size) {
    GameObject* piece = scene().instantiate(name);
    if (piece) {
        piece->transform().setPosition({x, y, piece->transform().position().z});
        SceneGeometry::scaleObject(*piece, size);
    }
    return piece;
}
