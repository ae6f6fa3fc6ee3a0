#pragma once

#include "platform/Rgba.h"
#include "platform/math/Rect.h"
#include "platform/render/FramePixels.h"
#include "platform/render/MeshRunCache.h"
#include "platform/render/RotatedSpriteCache.h"
#include "platform/render/StretchedSpriteCache.h"

#include <cstdint>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class TextureCache;
struct WorldView;

// Draws one sprite or mesh renderer onto an SDL renderer's current target. Sprites that are
// neither turned nor mirrored are copied straight (in software from copies stretched once to
// the size drawn and tinted, StretchedSpriteCache), turned or mirrored ones are copied
// rotated (in software from turned copies made once, RotatedSpriteCache), both in the pieces
// that leave out what is transparent and copy what is opaque unblended; sheared ones
// are drawn as two textured triangles. Opaque meshes are filled, in software, as the runs of
// pixels they cover, found once (MeshRunCache). What lies outside the view
// or has a fully transparent tint is skipped.
class RendererPainter {
public:
    RendererPainter(SDL_Renderer* renderer, TextureCache& textures)
        : renderer(renderer), textures(textures), turned(renderer), stretched(renderer), meshes(renderer) {}

    void paint(const Renderer& shown, const WorldView& view);
    // The frame's pixels, for the cached copies and the meshes' runs written straight into them.
    void setFramePixels(FramePixels pixels) {
        frame = pixels;
        meshes.setFramePixels(pixels);
    }
    // Whether paint draws anything of the renderer in the view.
    static bool isInView(const Renderer& shown, const WorldView& view);
    // A digest of how paint would draw the renderer in the view now: equal digests draw the same
    // pixels in the same place. A sprite drawn from a cached copy is told by the copy and the
    // whole pixel its corner is put at, so that a move or turn too small to change either
    // changes nothing; anything else by its world matrix.
    std::uint64_t placementDigest(const Renderer& shown, const WorldView& view);

private:
    // How a sprite lies in the view: its picture, tint, turn and the rectangle it fills.
    struct SpritePlacement {
        SDL_Texture* texture = nullptr;
        Rgba tint;
        Rect local;
        bool sheared = false;
        bool mirrored = false;
        float degrees = 0.0f;
        Vector2 centre;
        // The rectangle's top left corner and size, in pixels.
        Vector2 corner;
        Vector2 size;
        // Copied straight (neither turned nor mirrored), at width x height whole pixels.
        bool straight = false;
        int width = 0;
        int height = 0;
    };
    // None when nothing of it is drawn (no picture, a transparent tint).
    std::optional<SpritePlacement> placementOf(const SpriteRenderer& sprite, const WorldView& view);
    void paintSprite(const SpriteRenderer& sprite, const WorldView& view);
    void paintMesh(const MeshRenderer& mesh, const WorldView& view);
    // Copies a cached copy of a sprite, multiplied by tint and alpha, in its pieces, with its top
    // left corner where one copy of the whole with its corner at left, top would have it.
    void copyPieces(SDL_Texture* copy, const CopyPieces& pieces, CopyTint tint, std::uint8_t alpha, float left,
                    float top);

    SDL_Renderer* renderer;
    TextureCache& textures;
    RotatedSpriteCache turned;
    StretchedSpriteCache stretched;
    MeshRunCache meshes;
    FramePixels frame;
};
