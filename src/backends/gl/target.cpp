/*
 * Sizes the storage of framebuffers and moves their finished pixels into another framebuffer or a
 * bitmap. Resize has to give a target its size before Bind, DrawTo or Read have pixels to work on.
 * DrawTo samples the picture with a program where it can; otherwise CopyTo blits it, by way of a
 * second, flat target when the destination is the window. These calls change the context's
 * bindings, and drawing also its viewport and scissor box, without putting them back.
 */
#include "backends/gl/target.h"

#include <algorithm>

#include <fmt/core.h>

#include "backends/gl/premultiplication.h"
#include "platform/core/errors.h"

namespace quor::gl {
namespace {

constexpr int kSamples = 4;

void Allocate(GLenum attachment, GLuint buffer, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// A pixel's centre lies half a unit past its index, so rounding an edge finds the first pixel
// whose centre is beyond it: 2.3 to 5.4 gives min 2 and max 5, that is pixels 2, 3 and 4. Areas
// that share an edge therefore neither overlap nor leave a gap.
PixelBox PixelBox::Covering(Vector2 areaMin, Vector2 areaMax, PixelBox limit) {
    // Negated so that a NaN edge, which fails every comparison, gives an empty box too.
    if (!(areaMin.x <= areaMax.x && areaMin.y <= areaMax.y)) return {};
    const auto nearest = [&](Vector2 point) {
        // Clamped before the conversion, since a huge or infinite float does not fit an int.
        return glm::ivec2(glm::round(glm::clamp(point, Vector2(limit.min), Vector2(limit.max))));
    };
    return {nearest(areaMin), nearest(areaMax)};
}

void Target::Resize(glm::ivec2 wanted) {
    if (wanted == size || kind == Kind::Window) {
        size = wanted;
        return;
    }
    // Stays zero until the framebuffer proves complete, so that after a throw a second request for
    // the same size is tried again and not taken as done.
    size = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (kind == Kind::Flat) {
        glBindTexture(GL_TEXTURE_2D, *picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.x, wanted.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps; with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *picture, 0);
    } else if (sampled) {
        // Its storage cannot change size, so each size takes a new texture.
        picture.emplace();
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, *picture);
        // GL_TRUE fixes the sample locations, which a framebuffer demands of a multisampled
        // texture that is attached beside a renderbuffer, here the depth.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, kSamples, GL_RGBA8, wanted.x, wanted.y, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, *picture, 0);
    } else {
        Allocate(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, kSamples, wanted);
    }
    if (kind == Kind::SmoothWithDepth)
        Allocate(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, kSamples, wanted);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(fmt::format("Cannot draw a picture of {} x {} pixels", wanted.x, wanted.y));
    size = wanted;
}

void Target::Bind(PixelBox area) const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, size.x, size.y);
    area.Scissor();
}

void Target::CopyTo(GLuint destination, PixelBox area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    area.Scissor();
    glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, area.min.x, area.min.y, area.max.x,
                      area.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Target::Target(Kind kind)
    : kind(kind), sampled(kind == Kind::Flat || (kind == Kind::SmoothWithDepth && epoxy_gl_version() >= 31)) {
    if (kind == Kind::Flat) picture.emplace();
}

void Target::DrawTo(GLuint destination, PixelBox area, CopyPrograms& copies) {
    if (kind == Kind::Window) throw Error("The window's picture cannot be drawn elsewhere");
    if (!sampled) {
        // A blit that resolves samples must keep their format, which the window's may not have.
        if (destination != 0) return CopyTo(destination, area);
        // Made on first need and kept. It is flat and so always sampled, which ends the recursion
        // after one step.
        if (!resolved) resolved = std::make_unique<Target>(Kind::Flat);
        resolved->Resize(size);
        CopyTo(resolved->Framebuffer(), area);
        return resolved->DrawTo(destination, area, copies);
    }
    kind == Kind::Flat ? copies.Flat() : copies.Multisampled();  // put in use
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, size.x, size.y);
    area.Scissor();
    // The copied pixels replace what was there. All three switches stay off afterwards, so later
    // draws must set what they need.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindTexture(kind == Kind::Flat ? GL_TEXTURE_2D : GL_TEXTURE_2D_MULTISAMPLE, *picture);
    // A core profile refuses to draw without a vertex array object, even when it holds no
    // attributes.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Bitmap Target::Read() const {
    if (kind == Kind::Window) return {};
    Bitmap bitmap(size.x, size.y);
    if (bitmap.Empty()) return bitmap;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL delivers the bottom row first. Rows trade places from the outside in: of five, 0 with
    // 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, size.y - 1 - y));
    DivideByAlpha(bitmap);
    return bitmap;
}

}  // namespace quor::gl
