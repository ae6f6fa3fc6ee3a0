/*
 * Draws a scene's world with the screen layers over it, and only some rows of both when the rest
 * can stay as it was. fingerprint goes through the coming frame first: it gathers the shown
 * renderers, has each layer draw with a digest in its context, and leaves the results in plan.
 * draw uses that plan up, moving parts out of it, and drops it at the end; without one it gathers
 * the renderers itself and draws the whole frame. Within draw the kept pictures are updated first,
 * because their opaque pixels decide which areas of the world are open and need drawing.
 */
#include "platform/render/SceneDrawer.h"

#include "platform/render/PortraitColumn.h"

#include "platform/render/ColorBytes.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RowCover.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/WorldView.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

template <class T>
void collectShown(const Scene& scene, std::vector<const Renderer*>& statics, std::vector<const Renderer*>& others) {
    for (const T* shown : scene.findObjectsOfType<T>()) {
        if (shown->enabled()) {
            (shown->isStaticBackground() ? statics : others).push_back(shown);
        }
    }
}

// By sorting layer, then order, then the object's creation; renderers of one object in the
// order given. The keys are read once, not at every comparison.
void sortForDrawing(std::vector<const Renderer*>& renderers) {
    struct Keyed {
        int layer;
        int order;
        std::uint64_t object;
        std::size_t given;
        const Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(renderers.size());
    for (const Renderer* shown : renderers) {
        keyed.push_back({shown->sortingLayer(), shown->sortingOrder(), shown->gameObject().id(), keyed.size(), shown});
    }
    // std::ranges::sort does not keep equal elements in order. The position in given, taken as the
    // size before each push, makes every key different, so two renderers of one object cannot swap
    // from frame to frame.
    std::ranges::sort(keyed, {}, [](const Keyed& k) { return std::tie(k.layer, k.order, k.object, k.given); });
    std::ranges::transform(keyed, renderers.begin(), &Keyed::renderer);
}

SceneDrawer::ShownRenderers shownRenderers(const Scene& scene) {
    SceneDrawer::ShownRenderers shown;
    collectShown<SpriteRenderer>(scene, shown.statics, shown.others);
    collectShown<MeshRenderer>(scene, shown.statics, shown.others);
    sortForDrawing(shown.statics);
    sortForDrawing(shown.others);
    // The bounds are taken after the sort, so that otherBounds[i] belongs to others[i]; later
    // loops read both lists by one index. Reordering others afterwards would break that.
    shown.otherBounds.reserve(shown.others.size());
    for (const Renderer* other : shown.others) {
        shown.otherBounds.push_back(other->bounds());
    }
    return shown;
}

// The camera's background colour, made opaque: what the world is drawn over.
Rgba skyOf(const Camera& camera) {
    Rgba sky = colorBytes(camera.backgroundColor());
    sky.a = 255;
    return sky;
}

// Where the covers of several layers meet in a row, the widest stands for them.
void coverWith(std::vector<RowCover>& covers, const std::vector<RowCover>& more) {
    if (covers.empty()) {
        covers = more;
        return;
    }
    // The covers are not joined, since there may be a gap between them: [0, 10) and [20, 40)
    // together would claim columns 10 to 19, where the world is still in sight. Keeping only [20,
    // 40) leaves more open than needed, which costs some drawing but hides nothing.
    for (std::size_t row = 0; row < std::min(covers.size(), more.size()); ++row) {
        if (more[row].width() > covers[row].width()) {
            covers[row] = more[row];
        }
    }
}

// The areas of the view where the world can be seen, with the world each shows.
struct OpenAreas {
    // The two lists run side by side: world[i] is what pixels[i] shows. Bounds are tested in the
    // world, and the pixel area is handed out for clipping.
    std::vector<PixelArea> pixels;
    std::vector<Rect> world;

    OpenAreas(const std::vector<PixelArea>& areas, const WorldView& view) : pixels(areas) {
        world.reserve(pixels.size());
        for (const PixelArea& area : pixels) {
            world.push_back(view.worldOf(area));
        }
    }

    // Whether bounds in the world reach any of the areas.
    bool reachedBy(const Rect& bounds) const {
        return std::ranges::any_of(world, [&](const Rect& area) { return bounds.overlaps(area); });
    }
    // Calls visit(area) for each area bounds in the world reach.
    template <typename Visit> void forEachReachedBy(const Rect& bounds, Visit visit) const {
        for (std::size_t index = 0; index < pixels.size(); ++index) {
            if (bounds.overlaps(world[index])) {
                visit(pixels[index]);
            }
        }
    }
};

// The parts of the areas within the rows.
std::vector<PixelArea> withinRows(const std::vector<PixelArea>& areas, const PixelRows& rows) {
    std::vector<PixelArea> within;
    for (const PixelArea& area : areas) {
        // An area over rows 10 to 29 and rows 25 to 39 share rows 25 to 29, giving y 25 and height
        // 5. Areas that share no row are left out.
        const int top = std::max(area.y, rows.first), bottom = std::min(area.y + area.height, rows.end());
        if (bottom > top) {
            within.push_back({area.x, top, area.width, bottom - top});
        }
    }
    return within;
}

// The rows of the view bounds in the world can draw in, with a margin for the pixels their edges
// touch.
PixelRows rowsReached(const Rect& bounds, const WorldView& view) {
    constexpr float margin = 2.0f;
    // The upper edge in the world, max.y, gives the smaller pixel row. Edges at 10.4 and 20.3
    // become 8 and 23 with the margin, so 15 rows from row 8.
    const float top = std::floor(view.toPixels({bounds.min.x, bounds.max.y}).y - margin);
    const float bottom = std::ceil(view.toPixels({bounds.min.x, bounds.min.y}).y + margin);
    const float limit = view.pixelSize.y;
    // Clamping before the cast keeps far-off bounds within int, and puts both ends of bounds
    // wholly above or below the view on the same row, which gives a count of 0.
    const int first = static_cast<int>(std::clamp(top, 0.0f, limit));
    return {first, static_cast<int>(std::clamp(bottom, 0.0f, limit)) - first};
}

// A digest of the renderer and where it lies in the world.
std::uint64_t digestOf(const Renderer& shown) {
    FrameFingerprint own;
    own.add(shown.gameObject().id());
    own.add(shown.revision());
    own.add(shown.transform().worldMatrix());
    return own.value();
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer)
    : renderer(renderer), painter(renderer, textures_), background(renderer), shrunkWorld(renderer) {}

// The renderer must still exist here, as the textures are released through it.
SceneDrawer::~SceneDrawer() { textures_.release(renderer); }

void SceneDrawer::draw(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth, int pixelHeight) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const PortraitColumn column = PortraitColumn::of(pixelWidth, pixelHeight);
    const bool sides = column.width < pixelWidth;
    if (sides) {
        const SDL_Rect shown{column.left, 0, column.width, column.height};
        // From here on x = 0 is the column's left edge, so all that follows works in column
        // coordinates. The viewport is put back at the end of the frame.
        SDL_RenderSetViewport(renderer, &shown);
    }
    RenderContext context{renderer, textures_, column.width, column.height};
    context.frame = frame;
    // This has to come before the next two steps: the rows the pictures redrew, and whether one is
    // drawn directly, are read as this update leaves them.
    const std::vector<PixelArea> open = updatePictures(layers, context);
    const std::vector<PixelRows> redrawn = rowsThePicturesRedrew();
    // No value means the whole frame has to be drawn. An empty list is something else: drawRows
    // then paints nothing.
    const std::optional<std::vector<PixelRows>> rows = damagedRows(scene, redrawn, column.height);
    if (rows) {
        drawRows(scene, layers, context, open, redrawn, *rows);
    } else {
        drawWorld(scene, column.width, column.height, open, sides);
        drawLayers(layers, context);
    }
    if (keepsPixels && plan) {
        // By now the renderers and the layers' drawings may have been moved out of the plan, but
        // its frame is still whole. The flag tells damage whether all rows were drawn or only
        // some.
        damage.drawn(std::move(plan->frame), !rows);
    } else {
        // With no plan nothing tells what this frame showed, and with pixels that are not kept
        // nothing remains to add to, so the next frame has nothing to be compared with.
        damage.forget();
    }
    // A plan serves one draw only, since parts of it have been moved out. A second draw without a
    // new fingerprint gathers its own renderers.
    plan.reset();
    if (sides) {
        SDL_RenderSetViewport(renderer, nullptr);
    }
}

