#include "platform/widgets/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

constexpr int kPageSide = 1024;
// A scene's first page is shorter, since a screen's text takes few rows and a page is uploaded whole.
constexpr int kFirstPageHeight = 256;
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
void GlyphAtlas::BeginPage(int rows) {
    if (++pageCount > kMostPages) {
        glyphs.clear();
        pageCount = 1;
    }
    const int height = pageCount == 1 && rows <= kFirstPageHeight ? kFirstPageHeight : kPageSide;
    page = std::make_shared<Texture>(Bitmap(kPageSide, height), "Glyphs");
    page->premultiplied = true;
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
    if (!page || shelfY + height > page->Height()) BeginPage(height);

    // White, multiplied by the coverage.
    const std::uint8_t* coverage = picture.coverage.data();
    for (int row = picture.height - 1; row >= 0; --row) {
        for (int column = 0; column < picture.width; ++column, ++coverage) {
            const float alpha = *coverage / 255.0f;
            if (*coverage)
                page->SetPixel(shelfX + margin + column, shelfY + margin + row, {alpha, alpha, alpha, alpha});
        }
    }
    const Vector2 size(width, height), corner(shelfX, shelfY), pageSize(page->Width(), page->Height());
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {page,
            {{picture.left - margin, picture.top + margin - height}, size},
            {corner / pageSize, size / pageSize}};
}

}  // namespace quor
