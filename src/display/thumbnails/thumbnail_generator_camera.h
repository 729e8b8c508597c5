#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/engine/component.h"

namespace quor {

class GOSpawner;
class ImageView;

// The rig that photographs a model or an image off screen, whatever camera is active. A missing
// file gives a picture of one pixel; a damaged one, or a rig without a camera, throws Error.
class ThumbnailGeneratorCamera final : public Component {
public:
    std::shared_ptr<Texture> TakeScreenShotImage(const std::string& path);
    // The model is read on a worker, past the spawner's cache.
    Task<std::shared_ptr<Texture>> TakeScreenShotAsset(std::string path);

    // Centres the object on the origin and photographs it.
    std::shared_ptr<Texture> TakeScreenShot(GameObject& object);
    // Looks at a box of that size around the origin, from above and from the side.
    void FitCam(const Bounds& bounds);
    std::shared_ptr<Texture> camToTexture();

    int width = 256;
    int height = 256;
    Handle<GOSpawner> goSpawner;
    Handle<ImageView> imageView;  // on a canvas of the rig's camera

private:
    void Awake() override;

    Handle<Camera> cam;
};

}  // namespace quor
