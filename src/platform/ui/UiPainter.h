#pragma once

#include "platform/math/Affine2.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/PixelRows.h"
#include "platform/ui/Insets.h"

#include <string>
#include <vector>

struct RenderContext;
struct SDL_Rect;
struct SDL_Surface;
struct Sprite;
class TextSurfaceCache;

// Draws user-interface shapes with the SDL renderer of a frame, blending by alpha. Positions
// are given in an object's local plane with the map from there to the screen, in pixels from
// the lower left. The renderer's clip and fill blending are as before once the painter ends.
// When the context carries a fingerprint, the painter draws nothing and adds a digest of each
// drawing's values to it instead (and the drawing's rows and digest to the context's drawings,
// when it has them). When the context has only rows, only the drawings that reach them are
// drawn, cut to them when the context says so.
class UiPainter {
public:
    UiPainter(RenderContext& context, TextSurfaceCache& texts);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    // The rectangle covered by the sprite tinted by color, or filled with color without one.
    void drawRect(const Affine2& toScreen, const Rect& local, const Sprite* sprite, Color color);
    // The sprite as nine pieces: corners drawn at border's size (sprite pixels to local
    // units one to one), edges stretched along one axis, the middle along both.
    void drawSliced(const Affine2& toScreen, const Rect& local, const Sprite& sprite, Color color, const Insets& border);
    // One line of text in color whose upper-left corner is at topLeft; the text is drawn at
    // pixelSize, and unitsPerPixel converts its pixels to the local plane.
    void drawText(const Affine2& toScreen, Vector2 topLeft, const std::string& text, int pixelSize,
                  float unitsPerPixel, Color color);
    // Limits drawing to a screen rectangle (in pixels from the lower left), within the
    // current limit, until the matching popClip.
    void pushClip(const Rect& screen);
    void popClip();
    // Multiplies the red, green and blue of what is drawn from now on (1 draws as given).
    void setShade(float shade) { shade_ = shade; }

private:
    void applyClip() const;
    // Every value of a drawing of local through toScreen, with the shade and clip it is drawn with.
    FrameFingerprint digestOf(const Affine2& toScreen, const Rect& local, const Sprite* sprite, Color color) const;
    // Adds the drawing's digest to the fingerprint, and to the drawings with the rows it reaches.
    void record(const FrameFingerprint& digest, const Affine2& toScreen, const Rect& local);
    // The local rectangle a line of text in the surface covers from topLeft.
    static Rect textArea(const SDL_Surface* surface, Vector2 topLeft, float unitsPerPixel);
    // The rows of the frame local through toScreen can reach, a row more on each side.
    PixelRows rowsReached(const Affine2& toScreen, const Rect& local) const;
    // Whether the drawing reaches any of the rows drawn in (all of them without only rows).
    bool reachesRowsDrawn(const Affine2& toScreen, const Rect& local) const;
    bool cutsToBands() const;
    // Draws once, or cut to only rows once in each band the drawing reaches, clipped to it.
    template <class Draw>
    void inEachBandReached(const Affine2& toScreen, const Rect& local, Draw&& draw);
    // A clip rectangle (in pixels from the lower left) in pixels from the upper left.
    SDL_Rect clipRect(const Rect& screen) const;
    static PixelRows common(const PixelRows& rows, const SDL_Rect& clip);

    RenderContext& context;
    TextSurfaceCache& texts;
    FrameFingerprint* fingerprint;
    std::vector<Rect> clips;
    float shade_ = 1.0f;
    // The renderer's blend mode for fills before this painter, given back at its end.
    int previousBlendMode = 0;
};
