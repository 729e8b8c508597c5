/*
 * Decodes and analyses marker pictures on the library's own job queue, so that callers get a
 * shared future at once and poll it, or block on it, through ModelOf.
 */
#include "platform/ar/image_library.h"

#include "platform/core/log.h"
#include "platform/device/image_codec.h"
#include "platform/engine/engine.h"

namespace quor {

std::shared_ptr<const ImageModel> ModelOf(const PreparedImage& image, bool wait) {
    return IsReady(image, wait) ? image.get() : nullptr;
}

PreparedImage ImageLibrary::Prepare(std::string name, std::string pictureFile) {
    const Device& device = Engine::Current().device;
    // The codec and vision are fetched on the calling thread and kept by the job, which then need
    // not ask for the current engine.
    return workers.Submit([codec = device.Share<ImageCodec>(), vision = device.Share<Vision>(),
                           name = std::move(name),
                           file = std::move(pictureFile)]() mutable -> std::shared_ptr<const ImageModel> {
        // The job lives as long as its result, and the file need not.
        const std::string bytes = std::move(file);
        try {
            return vision->Prepare(codec->Decode(bytes));
        } catch (const std::exception& error) {
            LogError("Skipped the marker '{}': {}", name, error.what());
            return nullptr;
        }
    });
}

}  // namespace quor
