/*
 * Opens one surfaceless EGL display for the process and keeps an OpenGL ES context on it.
 * MakeCurrent creates the context on its first call and binds it on each call, and any step it
 * checks fails with the same Error.
 */
#include "backends/gl/offscreen_context.h"

#include <epoxy/egl.h>

#include "platform/core/errors.h"

namespace quor {
namespace {

constexpr const char* kFailure = "No OpenGL ES 3.0 context could be made for drawing off screen";

// Loading the driver is slow, so the display stays open for the life of the process.
EGLDisplay Display() {
    // An initialiser that throws leaves the static unset, so a later call tries again.
    static const EGLDisplay display = [] {
        if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
            throw Error(kFailure);
        const EGLDisplay opened = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (!eglInitialize(opened, nullptr, nullptr)) throw Error(kFailure);
        return opened;
    }();
    return display;
}

}  // namespace

OffscreenContext::~OffscreenContext() {
    // Without this return, destroying an unused context would open the display, and an Error
    // thrown in a destructor ends the process.
    if (!context) return;
    eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(Display(), context);
}

void OffscreenContext::MakeCurrent() {
    if (!context) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(Display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (!context || !eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw Error(kFailure);
}

}  // namespace quor
