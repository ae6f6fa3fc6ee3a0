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
    const float bakeScale = std::min(pixelsPerUnit, static_cast<float>(largestSide(renderer)) / longest);
    const int width = std::max(1, static_cast<int>(std::ceil(area.width() * bakeScale)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height() * bakeScale)));
    // The picture's pixels cover the area exactly.
    area.max = area.min + Vector2{width / bakeScale, height / bakeScale};
    const WorldView bakeView{area.center(), bakeScale, {static_cast<float>(width), static_cast<float>(height)}};
    std::vector<Uint32> pixels = paintOffscreen(renderers, bakeView, painter);
    if (pixels.empty()) {
        return false;
    }
    undoPremultipliedAlpha(pixels);
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (picture == nullptr) {
        return false;
    }
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    ++bakes;
    return true;
}

std::vector<Uint32> StaticBackground::paintOffscreen(const std::vector<const Renderer*>& renderers,
                                                     const WorldView& bakeView, RendererPainter& painter) {
    const int width = static_cast<int>(bakeView.pixelSize.x), height = static_cast<int>(bakeView.pixelSize.y);
    SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (canvas == nullptr) {
        return {};
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, canvas);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    for (const Renderer* shown : renderers) {
        painter.paint(*shown, bakeView);
    }
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           width * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(canvas);
    return read ? pixels : std::vector<Uint32>{};
}

void StaticBackground::undoPremultipliedAlpha(std::vector<Uint32>& pixels) {
    for (Uint32& pixel : pixels) {
        const Uint32 alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        auto channel = [&](int shift) { return std::min<Uint32>(255, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
        pixel = (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
}

int StaticBackground::largestSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return maxSide;
    }
    int side = maxSide;
    for (const int limit : {info.max_texture_width, info.max_texture_height}) {
        if (limit > 0) {
            side = std::min(side, limit);
        }
    }
    return side;
}
