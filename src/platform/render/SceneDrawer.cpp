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

namespace {

template <class T>
void collectShown(const Scene& scene, std::vector<const Renderer*>& statics, std::vector<const Renderer*>& others) {
    for (const T* shown : scene.findObjectsOfType<T>()) {
        if (shown->enabled()) {
            (shown->isStaticBackground() ? statics : others).push_back(shown);
        }
    }
}

void sortForDrawing(std::vector<const Renderer*>& renderers) {
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer() != b->sortingLayer()) {
            return a->sortingLayer() < b->sortingLayer();
        }
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        return a->gameObject().id() < b->gameObject().id();
    });
}

SceneDrawer::ShownRenderers shownRenderers(const Scene& scene) {
    SceneDrawer::ShownRenderers shown;
    collectShown<SpriteRenderer>(scene, shown.statics, shown.others);
    collectShown<MeshRenderer>(scene, shown.statics, shown.others);
    sortForDrawing(shown.statics);
    sortForDrawing(shown.others);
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
    for (std::size_t row = 0; row < std::min(covers.size(), more.size()); ++row) {
        if (more[row].width() > covers[row].width()) {
            covers[row] = more[row];
        }
    }
}

// The smallest rectangle holding the open areas the renderer reaches; none when it reaches none.
std::optional<SDL_Rect> openAreaReached(const Renderer& shown, const std::vector<PixelArea>& open, const WorldView& view) {
    const Rect bounds = shown.bounds();
    std::optional<SDL_Rect> reached;
    for (const PixelArea& area : open) {
        if (!bounds.overlaps(view.worldOf(area))) {
            continue;
        }
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        if (reached) {
            SDL_UnionRect(&*reached, &rect, &*reached);
        } else {
            reached = rect;
        }
    }
    return reached;
}

// Adds the renderers to the fingerprint: all of them without a view, else those that reach
// the open areas of it (what lies wholly under the screens' opaque pixels cannot be seen).
void addRenderers(FrameFingerprint& fingerprint, const std::vector<const Renderer*>& renderers, const WorldView* view,
                  const std::vector<PixelArea>& open) {
    for (const Renderer* shown : renderers) {
        if (view && (!RendererPainter::isInView(*shown, *view) || !openAreaReached(*shown, open, *view))) {
            continue;
        }
        fingerprint.add(shown->gameObject().id());
        fingerprint.add(shown->revision());
        fingerprint.add(shown->transform().worldMatrix());
    }
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer)
    : renderer(renderer), painter(renderer, textures_), background(renderer), shrunkWorld(renderer) {}

SceneDrawer::~SceneDrawer() { textures_.release(renderer); }

void SceneDrawer::draw(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth, int pixelHeight) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const PortraitColumn column = PortraitColumn::of(pixelWidth, pixelHeight);
    const bool sides = column.width < pixelWidth;
    if (sides) {
        const SDL_Rect shown{column.left, 0, column.width, column.height};
        SDL_RenderSetViewport(renderer, &shown);
    }
    RenderContext context{renderer, textures_, column.width, column.height};
    const std::vector<PixelArea> open = updatePictures(layers, context);
    drawWorld(scene, column.width, column.height, open, sides);
    drawLayers(layers, context);
    plan.reset();
    if (sides) {
        SDL_RenderSetViewport(renderer, nullptr);
    }
}

std::vector<PixelArea> SceneDrawer::updatePictures(const std::vector<ScreenLayer*>& layers, RenderContext& context) {
    std::erase_if(pictures, [&](const auto& kept) { return std::ranges::find(layers, kept.first) == layers.end(); });
    std::vector<RowCover> covers;
    for (ScreenLayer* layer : layers) {
        if (layer->keepsPicture()) {
            LayerPicture& picture = pictures[layer];
            picture.update(*layer, context, plannedDrawings(*layer));
            coverWith(covers, picture.opaqueCover());
        }
    }
    return uncoveredAreas(covers, context.pixelWidth, context.pixelHeight);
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
        if (kept != pictures.end() && kept->second.opaqueCover().size() == static_cast<std::size_t>(pixelHeight)) {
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
    return found == plan->layers.end() ? std::nullopt : std::optional(std::move(found->second));
}

void SceneDrawer::drawWorld(const Scene& scene, int pixelWidth, int pixelHeight,
                            const std::vector<PixelArea>& open, bool sides) {
    worldPixels = 0;
    const Camera* camera = scene.mainCamera();
    if (camera == nullptr) {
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
    if (worldDivisor == 1 || !shrunkWorld.begin(pixelWidth, pixelHeight, worldDivisor)) {
        drawWorldIn(scene, *camera, view, open);
        return;
    }
    std::vector<PixelArea> shrunkOpen;
    for (const PixelArea& area : open) {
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
    if (whole) {
        clearWithSky(camera);
        return;
    }
    // What opaque pixels drawn later cover is left as it was: they hide it.
    const Rgba sky = skyOf(camera);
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
    const Rgba sky = skyOf(camera);
    const ShownRenderers shown = plan ? std::move(plan->shown) : shownRenderers(scene);
    background.prepare(shown.statics, view, painter, sky);
    // Where the backdrop lies opaque over the sky, the sky under it is hidden.
    fillWithSky(camera, areasOutside(open, background.opaqueAreas()), view);
    for (const PixelArea& area : open) {
        const SDL_Rect clip{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(renderer, &clip);
        background.draw(shown.statics, view, painter);
        worldPixels += area.width * area.height;
    }
    // Each renderer is drawn once, cut to the open areas it reaches: a stretched picture is
    // stretched once, and what it draws under the screens' opaque pixels is hidden by them.
    for (const Renderer* other : shown.others) {
        if (const std::optional<SDL_Rect> reached = openAreaReached(*other, open, view)) {
            SDL_RenderSetClipRect(renderer, &*reached);
            painter.paint(*other, view);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

std::uint64_t SceneDrawer::fingerprint(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth,
                                       int pixelHeight) {
    FrameFingerprint fingerprint;
    FramePlan found;
    fingerprint.add(static_cast<std::uint64_t>(pixelWidth) << 32 | static_cast<std::uint32_t>(pixelHeight));
    fingerprint.add(static_cast<std::uint64_t>(worldDivisor));
    const PortraitColumn column = PortraitColumn::of(pixelWidth, pixelHeight);
    if (const Camera* camera = scene.mainCamera()) {
        fingerprint.add(camera->gameObject().id());
        fingerprint.add(camera->transform().worldMatrix());
        fingerprint.add(camera->orthographicSize());
        fingerprint.add(camera->backgroundColor());
        found.shown = shownRenderers(scene);
        const WorldView view =
            WorldView::ofCamera(*camera, {static_cast<float>(column.width), static_cast<float>(column.height)});
        addRenderers(fingerprint, found.shown.statics, nullptr, {});
        addRenderers(fingerprint, found.shown.others, &view, openUnderKeptPictures(layers, column.width, column.height));
    }
    for (ScreenLayer* layer : layers) {
        FrameFingerprint own;
        LayerDrawings& drawn = found.layers[layer];
        RenderContext context{renderer, textures_, column.width, column.height, &own,
                              layer->keepsPicture() ? &drawn.drawings : nullptr};
        layer->draw(context);
        drawn.fingerprint = own.value();
        fingerprint.add(own.value());
    }
    plan = std::move(found);
    return fingerprint.value();
}
