#pragma once

#include "platform/render/MeshRunCache.h"
#include "platform/render/RotatedSpriteCache.h"
#include "platform/render/StretchedSpriteCache.h"

#include <cstdint>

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
    // Whether paint draws anything of the renderer in the view.
    static bool isInView(const Renderer& shown, const WorldView& view);

private:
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
};
