#include "platform/widgets/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

constexpr int kPageSide = 1024;
// With more than these, most glyphs are of sizes that are no longer shown, and all are forgotten.
constexpr int kMostPages = 6;
constexpr float kSizeSteps = 4;
constexpr float kShiftSteps = 3;
// Larger glyphs look the same on whole pixels.
constexpr float kLargestShifted = 40;

struct Atlases {
    GlyphAtlas screen{false}, world{true};
};

}  // namespace

GlyphAtlas& GlyphAtlas::Of(Scene& scene, bool forWorld) {
    Atlases& atlases = scene.Shared<Atlases>();
    return forWorld ? atlases.world : atlases.screen;
}

const AtlasGlyph& GlyphAtlas::Find(GlyphId glyph, float pixelSize, float shift) {
    const auto sizeStep = std::uint64_t(std::lround(pixelSize * kSizeSteps));
    const auto shiftStep = std::uint64_t(pixelSize > kLargestShifted ? 0 : shift * kShiftSteps);
    const std::uint64_t key =
        std::uint64_t(glyph.face) << 48 | sizeStep << 34 | shiftStep << 32 | glyph.index;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    TextShaper& shaper = Engine::Current().device.Get<TextShaper>();
    AtlasGlyph packed =
        Pack(shaper.Rasterize(glyph, float(sizeStep) / kSizeSteps, float(shiftStep) / kShiftSteps));
    return glyphs[key] = std::move(packed);
}

// Lists that are being drawn keep the pages that they use.
void GlyphAtlas::BeginPage() {
    if (++pageCount > kMostPages) {
        glyphs.clear();
        pageCount = 1;
    }
    page = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide), "Glyphs");
    page->mipmaps = forWorld;
    page->wrapU = page->wrapV = TextureWrap::Clamp;
    shelfX = shelfY = shelfHeight = 0;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphPicture& picture) {
    const int margin = forWorld ? 6 : 1;
    const int width = picture.width + 2 * margin, height = picture.height + 2 * margin;
    if (picture.coverage.empty() || width > kPageSide || height > kPageSide) return {};
    if (shelfX + width > kPageSide) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (!page || shelfY + height > kPageSide) BeginPage();

    const std::uint8_t* coverage = picture.coverage.data();
    for (int row = picture.height - 1; row >= 0; --row) {
        for (int column = 0; column < picture.width; ++column, ++coverage) {
            if (*coverage)
                page->SetPixel(shelfX + margin + column, shelfY + margin + row,
                               {1, 1, 1, *coverage / 255.0f});
        }
    }
    const Vector2 size(width, height), corner(shelfX, shelfY);
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {page,
            {{picture.left - margin, picture.top + margin - height}, size},
            {corner / float(kPageSide), size / float(kPageSide)}};
}

}  // namespace quor
