#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quor {

// Pixels in memory: sRGB with straight alpha, four bytes each in the order r, g, b, a; top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height) * 4) {}

    bool Empty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t Offset(int x, int y) const {
        return (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    }
};

}  // namespace quor
