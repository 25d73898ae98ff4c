/* The floor of a drawn frame: a 540 x 960 window in which every frame is cleared, filled with 200
 * rectangles of 60 x 60 and presented. Prints the median and 99th percentile of the frame time in
 * microseconds: "frame_us_median N" and "frame_us_p99 N".
 *
 * usage: bare_rect_frames [FRAMES]   (default 600) */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 540, kHeight = 960, kRects = 200, kSide = 60 };

static int CompareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    const int frames = argc > 1 ? atoi(argv[1]) : 600;
    if (frames <= 0) {
        fprintf(stderr, "usage: bare_rect_frames [FRAMES]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare_rect_frames: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    double* micros = malloc(sizeof(double) * (size_t)frames);
    if (!renderer || !micros) {
        fprintf(stderr, "bare_rect_frames: %s\n", renderer ? "out of memory" : SDL_GetError());
        return 1;
    }
    SDL_Rect rects[kRects];
    const double tick = 1e6 / (double)SDL_GetPerformanceFrequency();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        /* The rectangles move a little every frame, as the game's would. */
        for (int i = 0; i < kRects; ++i) {
            rects[i].x = (i * 37 + frame * 3) % (kWidth - kSide);
            rects[i].y = (i * 53 + frame * 2) % (kHeight - kSide);
            rects[i].w = kSide;
            rects[i].h = kSide;
        }
        for (int i = 0; i < kRects; ++i) {
            SDL_SetRenderDrawColor(renderer, (Uint8)(i * 7), (Uint8)(255 - i), (Uint8)(i * 13), 255);
            SDL_RenderFillRect(renderer, &rects[i]);
        }
        SDL_RenderPresent(renderer);
        micros[frame] = (double)(SDL_GetPerformanceCounter() - start) * tick;
    }
    qsort(micros, (size_t)frames, sizeof(double), CompareDoubles);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    printf("renderer %s\n", info.name);
    printf("frame_us_median %.1f\n", micros[(frames - 1) / 2]);
    printf("frame_us_p99 %.1f\n", micros[(int)(0.99 * (frames - 1))]);
    free(micros);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
