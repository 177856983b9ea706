/*
 * Opens a plain GL window, presents a single cleared frame and shuts down again, noting the moment
 * the frame was handed over. That gives a startup time with nothing but SDL and GL in it. The
 * report line goes to stdout, errors to stderr.
 */
#include "BareWindow.h"

#include <GL/gl.h>
#include <SDL.h>
#include <cstdio>

namespace demo {

// Prints nanoseconds since the steady clock's own epoch. The number means something only next to
// another reading of that clock.
void PrintStartupReport(std::chrono::steady_clock::time_point firstPresent) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(firstPresent.time_since_epoch()).count();
    std::printf("first_present_ns %lld\n", static_cast<long long>(ns));
}

int RunBareWindow(int width, int height, bool report) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    // These must be set before the window is created, as SDL picks the pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    // A failed window leaves the context null too, so one branch handles both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "Cannot open a GL window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Taken right after the swap and before glFinish, so waiting for the remaining GL work is not
    // counted.
    const auto presented = std::chrono::steady_clock::now();
    glFinish();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (report) PrintStartupReport(presented);
    return 0;
}

} // namespace demo
