#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/forward.h"

namespace quor {

// Shows the picture of an image pack.
class ImageView final : public Component {
public:
    // Throws FileNotFoundError. A file that is no PNG or JPEG picture is logged and shows nothing.
    void Show(const std::string& filePath);
    void CleanUp();

    Handle<Image> image;
};

}  // namespace quor
