#include "backends/gl/functions.h"

#include <dlfcn.h>

#include <mutex>

#include <epoxy/gl.h>

namespace quor::gl {
namespace {

// Where epoxy finds the functions of an OpenGL ES context.
constexpr const char* kEsLibrary = "libGLESv2.so.2";

template <class Pointer>
void Take(void* library, Pointer& pointer, const char* name) {
    if (void* const found = dlsym(library, name)) pointer = reinterpret_cast<Pointer>(found);
}

// Every function that the painters call takes the pointer that epoxy would otherwise find on its first call;
// `##` keeps the preprocessor from turning the name into epoxy's own.
void TakeFromLibrary() {
    if (epoxy_is_desktop_gl()) return;
    // Epoxy would load it for the first call as well, and it stays for the life of the process, since the
    // functions are taken from it; where it cannot be loaded, epoxy is left to look.
    void* const library = dlopen(kEsLibrary, RTLD_LAZY);
    if (!library) return;
#define QUOR_TAKE(name) Take(library, epoxy_##name, #name)
    QUOR_TAKE(glActiveTexture);
    QUOR_TAKE(glAttachShader);
    QUOR_TAKE(glBindBuffer);
    QUOR_TAKE(glBindFramebuffer);
    QUOR_TAKE(glBindRenderbuffer);
    QUOR_TAKE(glBindTexture);
    QUOR_TAKE(glBindVertexArray);
    QUOR_TAKE(glBlendFunc);
    QUOR_TAKE(glBlitFramebuffer);
    QUOR_TAKE(glBufferData);
    QUOR_TAKE(glCheckFramebufferStatus);
    QUOR_TAKE(glClear);
    QUOR_TAKE(glClearColor);
    QUOR_TAKE(glCompileShader);
    QUOR_TAKE(glCreateProgram);
    QUOR_TAKE(glCreateShader);
    QUOR_TAKE(glCullFace);
    QUOR_TAKE(glDeleteBuffers);
    QUOR_TAKE(glDeleteFramebuffers);
    QUOR_TAKE(glDeleteProgram);
    QUOR_TAKE(glDeleteRenderbuffers);
    QUOR_TAKE(glDeleteShader);
    QUOR_TAKE(glDeleteTextures);
    QUOR_TAKE(glDeleteVertexArrays);
    QUOR_TAKE(glDepthFunc);
    QUOR_TAKE(glDepthMask);
    QUOR_TAKE(glDisable);
    QUOR_TAKE(glDrawArrays);
    QUOR_TAKE(glDrawElements);
    QUOR_TAKE(glEnable);
    QUOR_TAKE(glEnableVertexAttribArray);
    QUOR_TAKE(glFramebufferRenderbuffer);
    QUOR_TAKE(glFramebufferTexture2D);
    QUOR_TAKE(glFrontFace);
    QUOR_TAKE(glGenBuffers);
    QUOR_TAKE(glGenFramebuffers);
    QUOR_TAKE(glGenRenderbuffers);
    QUOR_TAKE(glGenTextures);
    QUOR_TAKE(glGenVertexArrays);
    QUOR_TAKE(glGenerateMipmap);
    QUOR_TAKE(glGetIntegerv);
    QUOR_TAKE(glGetProgramInfoLog);
    QUOR_TAKE(glGetProgramiv);
    QUOR_TAKE(glGetShaderInfoLog);
    QUOR_TAKE(glGetShaderiv);
    QUOR_TAKE(glGetString);
    QUOR_TAKE(glGetUniformLocation);
    QUOR_TAKE(glLinkProgram);
    QUOR_TAKE(glReadPixels);
    QUOR_TAKE(glRenderbufferStorageMultisample);
    QUOR_TAKE(glScissor);
    QUOR_TAKE(glShaderSource);
    QUOR_TAKE(glTexImage2D);
    QUOR_TAKE(glTexParameteri);
    QUOR_TAKE(glTexStorage2DMultisample);
    QUOR_TAKE(glTexSubImage2D);
    QUOR_TAKE(glUniform1f);
    QUOR_TAKE(glUniform1i);
    QUOR_TAKE(glUniform3fv);
    QUOR_TAKE(glUniform4fv);
    QUOR_TAKE(glUniformMatrix4fv);
    QUOR_TAKE(glUseProgram);
    QUOR_TAKE(glVertexAttribPointer);
    QUOR_TAKE(glViewport);
#undef QUOR_TAKE
}

}  // namespace

void ResolveFunctions() {
    static std::once_flag resolved;
    std::call_once(resolved, TakeFromLibrary);
}

}  // namespace quor::gl
