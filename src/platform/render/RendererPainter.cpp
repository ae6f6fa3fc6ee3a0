/*
 * Turns one sprite or mesh into draw calls on the renderer's current target. Painting first drops
 * what is outside the view, then goes by the object's dynamic type to paintSprite or paintMesh.
 * placementOf works out a sprite's texture, tint, turn and pixel rectangle for both paintSprite
 * and placementDigest. Those two choose between a tinted copy, a plain copy and drawing directly
 * by the same steps and must be changed together, or the digest would describe a picture other
 * than the one painted.
 */
#include "platform/render/RendererPainter.h"

#include "platform/render/ColorBytes.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Turns closer to straight than this are drawn straight.
constexpr float straightDegrees = 0.01f;

SDL_Color toSdl(Color color) {
    const Rgba bytes = colorBytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_FPoint toPoint(Vector2 pixels) { return {pixels.x, pixels.y}; }

// The sprite's rectangle in its own coordinates, lower-left and upper-right.
Rect localRect(const SpriteRenderer& sprite) {
    const Vector2 size = sprite.localSize();
    // The pivot is a share of the size: size (2, 4) with pivot (0.5, 0.5) gives (-1, -2) to (1,
    // 2).
    const Vector2 low{-sprite.pivot().x * size.x, -sprite.pivot().y * size.y};
    return {low, low + size};
}

// Whether the map keeps right angles, so that a rotated copy can draw it.
bool keepsRightAngles(const Affine2& map) {
    const float lengths = std::hypot(map.a, map.b) * std::hypot(map.c, map.d);
    // The dot product of the mapped axes is their lengths times the cosine between them, so
    // comparing it with the lengths makes the tolerance independent of scale. An axis of length
    // zero passes, as 0 <= 0.
    return std::fabs(map.a * map.c + map.b * map.d) <= 1e-4f * lengths;
}

void paintSheared(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& map, const Rect& local,
                  const WorldView& view, SDL_Color tint) {
    auto corner = [&](Vector2 point, float u, float v) {
        return SDL_Vertex{toPoint(view.toPixels(map.apply(point))), tint, {u, v}};
    };
    // Texture v runs down while the sprite's y runs up, so the two lower corners take v = 1.
    const SDL_Vertex corners[4] = {corner(local.min, 0.0f, 1.0f), corner({local.max.x, local.min.y}, 1.0f, 1.0f),
                                   corner(local.max, 1.0f, 0.0f), corner({local.min.x, local.max.y}, 0.0f, 0.0f)};
    // Both triangles share the diagonal from the lower-left to the upper-right corner.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // The tint travels in the vertices, so modulation left on the texture by an earlier draw is
    // set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer, texture, corners, 4, indices, 6);
}

}  // namespace

bool RendererPainter::isInView(const Renderer& shown, const WorldView& view) {
    // Tested in world space before paint looks up a texture or a cached copy, so what is outside
    // the view costs neither.
    return shown.bounds().overlaps(view.visibleWorld());
}

void RendererPainter::paint(const Renderer& shown, const WorldView& view) {
    if (!isInView(shown, view)) {
        return;
    }
    // Anything that is neither a sprite nor a mesh falls through and draws nothing.
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&shown)) {
        paintSprite(*sprite, view);
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&shown)) {
        paintMesh(*mesh, view);
    }
}

std::optional<RendererPainter::SpritePlacement> RendererPainter::placementOf(const SpriteRenderer& sprite,
                                                                            const WorldView& view) {
    const Vector2 size = sprite.localSize();
    if (!sprite.sprite() || size.x <= 0.0f || size.y <= 0.0f) {
        return std::nullopt;
    }
    SpritePlacement placed;
    placed.texture = textures.texture(renderer, *sprite.sprite());
    placed.tint = colorBytes(sprite.color());
    if (placed.texture == nullptr || placed.tint.a == 0) {
        return std::nullopt;
    }
    const Affine2& map = sprite.transform().worldMatrix();
    placed.local = localRect(sprite);
    placed.sheared = !keepsRightAngles(map);
    // A mirrored map is a turn of the x-mirrored picture.
    placed.mirrored = map.determinant() < 0.0f;
    // Negating the x axis takes the mirroring out of the angle: a = -1, d = 1 with b = c = 0 gives
    // the axis (1, 0) and 0 degrees, while a = 1, d = -1 gives a half turn of the mirrored
    // picture.
    const float axisX = placed.mirrored ? -map.a : map.a, axisY = placed.mirrored ? -map.b : map.b;
    placed.degrees = std::atan2(axisY, axisX) * 180.0f / std::numbers::pi_v<float>;
    placed.centre = view.toPixels(map.apply(placed.local.center()));
    const float width = std::hypot(map.a, map.b) * size.x * view.pixelsPerUnit;
    const float height = std::hypot(map.c, map.d) * size.y * view.pixelsPerUnit;
    // This is the unturned rectangle around the mapped centre; turning it about that centre puts
    // the sprite where the map does.
    placed.corner = {placed.centre.x - width * 0.5f, placed.centre.y - height * 0.5f};
    placed.size = {width, height};
    // A mirrored sprite is not straight even at 0 degrees, because the straight path has no flip.
    placed.straight = !placed.mirrored && std::fabs(placed.degrees) < straightDegrees;
    if (placed.straight) {
        // The renderer cuts the rectangle to whole pixels so: a copy of that size is drawn the same.
        placed.width = static_cast<int>(width);
        placed.height = static_cast<int>(height);
    } else {
        // Turned copies take the nearest whole size, where straight ones are cut: a width of 10.7
        // is 11 here and 10 above.
        placed.width = static_cast<int>(std::lround(width));
        placed.height = static_cast<int>(std::lround(height));
    }
    return placed;
}

