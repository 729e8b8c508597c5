#pragma once

#include "backends/gl/canvas_painter.h"
#include "backends/gl/copy_programs.h"
#include "backends/gl/frame_record.h"
#include "backends/gl/mesh_painter.h"

namespace quor::gl {

// Everything that lives in the context, and the order in which a picture is drawn.
class Pipeline {
public:
    // Frames go into the back buffer of the context's window, or else into a picture of their own.
    explicit Pipeline(bool intoWindow);

    // Into `frame`. False, with the last frame left as it is, when the picture would be the same as that one,
    // unless `evenIfUnchanged`. A frame whose drawing throws counts as not drawn, so the next is tried anew.
    bool DrawFrame(const Camera* camera, DrawLists canvases, glm::ivec2 size, bool evenIfUnchanged);
    Bitmap Render(const Camera& camera, DrawLists canvases, glm::ivec2 size);
    // The next frame is drawn even if it would look as the last.
    void ForgetFrame() { shown.Forget(); }

    AssetCache assets;
    Target frame;

private:
    void Draw(const Camera* camera, DrawLists canvases, glm::ivec2 size);
    void DrawCamera(const Camera& camera, DrawLists canvases, Color clearColor, Target& target,
                    Target& smooth);
    void DrawBackground(const Camera& camera, Color clearColor, const Target& target, PixelBox area);

    MeshPainter meshes{assets};
    CanvasPainter canvasPainter{assets};
    Target smoothFrame{Target::Kind::SmoothWithDepth};
    CopyPrograms copies;
    FrameRecord shown;
};

}  // namespace quor::gl
