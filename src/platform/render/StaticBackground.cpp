#include "platform/render/StaticBackground.h"

#include "platform/render/RendererPainter.h"
#include "platform/render/WorldView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

StaticBackground::~StaticBackground() { discard(); }

void StaticBackground::discard() {
    if (picture != nullptr) {
        SDL_DestroyTexture(picture);
        picture = nullptr;
    }
}

std::vector<StaticBackground::Stamp> StaticBackground::stampsOf(const std::vector<const Renderer*>& renderers) {
    std::vector<Stamp> result;
    result.reserve(renderers.size());
    for (const Renderer* shown : renderers) {
        result.push_back({shown, shown->gameObject().id(), shown->revision(), shown->transform().version()});
    }
    return result;
}

void StaticBackground::draw(const std::vector<const Renderer*>& renderers, const WorldView& view,
                            RendererPainter& painter) {
    if (renderers.empty()) {
        return;
    }
    std::vector<Stamp> current = stampsOf(renderers);
    const bool fresh = picture != nullptr && current == stamps && bakedPixelsPerUnit == view.pixelsPerUnit;
    if (!fresh) {
        stamps = std::move(current);
        bakedPixelsPerUnit = view.pixelsPerUnit;
        if (!bake(renderers, view.pixelsPerUnit, painter)) {
            // Without a picture to draw into, the renderers are drawn one by one.
            for (const Renderer* shown : renderers) {
                painter.paint(*shown, view);
            }
            return;
        }
    }
    const Vector2 topLeft = view.toPixels({area.min.x, area.max.y});
    const SDL_FRect target{topLeft.x, topLeft.y, area.width() * view.pixelsPerUnit, area.height() * view.pixelsPerUnit};
    SDL_RenderCopyF(renderer, picture, nullptr, &target);
}

bool StaticBackground::bake(const std::vector<const Renderer*>& renderers, float pixelsPerUnit,
                            RendererPainter& painter) {
    discard();
    if (!SDL_RenderTargetSupported(renderer) || pixelsPerUnit <= 0.0f) {
        return false;
    }
    area = renderers.front()->bounds();
    for (const Renderer* shown : renderers) {
        area = area.united(shown->bounds());
    }
    const float longest = std::max({area.width(), area.height(), 1e-3f});
    const float bakeScale = std::min(pixelsPerUnit, maxSide / longest);
    const int width = std::max(1, static_cast<int>(std::ceil(area.width() * bakeScale)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height() * bakeScale)));
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (picture == nullptr) {
        return false;
    }
    // The picture's pixels cover the area exactly.
    area.max = area.min + Vector2{width / bakeScale, height / bakeScale};
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, picture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const WorldView bakeView{area.center(), bakeScale, {static_cast<float>(width), static_cast<float>(height)}};
    for (const Renderer* shown : renderers) {
        painter.paint(*shown, bakeView);
    }
    SDL_SetRenderTarget(renderer, previous);
    ++bakes;
    return true;
}
