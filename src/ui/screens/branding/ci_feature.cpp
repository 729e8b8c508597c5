#include "ui/screens/branding/ci_feature.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/scene.h"
#include "platform/widgets/image.h"

namespace quor {

Color CIFeature::GetColor(CIStyles style) {
    if (colors.empty()) {
        // clang-format off
        colors = {
            none,
            text_dark, text_light, text_medium, text_misc1, text_misc2, text_misc3, text_misc4,
            text_misc5, text_misc6, text_misc7,
            background_dark, background_light, background_medium, background_misc1, background_misc2,
            background_misc3, background_misc4, background_misc5, background_misc6, background_misc7,
            button_dark, button_light, button_medium, button_misc1, button_misc2, button_misc3, button_misc4,
            button_misc5, button_misc6, button_misc7,
            icon_dark, icon_light, icon_medium, icon_misc1, icon_misc2, icon_misc3, icon_misc4,
            icon_misc5, icon_misc6, icon_misc7,
        };
        // clang-format on
    }
    if (std::size_t(style) >= colors.size()) throw OutOfRangeError("There is no such CI style");
    return colors[std::size_t(style)];
}

void CIElement::StartOff() {
    CIFeature* palette = scene().FindObjectOfType<CIFeature>();
    if (!palette)
        return LogInfo("NO CIFEATURE FOUND --------------------------------------------------------------");
    Graphic* graphic = gameObject().GetComponent<Image>();
    if (!graphic) graphic = gameObject().GetComponent<Graphic>();
    if (!graphic) {
        return LogInfo("{}: <color=orange>has a CI style but neither an image nor a text component</color>",
                       gameObject().name);
    }
    graphic->color = palette->GetColor(ciStyle);
}

}  // namespace quor
