/* The floor of a start-up: SDL opens a 540 x 960 window, clears it once, presents that frame and
 * quits. The render driver is SDL's choice, or SDL_RENDER_DRIVER's. Prints when the frame reached the
 * screen ("first_frame_epoch_us N", wall clock), as the game's report does.
 *   bare_first_frame [controllers-first]
 * controllers-first starts SDL's game-controller subsystem with the video one, before the window,
 * to show what probing the controllers costs a start-up that waits for it. */
#include <SDL.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

int main(int argc, char** argv) {
    const int controllersFirst = argc > 1 && strcmp(argv[1], "controllers-first") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | (controllersFirst ? SDL_INIT_GAMECONTROLLER : 0)) != 0) {
        fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) {
        fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    printf("first_frame_epoch_us %lld\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
