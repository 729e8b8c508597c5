/*
 * Draws one glyph of the icon font in the middle of the rectangle. The name is looked up at the
 * first Paint that can see it, through a table that all icons of the scene share.
 */
#include "platform/widgets/icon.h"

#include <map>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/painter.h"

namespace quor {
namespace {

class IconGlyphs {
public:
    // The font joins the letters of a name into its one glyph.
    std::optional<GlyphId> Find(const std::string& name) {
        // The empty entry goes in before the lookup, so an unknown name is remembered too and
        // logged once per table, not every frame.
        const auto [entry, isNew] = known.try_emplace(name);
        if (!isNew) return entry->second;
        const ShapedText shaped =
            Engine::Current().device.Get<TextShaper>().Shape({name, {"Material Icons"}});
        // A known name is shaped into a single glyph; any other count means that its letters were
        // not joined.
        if (const auto& glyphs = shaped.lines.front().glyphs; glyphs.size() == 1) {
            entry->second = glyphs.front().id;
        } else {
            LogError("There is no icon named {}", name);
        }
        return entry->second;
    }

private:
    std::map<std::string, std::optional<GlyphId>> known;
};

}  // namespace

void Icon::SetName(std::string value) {
    name = std::move(value);
    // The old glyph stays until Paint looks again, which it does before drawing.
    looked = false;
}

void Icon::Paint(Painter& painter) {
    const Rect box{rectTransform().LocalRect().Center() - size / 2, Vector2(size)};
    if (name.empty() || !painter.CanSee(box)) return;
    if (!std::exchange(looked, true)) glyph = scene().Shared<IconGlyphs>().Find(name);
    if (glyph) painter.Glyph(*glyph, box.position, size, color);
}

}  // namespace quor
