#pragma once

#include <cstddef>
#include <span>

#include "platform/core/bitmap.h"
#include "platform/engine/forward.h"

namespace quor {

struct DrawList;

using DrawLists = std::span<const DrawList* const>;

// Draws a scene's renderers and the draw lists of its canvases; reached as `device.Get<Graphics>()`.
// Main thread only. Whatever has a pose that is not finite is left out.
class Graphics {
public:
    virtual ~Graphics() = default;

    // Draws, at the size of the device's screen, what the main camera sees (black without one) and
    // the overlays on top. Returns false, and leaves the last frame as it is, when the picture would be
    // the same as that one.
    virtual bool DrawFrame(Scene& scene, DrawLists canvases) = 0;
    // The frame that was drawn last, opaque; empty where frames go to a screen that keeps none once shown.
    virtual Bitmap ReadFrame() = 0;

    // What `camera` sees now, without overlays, at its pixel size; it need not be enabled. The picture
    // is as transparent as the camera's background. Throws Error for an absurd size.
    virtual Bitmap Render(const Camera& camera, DrawLists canvases = {}) = 0;

    // How many meshes and textures have a copy on the GPU.
    virtual std::size_t LiveAssetCount() = 0;
};

}  // namespace quor
