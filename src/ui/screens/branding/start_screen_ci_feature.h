#pragma once

#include <vector>

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace quor {

// Gives the intro its fonts, colours and logo when the scene wakes.
class StartScreenCIFeature final : public Component {
public:
    std::vector<Handle<Text>> textTexts, headerTexts, buttonTexts;
    Font textFont, headerFont, buttonFont;
    Color textColor, headerColor, buttonColor, iconColor;
    std::vector<Handle<Graphic>> buttons, icons, topicDots;
    Handle<Image> logo;
    Sprite logoToInsert;

private:
    void Awake() override;
};

}  // namespace quor
