#pragma once

#include <cstdint>

struct SDL_Texture;

// The pixels of a streaming texture, locked while this lives: a software renderer lends its own,
// as they are. None for a texture of any other access.
class TexturePixels {
public:
    explicit TexturePixels(SDL_Texture* texture);
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;
    ~TexturePixels();

    explicit operator bool() const { return first != nullptr; }
    const std::uint32_t* pixels() const { return first; }
    // Pixels from one row to the next.
    int stride() const { return rowPixels; }
    // The texture's pixel format (an SDL_PIXELFORMAT_ value) and size.
    std::uint32_t format() const { return pixelFormat; }
    int width() const { return columns; }
    int height() const { return rows; }

private:
    SDL_Texture* texture;
    const std::uint32_t* first = nullptr;
    int rowPixels = 0;
    std::uint32_t pixelFormat = 0;
    int columns = 0;
    int rows = 0;
};
