#pragma once

#include <memory>
#include <optional>

#include <glm/ext/vector_int2.hpp>

#include "backends/gl/copy_programs.h"
#include "backends/gl/names.h"
#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"

namespace quor::gl {

// Whole pixels from the bottom left, `max` excluded.
struct PixelBox {
    // The pixels of `limit` whose centres `area` covers.
    static PixelBox Covering(Vector2 areaMin, Vector2 areaMax, PixelBox limit);

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    void Scissor() const { glScissor(min.x, min.y, max.x - min.x, max.y - min.y); }

    glm::ivec2 min;
    glm::ivec2 max;
};

// A picture to draw into. It holds sRGB values multiplied by their alpha, and blends them as they are.
class Target {
public:
    // A Window target is the back buffer of the context's window, which it only sizes; it is drawn into,
    // never read nor drawn elsewhere.
    enum class Kind { Flat, SmoothWithDepth, Window };

    explicit Target(Kind kind);

    // Loses the content when the size changes. Throws Error for a size that the GPU refuses.
    void Resize(glm::ivec2 wanted);
    PixelBox Whole() const { return {{}, size}; }

    // Draws go to `area` of this target from now on.
    void Bind(PixelBox area) const;
    // Puts `area` of a flat or smooth target into the same pixels of the framebuffer `destination`, where 0
    // names the window, by drawing with a program of `copies`: a software driver builds the shader of a blit
    // anew in every process, while ours comes from its cache. Where the context cannot sample a multisampled
    // picture, a blit resolves it: straight into a flat target, whose format is the same, and by way of a
    // flat picture of its own into the window, whose format may differ.
    void DrawTo(GLuint destination, PixelBox area, CopyPrograms& copies);
    GLuint Framebuffer() const { return kind == Kind::Window ? 0 : GLuint(framebuffer); }
    Bitmap Read() const;

private:
    void CopyTo(GLuint destination, PixelBox area) const;

    Kind kind;
    bool sampled;  // whether DrawTo reads the picture itself; else it is a smooth one, which is blitted
    glm::ivec2 size;
    FramebufferName framebuffer;
    RenderbufferName color;
    std::optional<TextureName> picture;  // the colour of a sampled target
    VertexArrayName noVertices;
    RenderbufferName depth;
    std::unique_ptr<Target> resolved;  // for the window, where a smooth target is blitted
};

}  // namespace quor::gl
