/*
 * Draws frames into the lasting `frame` target, and single pictures into targets that Render makes
 * and drops. Both sweep the assets first and then go through DrawCamera, which asks a SceneView
 * what is in sight, paints the background, and draws the items in the order the view gives.
 * Overlay canvases are drawn only by Draw, on top of the finished world. The GL states set in the
 * constructor hold for all of this, so the context must be current before a Pipeline is made.
 */
#include "backends/gl/pipeline.h"

#include <algorithm>

#include "backends/gl/cover.h"

#include "platform/engine/camera.h"
#include "platform/engine/texture.h"

namespace quor::gl {
namespace {

// Flattens depth, so that a tilted widget is not cut off.
Matrix4 PixelsToClip(const Target& target) {
    // In a target of 800 by 600, pixel (400, 600) lands on (400 * 2 / 800 - 1, 600 * 2 / 600 - 1)
    // = (0, 1).
    return Compose({-1, -1, 0}, {}, {2.0f / Vector2(target.Whole().max), 0});
}

void Clear(Color color) {
    // glClear obeys the depth mask, so a mask left off by an earlier draw would keep the old
    // depths. The scissor box confines the clear too.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Pipeline::Pipeline(bool intoWindow) : frame(intoWindow ? Target::Kind::Window : Target::Kind::Flat) {
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Colours arrive already multiplied by their alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

bool Pipeline::DrawFrame(const Camera* camera, DrawLists canvases, glm::ivec2 size, bool evenIfUnchanged) {
    assets.Sweep();
    // Write stands first so that a forced frame is recorded too; the other way round, the short
    // circuit would skip it.
    if (!shown.Write(camera, canvases, size) && !evenIfUnchanged) return false;
    try {
        Draw(camera, canvases, size);
    } catch (...) {
        // The record is of a frame that nobody sees.
        shown.Forget();
        throw;
    }
    return true;
}

void Pipeline::Draw(const Camera* camera, DrawLists canvases, glm::ivec2 size) {
    frame.Resize(size);
    // Under a screen of opaque colour the world cannot show, and on a software renderer it is dear: a
    // multisampled target, its shaders and the copy of it.
    const bool hidden = std::ranges::any_of(
        canvases, [&](const DrawList* canvas) { return CoversOpaquely(*canvas, frame.Whole()); });
    if (camera && !hidden) {
        // A frame is made opaque here, while Render keeps the alpha of the background colour.
        DrawCamera(*camera, canvases, camera->backgroundColor.WithAlpha(1), frame, smoothFrame);
    } else {
        frame.Bind(frame.Whole());
        Clear(Color::Black());
    }
    // DrawCamera can leave another target or a smaller area bound.
    frame.Bind(frame.Whole());
    for (const DrawList* canvas : canvases) {
        if (canvas->overlay) canvasPainter.Draw(*canvas, PixelsToClip(frame), frame.Whole());
    }
}

Bitmap Pipeline::Render(const Camera& camera, DrawLists canvases, glm::ivec2 size) {
    assets.Sweep();
    // With targets of its own, a picture disturbs neither `frame` nor the record of what it shows.
    Target picture(Target::Kind::Flat), smooth(Target::Kind::SmoothWithDepth);
    picture.Resize(size);
    DrawCamera(camera, canvases, camera.backgroundColor, picture, smooth);
    return picture.Read();
}

void Pipeline::DrawBackground(const Camera& camera, Color clearColor, const Target& target, PixelBox area) {
    target.Bind(area);
    Clear(clearColor);
    if (!camera.background || camera.background->Pixels().Empty()) return;

    const Vector2 screen = target.Whole().max;
    Vector2 size(camera.background->Width(), camera.background->Height());
    // The larger ratio fills the screen and lets the rest hang over. A picture of 400 by 400 on
    // 800 by 600 has ratios 2 and 1.5, so it becomes 800 by 800 and starts at (0, -100).
    size *= std::max(screen.x / size.x, screen.y / size.y);
    DrawList picture;
    picture.Add({.rect = {(screen - size) * 0.5f, size}}, Matrix4(1), {.texture = camera.background});
    canvasPainter.Draw(picture, PixelsToClip(target), area);
}

void Pipeline::DrawCamera(const Camera& camera, DrawLists canvases, Color clearColor, Target& target,
                          Target& smooth) {
    const SceneView view(camera, canvases, target.Whole());
    DrawBackground(camera, clearColor, target, target.Whole());
    // Multisampling is dear in software, so it covers only the pixels that the world can touch.
    if (view.isSpatial) {
        // From here the items land in `smooth`; otherwise `target` is still bound from the line
        // above. The background is repeated because the copy at the end replaces the whole area.
        smooth.Resize(target.Whole().max);
        DrawBackground(camera, clearColor, smooth, view.area);
    }

    // Depth counts only among the items of the world; the background and the overlays are drawn
    // with the test off.
    glEnable(GL_DEPTH_TEST);
    for (const ViewItem& item : view.items) {
        if (item.canvas) {
            canvasPainter.Draw(*item.canvas, view.projection * view.toView, view.area);
        } else {
            meshes.Draw(item, view);
        }
    }
    glDisable(GL_DEPTH_TEST);
    if (view.isSpatial) smooth.DrawTo(target.Framebuffer(), view.area, copies);
}

}  // namespace quor::gl
