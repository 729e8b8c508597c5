#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/ar/job_queue.h"
#include "platform/device/vision.h"

namespace quor {

// A marker picture on its way to being recognisable. It ends as null when the picture is unusable.
using PreparedImage = std::shared_future<std::shared_ptr<const ImageModel>>;

// Null while the picture is not prepared; with `wait`, blocks until it is.
std::shared_ptr<const ImageModel> ModelOf(const PreparedImage& image, bool wait);

// Prepares marker pictures in the background, in the order given.
class ImageLibrary {
public:
    // A damaged or featureless picture is logged under `name`.
    PreparedImage Prepare(std::string name, std::string pictureFile);

private:
    JobQueue workers{2};
};

}  // namespace quor
