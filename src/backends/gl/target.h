#pragma once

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
    // A Window target is the back buffer of the context's window, which it only sizes; it cannot be read.
    enum class Kind { Flat, SmoothWithDepth, Window };

    explicit Target(Kind kind);

    // Loses the content when the size changes. Throws Error for a size that the GPU refuses.
    void Resize(glm::ivec2 wanted);
    PixelBox Whole() const { return {{}, size}; }

    // Draws go to `area` of this target from now on.
    void Bind(PixelBox area) const;
    // Puts `area` of a smooth target into the same pixels of the framebuffer `destination`, where 0 names
    // the window, by drawing with the program of `copies`: a software driver builds the shader of a blit
    // anew in every process, while ours comes from its cache. Blits where the context cannot sample a
    // multisampled picture.
    void DrawTo(GLuint destination, PixelBox area, CopyPrograms& copies) const;
    GLuint Framebuffer() const { return kind == Kind::Window ? 0 : GLuint(framebuffer); }
    Bitmap Read() const;

private:
    void CopyTo(GLuint destination, PixelBox area) const;

    Kind kind;
    bool drawable;  // a smooth target whose samples DrawTo reads itself; any other is blitted
    glm::ivec2 size;
    FramebufferName framebuffer;
    RenderbufferName color;
    std::optional<TextureName> picture;  // the colour of a flat or a drawable target
    VertexArrayName noVertices;
    RenderbufferName depth;
};

}  // namespace quor::gl
