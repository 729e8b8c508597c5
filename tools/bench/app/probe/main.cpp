// Draws one frame and ends: without arguments that of an empty window, else the app's first.
// Being one program, both ways load the same libraries.
#include <cstdlib>

#include <epoxy/gl.h>

#include "app/windowed_app.h"

int main(int argc, char** argv) {
    if (argc == 1) {
        const quor::Options options;
        quor::Window window("Bare", options.width, options.height);
        window.MakeCurrent();
        glClear(GL_COLOR_BUFFER_BIT);
        window.ShowBackBuffer();
        glFinish();
        std::_Exit(0);
    }
    quor::WindowedApp app(*quor::ParseOptions(argc, argv, quor::Operator::Driver));
    app.RunFrame();
    glFinish();
    std::_Exit(0);
}
