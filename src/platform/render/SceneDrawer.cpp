#include "platform/render/SceneDrawer.h"

#include "platform/render/PortraitColumn.h"

#include "platform/render/ColorBytes.h"
#include "platform/render/RenderContext.h"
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

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer) : renderer(renderer), painter(renderer, textures_), background(renderer) {}

SceneDrawer::~SceneDrawer() { textures_.release(renderer); }

void SceneDrawer::draw(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth, int pixelHeight) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const PortraitColumn column = PortraitColumn::of(pixelWidth, pixelHeight);
    const bool sides = column.width < pixelWidth;
    if (sides) {
        const SDL_Rect shown{column.left, 0, column.width, column.height};
        SDL_RenderSetViewport(renderer, &shown);
    }
    drawWorld(scene, column.width, column.height);
    RenderContext context{renderer, textures_, column.width, column.height};
    for (ScreenLayer* layer : layers) {
        layer->draw(context);
    }
    if (sides) {
        SDL_RenderSetViewport(renderer, nullptr);
    }
}

void SceneDrawer::drawWorld(const Scene& scene, int pixelWidth, int pixelHeight) {
    const Camera* camera = scene.mainCamera();
    if (camera == nullptr) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        return;
    }
    const Rgba sky = colorBytes(camera->backgroundColor());
    SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, 255);
    SDL_RenderClear(renderer);

    std::vector<const Renderer*> statics, others;
    collectShown<SpriteRenderer>(scene, statics, others);
    collectShown<MeshRenderer>(scene, statics, others);
    sortForDrawing(statics);
    sortForDrawing(others);
    const WorldView view = WorldView::ofCamera(*camera, {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
    background.draw(statics, view, painter);
    for (const Renderer* shown : others) {
        painter.paint(*shown, view);
    }
}
