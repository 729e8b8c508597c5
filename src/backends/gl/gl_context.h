#pragma once

namespace quor {

// An OpenGL ES 3.0 context of the main thread.
class GlContext {
public:
    virtual ~GlContext() = default;
    // Throws Error when the machine has no such context to give.
    virtual void MakeCurrent() = 0;
    // Whether its default framebuffer is a window's back buffer, which shows what is drawn into it.
    virtual bool HasWindow() const = 0;
};

}  // namespace quor
