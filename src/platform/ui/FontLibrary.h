#pragma once

#include "platform/ui/TextMeasure.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct SDL_Surface;
struct _TTF_Font;

// The user interface's typeface, DejaVu Sans (Debian package fonts-dejavu-core), found at run
// time through fontconfig or at its usual path, and opened at each pixel size asked for.
// It needs no window: text can be measured headless. Without the font, text measures and
// draws as nothing, and one console line says what is missing.
class FontLibrary : public TextMeasure {
public:
    static constexpr const char* knownPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The process's library, opened on first use.
    static FontLibrary& shared();
    // The file of DejaVu Sans, or none when neither fontconfig nor the known path has it.
    static std::optional<std::filesystem::path> locate();

    explicit FontLibrary(std::optional<std::filesystem::path> file);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() override;

    bool isAvailable() const { return problem_.empty(); }
    // Why text cannot be drawn, for a message to the player or the console; empty when it can.
    const std::string& problem() const { return problem_; }

    // Advance width of one line of UTF-8 text, in pixels, at a font size in pixels.
    int textWidth(const std::string& text, int pixelSize) override;
    // Distance from one line's top to the next one's, in pixels.
    int lineHeight(int pixelSize) override;
    // The text in white on transparent, a line high; the caller frees it. Null without the font
    // or for empty text.
    SDL_Surface* render(const std::string& text, int pixelSize);

private:
    _TTF_Font* font(int pixelSize);

    std::filesystem::path file;
    std::string problem_;
    std::map<int, _TTF_Font*> fonts;
};
