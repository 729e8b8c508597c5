/*
 * Reads and decodes a picture file and puts it on the image widget, which stays disabled while
 * there is no picture.
 */
#include "display/media/image_view.h"

#include "display/media/file_not_found.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/image_codec.h"
#include "platform/engine/engine.h"
#include "platform/widgets/image.h"

namespace quor {

void ImageView::Show(const std::string& filePath) {
    const auto bytes = ReadFile(filePath);
    if (!bytes) throw FileNotFoundError(filePath);
    // Only after the file was read, so a missing file leaves the former picture in place, while
    // one that cannot be decoded leaves none.
    CleanUp();
    LogErrorsOf([&] {
        const auto texture =
            std::make_shared<Texture>(Engine::Current().device.Get<ImageCodec>().Decode(*bytes));
        // Repeating would blend opposite edges into each other at the border.
        texture->wrapU = texture->wrapV = TextureWrap::Clamp;
        image->sprite = Sprite(texture);
        image->SetEnabled(true);
    });
}

void ImageView::CleanUp() {
    image->sprite = {};
    // Without a sprite it would be a white rectangle.
    image->SetEnabled(false);
}

}  // namespace quor
