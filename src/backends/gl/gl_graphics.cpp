/*
 * Connects the engine's graphics calls to one pipeline, which is built on first use. Drawing and
 * reading go through Current, which makes the context current before any GL call.
 */
#include "backends/gl/gl_graphics.h"

#include <utility>

#include "backends/gl/functions.h"
#include "backends/gl/pipeline.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/camera.h"

namespace quor {
namespace {

constexpr float kLongestPictureSide = 4096;

}  // namespace

GlGraphics::GlGraphics(std::shared_ptr<GlContext> context, const ScreenMetrics& screen)
    : context(std::move(context)), screen(screen) {}

GlGraphics::~GlGraphics() {
    // The pipeline is destroyed after this body, and its GL objects can only be deleted with their
    // context current. Without a pipeline the context is left alone.
    if (pipeline) LogErrorsOf([&] { context->MakeCurrent(); });
}

gl::Pipeline& GlGraphics::Current() {
    context->MakeCurrent();
    if (!pipeline) {
        gl::ResolveFunctions();
        // Straight into the window rather than into a picture that is copied there: that copy's program is
        // the dearer part of a software driver's first frame.
        pipeline = std::make_unique<gl::Pipeline>(context->HasWindow());
    }
    return *pipeline;
}

bool GlGraphics::DrawFrame(Scene& scene, DrawLists canvases) {
    // A screen of 0 x 0 is drawn as 1 x 1, so neither side of the frame is ever zero.
    return Current().DrawFrame(Camera::Main(scene), canvases,
                               glm::max(glm::ivec2(screen.width, screen.height), 1), drawsEveryFrame);
}

Bitmap GlGraphics::ReadFrame() {
    return Current().frame.Read();
}

Bitmap GlGraphics::Render(const Camera& camera, DrawLists canvases) {
    const Vector2 size = camera.PixelSize();
    // Written as a negation so that a size that is not a number is refused too.
    if (!(size.x <= kLongestPictureSide && size.y <= kLongestPictureSide))
        throw Error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
    return Current().Render(camera, canvases, size);
}

std::size_t GlGraphics::LiveAssetCount() {
    if (!pipeline) return 0;
    // Goes through Current, so that the context is current while the cache sweeps.
    Current().assets.Sweep();
    return pipeline->assets.Count();
}

void GlGraphics::ForgetFrame() {
    if (pipeline) pipeline->ForgetFrame();
}

}  // namespace quor
