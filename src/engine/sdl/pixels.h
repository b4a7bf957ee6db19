#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lootline::engine {

// An image in memory: rows from the top, four bytes per pixel in the order red, green, blue,
// alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        friend bool operator==(const Rgba&, const Rgba&) = default;
    };

    Rgba At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// The pixel rectangle [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Writes a PNG file; throws SdlError naming the path when it cannot.
void SavePng(const Pixels& pixels, const std::string& path);
// Reads any image file SDL_image knows; throws SdlError naming the path when it cannot.
Pixels LoadPng(const std::string& path);

}  // namespace lootline::engine