std::vector<PixelArea> SceneDrawer::updatePictures(const std::vector<ScreenLayer*>& layers, RenderContext& context) {
    // Pictures are keyed by the layer's address, so those of layers no longer given are dropped
    // here, before the rows redrawn are gathered from all pictures.
    std::erase_if(pictures, [&](const auto& kept) { return std::ranges::find(layers, kept.first) == layers.end(); });
    for (ScreenLayer* layer : layers) {
        if (layer->keepsPicture()) {
            pictures[layer].update(*layer, context, plannedDrawings(*layer));
        }
    }
    return openUnderKeptPictures(layers, context.pixelWidth, context.pixelHeight);
}

std::optional<std::vector<PixelRows>> SceneDrawer::damagedRows(const Scene& scene, const std::vector<PixelRows>& redrawn,
                                                               int pixelHeight) const {
    // Each condition is one drawRows depends on: last frame's pixels to add to, a plan to compare,
    // a world drawn at the view's own size, as it does not go through shrunkWorld, and a camera,
    // which it dereferences unchecked.
    if (!keepsPixels || !plan || worldDivisor != 1 || scene.mainCamera() == nullptr) {
        return std::nullopt;
    }
    // The digest of a layer drawn directly counts towards the whole frame in fingerprint, not row
    // by row, so one such picture is enough to draw everything.
    if (std::ranges::any_of(pictures, [](const auto& kept) { return kept.second.isDrawnDirectly(); })) {
        return std::nullopt;
    }
    return damage.rowsToDraw(plan->frame, redrawn, pixelHeight);
}

