#include <dlfcn.h>

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "support/screen/screen_test.h"

namespace quor::test {
namespace {

class FunctionsTest : public ScreenTest {};

// Epoxy would find a function only on its first call, after a vain search for a GLX library.
TEST_F(FunctionsTest, TheFirstFrameTakesEvenFunctionsNotCalledYetFromTheEsLibrary) {
    Shot();
    void* const library = dlopen("libGLESv2.so.2", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    // Called only when a shader fails, or where the context cannot sample a multisampled picture.
    EXPECT_EQ(reinterpret_cast<void*>(epoxy_glGetShaderInfoLog), dlsym(library, "glGetShaderInfoLog"));
    EXPECT_EQ(reinterpret_cast<void*>(epoxy_glBlitFramebuffer), dlsym(library, "glBlitFramebuffer"));
    dlclose(library);
}

}  // namespace
}  // namespace quor::test
