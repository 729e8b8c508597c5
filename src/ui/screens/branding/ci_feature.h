#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/engine/component.h"

// Corporate-identity colouring: a scene has one palette, and its elements name their colours in it.
namespace quor {

// clang-format off
enum class CIStyles : std::int32_t {
    NONE,
    TEXT_DARK, TEXT_LIGHT, TEXT_MEDIUM, TEXT_MISC_1, TEXT_MISC_2, TEXT_MISC_3, TEXT_MISC_4,
    TEXT_MISC_5, TEXT_MISC_6, TEXT_MISC_7,
    BACKGROUND_DARK, BACKGROUND_LIGHT, BACKGROUND_MEDIUM, BACKGROUND_MISC_1, BACKGROUND_MISC_2,
    BACKGROUND_MISC_3, BACKGROUND_MISC_4, BACKGROUND_MISC_5, BACKGROUND_MISC_6, BACKGROUND_MISC_7,
    BUTTON_DARK, BUTTON_LIGHT, BUTTON_MEDIUM, BUTTON_MISC_1, BUTTON_MISC_2, BUTTON_MISC_3, BUTTON_MISC_4,
    BUTTON_MISC_5, BUTTON_MISC_6, BUTTON_MISC_7,
    ICON_DARK, ICON_LIGHT, ICON_MEDIUM, ICON_MISC_1, ICON_MISC_2, ICON_MISC_3, ICON_MISC_4,
    ICON_MISC_5, ICON_MISC_6, ICON_MISC_7,
};
// clang-format on

class CIFeature final : public Component {
public:
    // The settings are read at first use. Throws OutOfRangeError for a value that names no style.
    Color GetColor(CIStyles style);

    Color none;
    Color text_dark, text_light, text_medium, text_misc1, text_misc2, text_misc3, text_misc4, text_misc5,
        text_misc6, text_misc7;
    Color background_dark, background_light, background_medium, background_misc1, background_misc2,
        background_misc3, background_misc4, background_misc5, background_misc6, background_misc7;
    Color button_dark, button_light, button_medium, button_misc1, button_misc2, button_misc3, button_misc4,
        button_misc5, button_misc6, button_misc7;
    Color icon_dark, icon_light, icon_medium, icon_misc1, icon_misc2, icon_misc3, icon_misc4, icon_misc5,
        icon_misc6, icon_misc7;

private:
    std::vector<Color> colors;  // by style
};

class CIElement final : public Component {
public:
    explicit CIElement(CIStyles ciStyle = CIStyles::NONE) : ciStyle(ciStyle) {}

    // Colours the object's image or icon, else its text, from the scene's palette.
    void StartOff();

    CIStyles ciStyle;
};

}  // namespace quor