void SceneDrawer::drawRows(const Scene& scene, const std::vector<ScreenLayer*>& layers, RenderContext& context,
                           const std::vector<PixelArea>& open, const std::vector<PixelRows>& redrawn,
                           const std::vector<PixelRows>& rows) {
    worldPixels = 0;
    const Camera& camera = *scene.mainCamera();
    const WorldView view = WorldView::ofCamera(
        camera, {static_cast<float>(context.pixelWidth), static_cast<float>(context.pixelHeight)});
    // Prepared once for all runs: prepareWorld moves the renderers out of the plan, and a second
    // call would get the emptied lists.
    const ShownRenderers shown = prepareWorld(scene, camera, view);
    for (const PixelRows& run : rows) {
        drawWorldAreas(camera, view, shown, withinRows(open, run));
        // Where the world was not drawn again, the kept pictures' opaque pixels still cover it as
        // they were: the screens are shown again only over the world drawn again and in the rows
        // the pictures redrew.
        for (const PixelArea& area : shownAgainIn(run, open, redrawn, context.pixelWidth)) {
            showLayersIn(layers, context, area);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

std::vector<PixelRows> SceneDrawer::rowsThePicturesRedrew() const {
    std::vector<PixelRows> redrawn;
    for (const auto& [layer, picture] : pictures) {
        redrawn.insert(redrawn.end(), picture.rowsUpdated().begin(), picture.rowsUpdated().end());
    }
    return joinedRows(std::move(redrawn), 0);
}

std::vector<PixelArea> SceneDrawer::shownAgainIn(const PixelRows& run, const std::vector<PixelArea>& open,
                                                 const std::vector<PixelRows>& redrawn, int pixelWidth) {
    std::vector<PixelArea> areas;
    const auto openBetween = [&](int first, int end) {
        if (end > first) {
            const std::vector<PixelArea> within = withinRows(open, {first, end - first});
            areas.insert(areas.end(), within.begin(), within.end());
        }
    };
    // from is the first row not yet dealt with and only moves down, so redrawn has to be in
    // ascending order without overlaps. For a run of rows 0 to 99 with 40 to 59 redrawn, the
    // result is the open areas in 0 to 39, the full width of 40 to 59, then the open areas in 60
    // to 99.
    int from = run.first;
    for (const PixelRows& rows : redrawn) {
        const int first = std::max(rows.first, run.first), end = std::min(rows.end(), run.end());
        if (end > first) {
            openBetween(from, first);
            areas.push_back({0, first, pixelWidth, end - first});
            from = end;
        }
    }
    openBetween(from, run.end());
    return areas;
}

void SceneDrawer::showLayersIn(const std::vector<ScreenLayer*>& layers, RenderContext& context, const PixelArea& area) {
    const SDL_Rect clip{area.x, area.y, area.width, area.height};
    // A layer drawn directly draws only what reaches the area's rows, cut to the area.
    const std::vector<PixelRows> only{{area.y, area.height}};
    RenderContext inArea = context;
    inArea.onlyRows = &only;
    inArea.cutToRows = true;
    inArea.firstColumn = area.x;
    inArea.endColumn = area.x + area.width;
    for (ScreenLayer* layer : layers) {
        if (layer->keepsPicture()) {
            // A kept picture is shown with the plain context and cut by the clip alone. A layer
            // drawn directly gets no clip; its limits are the rows and columns in inArea. Both
            // kinds stay in one loop so that the layers keep their order over each other.
            SDL_RenderSetClipRect(renderer, &clip);
            pictures[layer].show(*layer, context);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
            layer->draw(inArea);
        }
    }
}

void SceneDrawer::drawLayers(const std::vector<ScreenLayer*>& layers, RenderContext& context) {
    for (ScreenLayer* layer : layers) {
        if (layer->keepsPicture()) {
            pictures[layer].show(*layer, context);
        } else {
            layer->draw(context);
        }
    }
}

std::vector<PixelArea> SceneDrawer::openUnderKeptPictures(const std::vector<ScreenLayer*>& layers, int pixelWidth,
                                                          int pixelHeight) const {
    std::vector<RowCover> covers;
    for (const ScreenLayer* layer : layers) {
        const auto kept = pictures.find(layer);
        if (layer->keepsPicture() && kept != pictures.end() &&
            kept->second.opaqueCover().size() == static_cast<std::size_t>(pixelHeight)) {
            coverWith(covers, kept->second.opaqueCover());
        }
    }
    return uncoveredAreas(covers, pixelWidth, pixelHeight);
}

std::optional<LayerDrawings> SceneDrawer::plannedDrawings(const ScreenLayer& layer) {
    if (!plan) {
        return std::nullopt;
    }
    const auto found = plan->layers.find(&layer);
    // The drawings are moved out, so each layer can be asked for once per plan.
    return found == plan->layers.end() ? std::nullopt : std::optional(std::move(found->second));
}

void SceneDrawer::drawWorld(const Scene& scene, int pixelWidth, int pixelHeight,
                            const std::vector<PixelArea>& open, bool sides) {
    worldPixels = 0;
    const Camera* camera = scene.mainCamera();
    if (camera == nullptr) {
        // Without a camera there is no view to draw through, so the frame is black and only the
        // layers appear on it.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        return;
    }
    const Vector2 size{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    const WorldView view = WorldView::ofCamera(*camera, size);
    if (sides) {
        // The frame's sides beside the column show the sky.
        clearWithSky(*camera);
    }
    // When the smaller picture cannot be begun, the world is drawn at full size instead. begin is
    // not called at all for a divisor of 1.
    if (worldDivisor == 1 || !shrunkWorld.begin(pixelWidth, pixelHeight, worldDivisor)) {
        drawWorldIn(scene, *camera, view, open);
        return;
    }
    std::vector<PixelArea> shrunkOpen;
    for (const PixelArea& area : open) {
        // Rounding outwards keeps every open pixel covered: with divisor 2, columns 3 to 6 become
        // 1 to 3, which stand for 2 to 7. Rounding inwards would leave open pixels at the edges
        // undrawn.
        shrunkOpen.push_back(area.dividedOutwards(worldDivisor));
    }
    drawWorldIn(scene, *camera, view.dividedBy(worldDivisor), shrunkOpen);
    shrunkWorld.end(open);
}

void SceneDrawer::clearWithSky(const Camera& camera) {
    const Rgba sky = skyOf(camera);
    SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, sky.a);
    SDL_RenderClear(renderer);
}

void SceneDrawer::fillWithSky(const Camera& camera, const std::vector<PixelArea>& areas, const WorldView& view) {
    const bool whole = areas.size() == 1 && areas.front() == PixelArea{0, 0, static_cast<int>(view.pixelSize.x),
                                                                       static_cast<int>(view.pixelSize.y)};
    // A clear wipes the full target, whatever the clip, so it is used only when the single area is
    // exactly the view. In a frame drawn in rows it would otherwise erase the rows being kept.
    if (whole) {
        clearWithSky(camera);
        return;
    }
    // What opaque pixels drawn later cover is left as it was: they hide it.
    const Rgba sky = skyOf(camera);
    // The sky is opaque, so nothing needs blending. The mode set at the start of draw is put back
    // afterwards, as the drawing that follows counts on it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, sky.a);
    for (const PixelArea& area : areas) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderFillRect(renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawWorldIn(const Scene& scene, const Camera& camera, const WorldView& view,
                              const std::vector<PixelArea>& open) {
    drawWorldAreas(camera, view, prepareWorld(scene, camera, view), open);
}

SceneDrawer::ShownRenderers SceneDrawer::prepareWorld(const Scene& scene, const Camera& camera, const WorldView& view) {
    // The plan's renderers are used as they stand, without checking them against the scene, so
    // fingerprint must have been given the same scene as this draw.
    ShownRenderers shown = plan ? std::move(plan->shown) : shownRenderers(scene);
    // This has to come before drawWorldAreas, which asks the background for its opaque areas and
    // leaves the sky out under them.
    background.prepare(shown.statics, view, painter, skyOf(camera));
    return shown;
}

void SceneDrawer::drawWorldAreas(const Camera& camera, const WorldView& view, const ShownRenderers& shown,
                                 const std::vector<PixelArea>& open) {
    SDL_RenderSetClipRect(renderer, nullptr);
    // Where the backdrop lies opaque over the sky, the sky under it is hidden.
    fillWithSky(camera, areasOutside(open, background.opaqueAreas()), view);
    for (const PixelArea& area : open) {
        const SDL_Rect clip{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(renderer, &clip);
        background.draw(shown.statics, view, painter);
        // Added up over all calls, so callers set it to 0 first. In a shrunk world these are the
        // smaller picture's pixels.
        worldPixels += area.width * area.height;
    }
    // Each renderer is drawn cut to each open area it reaches, never past them: a frame drawn
    // again in rows shows the screens again only over the open areas, so what the world drew
    // under their opaque pixels would stay in sight.
    const OpenAreas reachable(open, view);
    // Renderers are the outer loop, so the sorted order holds within each area. One that reaches
    // two areas is painted twice, cut to a different area each time.
    for (std::size_t index = 0; index < shown.others.size(); ++index) {
        reachable.forEachReachedBy(shown.otherBounds[index], [&](const PixelArea& area) {
            const SDL_Rect clip{area.x, area.y, area.width, area.height};
            SDL_RenderSetClipRect(renderer, &clip);
            painter.paint(*shown.others[index], view);
        });
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SceneDrawer::addRenderersSeen(FrameFingerprint& fingerprint, const ShownRenderers& shown, const WorldView& view,
                                   const std::vector<PixelArea>& open, std::vector<FrameDamage::Drawn>& drawn) {
    const Rect visible = view.visibleWorld();
    const OpenAreas reachable(open, view);
    for (std::size_t index = 0; index < shown.others.size(); ++index) {
        const Rect& bounds = shown.otherBounds[index];
        // A renderer out of view, or wholly behind the kept pictures' opaque pixels, adds nothing,
        // so it can move there without making the frame differ.
        if (!bounds.overlaps(visible) || !reachable.reachedBy(bounds)) {
            continue;
        }
        const Renderer& other = *shown.others[index];
        // Drawn shrunk, the world's pixels are not the view's: there a renderer is told by where
        // it lies in the world.
        const std::uint64_t own = worldDivisor == 1 ? painter.placementDigest(other, view) : digestOf(other);
        fingerprint.add(own);
        drawn.push_back({&other, own, rowsReached(bounds, view)});
    }
}

std::uint64_t SceneDrawer::fingerprint(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth,
                                       int pixelHeight) {
    FrameFingerprint fingerprint;
    // What, changed, makes the whole frame differ: all but the renderers of the world and the
    // kept pictures, which say where they changed.
    FrameFingerprint whole;
    FramePlan found;
    // Width goes in the upper 32 bits and height in the lower, so swapping the two gives another
    // value. The cast of the height keeps it out of the width's half.
    whole.add(static_cast<std::uint64_t>(pixelWidth) << 32 | static_cast<std::uint32_t>(pixelHeight));
    whole.add(static_cast<std::uint64_t>(worldDivisor));
    const PortraitColumn column = PortraitColumn::of(pixelWidth, pixelHeight);
    if (const Camera* camera = scene.mainCamera()) {
        whole.add(camera->gameObject().id());
        whole.add(camera->transform().worldMatrix());
        whole.add(camera->orthographicSize());
        whole.add(camera->backgroundColor());
        found.shown = shownRenderers(scene);
        const WorldView view =
            WorldView::ofCamera(*camera, {static_cast<float>(column.width), static_cast<float>(column.height)});
        for (const Renderer* backdrop : found.shown.statics) {
            // The backdrops count towards the whole frame: a change in one of them has no rows of
            // its own to report and redraws everything.
            whole.add(digestOf(*backdrop));
        }
        addRenderersSeen(fingerprint, found.shown, view, openUnderKeptPictures(layers, column.width, column.height),
                         found.frame.drawn);
        // The renderers went into the fingerprint in drawing order, but the list is kept by
        // address, so its order does not depend on the sorting layers. std::less orders unrelated
        // pointers reliably, which a plain < does not promise.
        std::ranges::sort(found.frame.drawn, std::less<const Renderer*>{}, &FrameDamage::Drawn::renderer);
    }
    for (ScreenLayer* layer : layers) {
        FrameFingerprint own;
        LayerDrawings& drawn = found.layers[layer];
        RenderContext context{renderer, textures_, column.width, column.height, &own,
                              layer->keepsPicture() ? &drawn.drawings : nullptr};
        // The layer's digest collects in own. Only a layer that keeps a picture also has its
        // drawings recorded, for updatePictures to pass on to that picture.
        layer->draw(context);
        drawn.fingerprint = own.value();
        fingerprint.add(own.value());
        // The address goes in even for kept pictures, so that a layer that comes or goes makes the
        // whole frame differ.
        whole.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(layer)));
        const auto kept = pictures.find(layer);
        // A kept picture's digest is left out of whole, because the picture tells which rows
        // changed; adding it would redraw the full frame at each change. A layer drawn directly
        // has no such rows, so its digest goes in.
        if (!layer->keepsPicture() || (kept != pictures.end() && kept->second.isDrawnDirectly())) {
            whole.add(own.value());
        }
    }
    found.frame.whole = whole.value();
    fingerprint.add(whole.value());
    // The plan points to renderers and layers without owning them: they must live, and the sorting
    // stay valid, until draw has used it. A plan not yet drawn is replaced.
    plan = std::move(found);
    return fingerprint.value();
}
