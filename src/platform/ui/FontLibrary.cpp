/*
 * Finds the font file, starts SDL_ttf and keeps one opened face per pixel size for measuring and
 * rendering. The constructor settles availability once: a message left in problem_ makes font()
 * return null, and then widths and line heights come out as 0 and render() as null. Otherwise
 * font() opens a size on its first request and reuses that face afterwards.
 */
#include "platform/ui/FontLibrary.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace {

constexpr const char* family = "DejaVu Sans";
constexpr int smallestSize = 1;
constexpr int largestSize = 512;

std::optional<std::filesystem::path> askFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    // Both substitutions must come before FcFontMatch: they apply the configuration's rules and
    // fill in the properties the pattern leaves unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* matchedFile = nullptr;
        // Fontconfig always offers some font; only DejaVu Sans itself will do.
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(matchedFamily)) == family) {
            // The path is copied here because the matched strings belong to the pattern destroyed
            // below.
            found = std::filesystem::path(reinterpret_cast<const char*>(matchedFile));
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

} // namespace

FontLibrary& FontLibrary::shared() {
    // Built on the first call and kept, so a font that is missing then is not looked for again.
    static FontLibrary library(locate());
    return library;
}

std::optional<std::filesystem::path> FontLibrary::locate() {
    std::error_code error;
    // The error argument makes a failed file check count as false instead of throwing, so the
    // search goes on to the known path.
    if (auto found = askFontconfig(); found && std::filesystem::is_regular_file(*found, error)) {
        return found;
    }
    if (std::filesystem::is_regular_file(knownPath, error)) {
        return std::filesystem::path(knownPath);
    }
    return std::nullopt;
}

FontLibrary::FontLibrary(std::optional<std::filesystem::path> located) {
    if (!located) {
        problem_ = "the font DejaVu Sans was not found (looked through fontconfig and at " + std::string(knownPath) +
                   "); install the Debian package fonts-dejavu-core";
    } else if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        problem_ = std::string("the font library cannot start: ") + TTF_GetError();
    } else {
        file = *located;
        // Opening one size now makes an unreadable file show up as a problem at once. The probe
        // stays in the map as the face for size 16.
        if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 16)) {
            fonts[16] = probe;
        } else {
            problem_ = "the font file " + file.string() + " cannot be opened: " + TTF_GetError();
        }
    }
    if (!problem_.empty()) {
        Log::write("Text will not show: " + problem_);
    }
}

FontLibrary::~FontLibrary() {
    for (auto& entry : fonts) {
        TTF_CloseFont(entry.second);
    }
}

TTF_Font* FontLibrary::font(int pixelSize) {
    if (!isAvailable()) {
        return nullptr;
    }
    // A size of 0 becomes 1 and 900 becomes 512, so out-of-range requests share the entry of the
    // nearest limit.
    const int size = std::clamp(pixelSize, smallestSize, largestSize);
    auto known = fonts.find(size);
    if (known != fonts.end()) {
        return known->second;
    }
    TTF_Font* opened = TTF_OpenFont(file.c_str(), size);
    // A failed open is stored as null too: that size is not tried again, and the callers treat it
    // like a missing font.
    fonts[size] = opened;
    return opened;
}

int FontLibrary::textWidth(const std::string& text, int pixelSize) {
    TTF_Font* face = font(pixelSize);
    int width = 0;
    int height = 0;
    if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int FontLibrary::lineHeight(int pixelSize) {
    TTF_Font* face = font(pixelSize);
    return face ? TTF_FontLineSkip(face) : 0;
}

SDL_Surface* FontLibrary::render(const std::string& text, int pixelSize) {
    TTF_Font* face = font(pixelSize);
    if (!face || text.empty()) {
        return nullptr;
    }
    // The result is also null when SDL_ttf fails to render the text.
    return TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
}