void RendererPainter::paintSprite(const SpriteRenderer& sprite, const WorldView& view) {
    const std::optional<SpritePlacement> placement = placementOf(sprite, view);
    if (!placement) {
        return;
    }
    const SpritePlacement& placed = *placement;
    SDL_Texture* texture = placed.texture;
    const SDL_Color tint{placed.tint.r, placed.tint.g, placed.tint.b, placed.tint.a};
    const SDL_FRect target{placed.corner.x, placed.corner.y, placed.size.x, placed.size.y};
    // The cached copies and SDL's rotated copy know only size, turn and mirroring, so a sheared
    // sprite is drawn from its corners.
    if (placed.sheared) {
        paintSheared(renderer, texture, sprite.transform().worldMatrix(), placed.local, view, tint);
        return;
    }
    // The direct SDL copies below take their tint from this modulation of the source texture;
    // cached copies are given theirs in copyPieces.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Alpha is left out of what the caches are asked for, so a sprite that only fades keeps asking
    // for the same copy, and tint.a is applied when it is drawn.
    const CopyTint colour{tint.r, tint.g, tint.b};
    const int w = placed.width, h = placed.height;
    if (placed.straight) {
        StretchedSpriteCache::Copy copy = stretched.copyOf(texture, w, h, colour);
        // A copy with the colour in it is drawn as it is; past the tinted budget, the plain copy is tinted.
        CopyTint drawnWith{};
        if (copy.texture == nullptr) {
            copy = stretched.copyOf(texture, w, h);
            drawnWith = colour;
        }
        // With neither copy to be had, the renderer stretches the source texture itself.
        if (copy.texture == nullptr) {
            SDL_RenderCopyF(renderer, texture, nullptr, &target);
            return;
        }
        copyPieces(copy.texture, *copy.pieces, drawnWith, tint.a, target.x, target.y);
        return;
    }
    // The picture's y runs down, so a counter-clockwise turn in the world is clockwise there.
    RotatedSpriteCache::Copy copy = turned.copyOf(texture, w, h, -placed.degrees, placed.mirrored, colour);
    CopyTint drawnWith{};
    if (copy.texture == nullptr) {
        copy = turned.copyOf(texture, w, h, -placed.degrees, placed.mirrored);
        drawnWith = colour;
    }
    if (copy.texture == nullptr) {
        // A null centre turns the picture about the middle of target, which is the sprite's own
        // centre.
        SDL_RenderCopyExF(renderer, texture, nullptr, &target, -placed.degrees, nullptr,
                          placed.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // The square lies around the centre.
    const float side = static_cast<float>(copy.side);
    copyPieces(copy.texture, *copy.pieces, drawnWith, tint.a, placed.centre.x - side * 0.5f,
               placed.centre.y - side * 0.5f);
}

std::uint64_t RendererPainter::placementDigest(const Renderer& shown, const WorldView& view) {
    FrameFingerprint digest;
    digest.add(shown.gameObject().id());
    digest.add(shown.revision());
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&shown);
    const std::optional<SpritePlacement> placed = sprite ? placementOf(*sprite, view) : std::nullopt;
    // With no placement, or a sheared one, there is no cached copy to describe, so the world
    // matrix stands for the position.
    if (!placed || placed->sheared) {
        digest.add(shown.transform().worldMatrix());
        return digest.value();
    }
    const CopyTint colour{placed->tint.r, placed->tint.g, placed->tint.b};
    const int w = placed->width, h = placed->height;
    // Which copy is drawn, as paintSprite chooses it, and where its corner falls.
    int copied = 0;
    float left = placed->corner.x, top = placed->corner.y;
    if (placed->straight) {
        // serves is asked in the order paintSprite calls copyOf, tinted before plain. The values 1
        // to 4 keep the four kinds of copy apart in the digest, and 0 means that no copy serves.
        copied = stretched.serves(placed->texture, w, h, colour) ? 1 : stretched.serves(placed->texture, w, h) ? 2 : 0;
    } else {
        copied = turned.serves(placed->texture, w, h, -placed->degrees, placed->mirrored, colour) ? 3
                 : turned.serves(placed->texture, w, h, -placed->degrees, placed->mirrored, {}) ? 4
                                                                                            : 0;
        const float side = static_cast<float>(RotatedSpriteCache::sideOf(w, h));
        left = placed->centre.x - side * 0.5f;
        top = placed->centre.y - side * 0.5f;
        // The step of the turn is added rather than the angle, so turns that fall in the same step
        // give the same digest.
        digest.add(static_cast<std::uint64_t>(RotatedSpriteCache::stepOf(-placed->degrees)));
        digest.add(static_cast<std::uint64_t>(placed->mirrored));
    }
    // Drawn directly, a sprite is placed by its fractional rectangle and exact angle, so even a
    // small move may change pixels and the whole matrix has to count.
    if (copied == 0) {
        digest.add(shown.transform().worldMatrix());
        return digest.value();
    }
    digest.add(static_cast<std::uint64_t>(copied));
    // Width goes in the upper 32 bits and height in the lower. Passing through a 32-bit unsigned
    // type keeps a negative value, possible for the corners below, from filling the upper half
    // with sign bits.
    digest.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(w)) << 32 | static_cast<std::uint32_t>(h));
    // Corners with the same whole numbers below and above them are cut to the same whole pixel
    // past any viewport's corner (copyPieces).
    for (const float at : {left, top}) {
        // The cast in copyPieces cuts towards zero, which is the floor of a positive position and
        // the ceiling of a negative one, so both are added. Corners at 12.3 and 12.8 both give 12
        // and 13, while exactly 12 gives 12 and 12.
        digest.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<int>(std::floor(at)))) << 32 |
                   static_cast<std::uint32_t>(static_cast<int>(std::ceil(at))));
    }
    return digest.value();
}

