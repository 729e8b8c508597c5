#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/device/text_shaper.h"
#include "platform/engine/forward.h"
#include "platform/engine/texture.h"

namespace quor {

struct AtlasGlyph {
    std::shared_ptr<const Texture> page;  // none for a blank
    Rect box;                             // in pixels from the pen
    Rect uv;
};

// The pictures of the glyphs in use, packed into a few textures so that text draws in one batch.
class GlyphAtlas {
public:
    static constexpr float kLargestSize = 320;

    // A scene has two: glyphs in the world need mipmaps, those on the screen are better without.
    static GlyphAtlas& Of(Scene& scene, bool forWorld);

    explicit GlyphAtlas(bool forWorld) : forWorld(forWorld) {}

    bool IsForWorld() const { return forWorld; }
    // `shift` is the pen's place within its pixel. The result is good until the next call.
    const AtlasGlyph& Find(GlyphId glyph, float pixelSize, float shift);

private:
    AtlasGlyph Pack(const GlyphPicture& picture);
    // For a glyph of that many rows.
    void BeginPage(int rows);

    bool forWorld;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace quor
