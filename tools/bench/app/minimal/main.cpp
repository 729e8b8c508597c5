// The least that shows a first frame: a window of the app's size drawn once with OpenGL ES 3.0 through SDL,
// and no other library. What the app takes beyond it is the app's own cost.
#include <SDL.h>

#include <cstdlib>

int main() {
    using Clear = void(SDLCALL*)(unsigned);
    using Finish = void(SDLCALL*)();
    constexpr unsigned kColourBuffer = 0x4000;  // GL_COLOR_BUFFER_BIT

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (!clear || !finish) return 1;
    clear(kColourBuffer);
    SDL_GL_SwapWindow(window);
    finish();
    std::_Exit(0);
}