void RendererPainter::copyPieces(SDL_Texture* copy, const CopyPieces& pieces, CopyTint tint, std::uint8_t alpha,
                                 float left, float top) {
    // A cached copy outlives the draw and may serve several sprites, so its colour and alpha are
    // set anew each time.
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, alpha);
    // Where the renderer would put the corner of one copy of the whole: it cuts the corner to whole
    // pixels in the frame, past the viewport's corner.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    // Adding the viewport's corner before the cut matters left of the viewport: with viewport.x =
    // 100 and left = -0.5, 99.5 is cut to 99 and x is -1, whereas cutting left alone would give 0.
    const int x = static_cast<int>(static_cast<float>(viewport.x) + left) - viewport.x;
    const int y = static_cast<int>(static_cast<float>(viewport.y) + top) - viewport.y;
    pieces.copy(renderer, copy, x, y, frame);
}

void RendererPainter::paintMesh(const MeshRenderer& mesh, const WorldView& view) {
    const SDL_Color tint = toSdl(mesh.color());
    if (tint.a == 0) {
        return;
    }
    const Affine2& map = mesh.transform().worldMatrix();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices().size());
    for (const Vector2& vertex : mesh.vertices()) {
        vertices.push_back({toPoint(view.toPixels(map.apply(vertex))), tint, {0.0f, 0.0f}});
    }
    std::vector<int> indices;
    indices.reserve(mesh.triangles().size() * 3);
    for (const MeshRenderer::Triangle& triangle : mesh.triangles()) {
        // A triangle with an index past the vertices is left out whole, for instance {0, 2, 4}
        // with four vertices; SDL_RenderGeometry would refuse the entire call over it.
        if (std::all_of(triangle.begin(), triangle.end(), [&](std::uint32_t index) { return index < vertices.size(); })) {
            indices.insert(indices.end(), triangle.begin(), triangle.end());
        }
    }
    // A true result from the run cache means the mesh is dealt with; otherwise its triangles go to
    // SDL below.
    if (indices.empty() || meshes.draw(&mesh, vertices, indices)) {
        return;
    }
    // An opaque colour covers alike blended or not, and the software renderer fills a blended
    // triangle through a picture of its own made for each one.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    // Geometry without a texture uses the renderer's draw blend mode. That is state shared with
    // later drawing, so the mode read above is put back after the call.
    SDL_SetRenderDrawBlendMode(renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : blend);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_SetRenderDrawBlendMode(renderer, blend);
}
