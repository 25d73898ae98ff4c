/* The yardstick of a played window: a bare SDL program that opens a window of the given size, draws
 * with the software renderer on the window surface (as the game does on a machine without a GPU),
 * and for each of FRAMES frames clears and fills the whole window and presents it, paced at 60 frames
 * a second.
 *
 * usage: bare_full_redraw WIDTH HEIGHT FRAMES */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const int width = argc > 3 ? atoi(argv[1]) : 0, height = argc > 3 ? atoi(argv[2]) : 0;
    const int frames = argc > 3 ? atoi(argv[3]) : 0;
    if (width <= 0 || height <= 0 || frames <= 0) {
        fprintf(stderr, "usage: bare_full_redraw WIDTH HEIGHT FRAMES\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare_full_redraw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (!renderer) {
        fprintf(stderr, "bare_full_redraw: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 budget = frequency / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) frame = frames;
        SDL_SetRenderDrawColor(renderer, 24, 20, 40, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect all = {0, 0, width, height};
        SDL_SetRenderDrawColor(renderer, 40 + frame % 64, 30, 60, 255);
        SDL_RenderFillRect(renderer, &all);
        SDL_RenderPresent(renderer);
        next += budget;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) SDL_Delay((Uint32)((next - now) * 1000 / frequency));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
