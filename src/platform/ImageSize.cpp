/*
 * Finds an image's dimensions from the first bytes of its file. readImageSize chooses the parser
 * by extension: exactly ".svg" goes to svgSize, which searches the text of the root tag, and
 * everything else goes to pngSize, which checks a fixed binary layout.
 */
#include "platform/ImageSize.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The most significant byte comes first: 00 00 01 40 gives 320.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

std::optional<PixelSize> pngSize(const std::string& head) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (head.size() < 24 || !std::equal(pngSignature.begin(), pngSignature.end(), head.begin(),
                                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    if (head.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(bytes + 16), height = bigEndian(bytes + 20);
    // The upper bound of 2^24 also keeps the casts to int in range.
    if (width == 0 || height == 0 || width > 1u << 24 || height > 1u << 24) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<float> attribute(const std::string& tag, const char* name) {
    // The leading white space keeps "width" from matching inside "stroke-width". Only a bare
    // number or one in px matches, so width="100%" yields nothing and svgSize turns to the
    // viewBox.
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) {
        return std::nullopt;
    }
    return std::stof(match[1].str());
}

std::optional<PixelSize> svgSize(const std::string& text) {
    const std::size_t open = text.find("<svg");
    // A missing tag passes npos on, so the one test below covers both failures.
    const std::size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    const std::string tag = text.substr(open, close - open);
    std::optional<float> width = attribute(tag, "width"), height = attribute(tag, "height");
    std::smatch box;
    if ((!width || !height) &&
        std::regex_search(tag, box, std::regex(R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))"))) {
        // A side given as an attribute wins over the box; viewBox="0 0 200 100" alone gives 200 by
        // 100.
        width = width ? width : std::stof(box[1].str());
        height = height ? height : std::stof(box[2].str());
    }
    if (!width || !height || *width < 1.0f || *height < 1.0f) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(std::lround(*width)), static_cast<int>(std::lround(*height))};
}

} // namespace

std::optional<PixelSize> readImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    if (file.extension() == ".svg") {
        // The root element comes early; the first few kilobytes hold it.
        std::string text(4096, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Cut to the bytes really read, so that the zero padding of a short file is not parsed.
        text.resize(static_cast<std::size_t>(in.gcount()));
        return svgSize(text);
    }
    std::string head(24, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return pngSize(head);
}
