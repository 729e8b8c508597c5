/*
 * Ties the look of a scene to the theme. Branded marks a node with a style from the palette, and
 * ApplyPalette later creates the palette, fills it with the theme's colours and starts the marked
 * elements.
 */
#include "app/palette.h"

#include "platform/engine/scene.h"

namespace quor {

kit::Node Branded(kit::Node node, CIStyles style) {
    node->AddComponent<CIElement>(style);
    return node;
}

void ApplyPalette(Scene& scene) {
    using namespace theme;
    auto& palette = scene.CreateObject("CIFeature").AddComponent<CIFeature>();
    palette.text_dark = palette.icon_dark = kOnAccent;
    palette.text_light = palette.icon_light = kText;
    palette.text_medium = palette.icon_medium = kTextMuted;
    palette.text_misc1 = palette.icon_misc1 = kAccent;
    palette.text_misc2 = palette.icon_misc2 = kError;
    palette.background_dark = kBackground;
    palette.background_medium = kSurface;
    palette.background_light = kSurfaceHigh;
    palette.background_misc1 = kGlass;
    palette.background_misc2 = kScrim;
    palette.button_dark = kSurfaceHigh;
    palette.button_medium = kOutline;
    palette.button_light = kAccent;

    // Comes last, when the palette is filled. Inactive objects are included because panels may be
    // built hidden; an element added after this call is not reached.
    for (CIElement* element : scene.FindObjectsOfType<CIElement>(Inactive::Include)) element->StartOff();
}

}  // namespace quor
