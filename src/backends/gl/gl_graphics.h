#pragma once

#include <memory>

#include "backends/gl/gl_context.h"
#include "platform/device/device.h"
#include "platform/engine/graphics.h"

namespace quor {

namespace gl {
class Pipeline;
}

// Graphics over OpenGL ES 3.0. The context is not touched before something is drawn.
class GlGraphics final : public Graphics {
public:
    // `screen` must outlive it.
    GlGraphics(std::shared_ptr<GlContext> context, const ScreenMetrics& screen);
    ~GlGraphics() override;

    // Where the context has a window, frames go straight into its back buffer; there ReadFrame gives
    // nothing, since a shown back buffer keeps nothing. Elsewhere they go into a picture of their own.
    bool DrawFrame(Scene& scene, DrawLists canvases) override;
    Bitmap ReadFrame() override;
    Bitmap Render(const Camera& camera, DrawLists canvases = {}) override;
    std::size_t LiveAssetCount() override;

    // The window lost what it showed: the next frame is drawn even if it would look as the last.
    void ForgetFrame();

    // For measuring what drawing costs: every frame is drawn, also one that would look as the last.
    bool drawsEveryFrame = false;

private:
    gl::Pipeline& Current();

    std::shared_ptr<GlContext> context;
    const ScreenMetrics& screen;
    std::unique_ptr<gl::Pipeline> pipeline;
};

}  // namespace quor
