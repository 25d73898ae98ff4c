#include "platform/render/sdl_renderer.h"

#include "platform/system/file_replacement.h"
#include "platform/window/window.h"

#include <cairo.h>
#include <spdlog/spdlog.h>

#include <filesystem>

namespace quillet {

namespace {

// A Linux machine without a GPU render node would run OpenGL on a CPU emulation, which costs far
// more memory and start-up time than SDL's own software renderer for the same pictures.
bool LacksGpu() {
#ifdef __linux__
    // With an error code, a missing or unreadable /dev/dri gives an empty range instead of an
    // exception, and the machine then counts as having no GPU. An entry such as renderD128 settles
    // the question; card0 alone does not.
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
        if (node.path().filename().string().starts_with("renderD")) return false;
    return true;
#else
    return false;
#endif
}

// Cairo hands over the encoded PNG in chunks. Returning a write error stops the encoding, and that
// status comes back from cairo_surface_write_to_png_stream.
cairo_status_t WriteToReplacement(void* closure, const unsigned char* data, unsigned int length) {
    auto* replacement = static_cast<FileReplacement*>(closure);
    return replacement->Write({reinterpret_cast<const char*>(data), length}) ? CAIRO_STATUS_SUCCESS
                                                                             : CAIRO_STATUS_WRITE_ERROR;
}

// A frame is opaque: its ARGB8888 pixels are written as an RGB picture. The picture replaces the file
// whole or not at all.
bool WritePng(SDL_Surface& frame, const std::string& path) {
    FileReplacement replacement(path);
    SDL_LockSurface(&frame);
    // The cairo surface borrows the frame's pixels instead of copying them, so the frame stays
    // locked until the surface is destroyed. RGB24 uses the same 32-bit layout as ARGB8888 and
    // ignores the top byte.
    cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(frame.pixels),
                                                                 CAIRO_FORMAT_RGB24, frame.w, frame.h, frame.pitch);
    const cairo_status_t status = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS
                                      ? cairo_surface_write_to_png_stream(image, WriteToReplacement, &replacement)
                                      : cairo_surface_status(image);
    cairo_surface_destroy(image);
    SDL_UnlockSurface(&frame);
    // Commit is reached only after a complete encoding, so a half-written picture is never put in
    // place.
    if (status == CAIRO_STATUS_SUCCESS && replacement.Commit()) return true;
    spdlog::error("Screenshot '{}' cannot be written: {}", path,
                  replacement.Failed() ? replacement.Error() : cairo_status_to_string(status));
    return false;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(Window& window, const RenderSettings& settings,
                                                          std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window = &window;
    // Only the accelerated renderer is asked for vsync; both software attempts go without it.
    const Uint32 vsync = window.settings().vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (LacksGpu()) {
        // Hints at default priority: SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the
        // environment still choose. The window surface then goes to the display directly rather
        // than through an emulated GL texture.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        // A driver named by hint or environment skips this attempt and leaves the choice to the
        // accelerated call below.
        if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
            spdlog::info("No GPU found; drawing with the software renderer");
            r->renderer = SDL_CreateRenderer(window.sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
        }
    }
    // Also the second try when the software renderer above could not be created.
    if (!r->renderer) r->renderer = SDL_CreateRenderer(window.sdlWindow(), -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!r->renderer) {
        spdlog::info("No accelerated renderer ({}); drawing in software", SDL_GetError());
        r->renderer = SDL_CreateRenderer(window.sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer) {
        error = fmt::format("No renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    if (!r->Start(settings, error)) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(Vector2Int size, const RenderSettings& settings,
                                                          std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // SDL needs a surface with some area, so a size of 0 x 0 becomes 1 x 1. WritePng relies on
    // this pixel format.
    r->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.x), std::max(1, size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface) {
        error = fmt::format("No {} x {} drawing surface: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    r->renderer = SDL_CreateSoftwareRenderer(r->surface);
    if (!r->renderer) {
        error = fmt::format("No software renderer: {}", SDL_GetError());
        return nullptr;
    }
    if (!r->Start(settings, error)) return nullptr;
    return r;
}

bool SdlRenderer::Start(const RenderSettings& settings, std::string& error) {
    renderSettings = settings;
    if (!fonts.Open(settings, error)) return false;
    SDL_RendererInfo info;
    partial = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A window drawn in software is usually 32-bit without alpha: opaque pictures in that format are
    // copied onto it without converting each pixel. The bytes of the two formats agree for opaque pixels.
    const Uint32 windowFormat = window && partial ? SDL_GetWindowPixelFormat(window->sdlWindow()) : 0;
    const Uint32 opaqueFormat = windowFormat == SDL_PIXELFORMAT_RGB888 ? windowFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
    paint = std::make_unique<SdlPainter>(renderer, fonts, opaqueFormat);
    return true;
}

SdlRenderer::~SdlRenderer() {
    paint.reset();  // its textures belong to the renderer
    // The offscreen renderer draws straight into the surface's memory, so the surface is freed
    // last. Either pointer may be null when creation stopped halfway.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

Vector2Int SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

bool SdlRenderer::presentsWithVsync() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    // The software renderer reports a vsync it does not wait for.
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

bool SdlRenderer::Render(World& world) {
    list.Build(world, OutputSize());
    if (window && window->TakeRedrawRequest()) forceRedraw = true;
    if (!forceRedraw && list.hash() == lastHash) return false;
    lastHash = list.hash();
    if (partial) {
        DrawChanged();
    } else {
        paint->Paint(list, renderSettings.clearColor);
        const SDL_Rect whole{0, 0, list.outputSize().x, list.outputSize().y};
        drawn.assign(1, whole);
        Present();
    }
    forceRedraw = false;
    return true;
}

void SdlRenderer::DrawChanged() {
    paint->Measure(list, bounds);
    const Vector2Int size = list.outputSize();
    const bool compared = damage.Update(bounds, {size.x, size.y}) && !forceRedraw;
    // Past half the output, one rectangle costs less than many and the difference in pixels is small.
    const long long pixels = static_cast<long long>(size.x) * size.y;
    if (!compared || damage.area() * 2 > pixels)
        drawn.assign(1, SDL_Rect{0, 0, size.x, size.y});
    else
        drawn.assign(damage.rects().begin(), damage.rects().end());
    paint->PaintRects(list, bounds, drawn, renderSettings.clearColor);
    SDL_RenderFlush(renderer);
    if (window && !drawn.empty())
        SDL_UpdateWindowSurfaceRects(window->sdlWindow(), drawn.data(), static_cast<int>(drawn.size()));
}

// Offscreen there is nothing to present, but SDL batches its commands, so a flush is needed before
// the surface holds the picture.
void SdlRenderer::Present() {
    if (surface)
        SDL_RenderFlush(renderer);
    else
        SDL_RenderPresent(renderer);
}

const SDL_Surface* SdlRenderer::Redraw(const std::function<bool(std::size_t)>& draw, Color clearColor,
                                       const SDL_Rect* clip) {
    if (!surface) return nullptr;
    // This overwrites the surface but leaves lastHash alone: to get the full frame back from an
    // unchanged list, call Invalidate before Render.
    paint->PaintSome(list, clearColor, draw, clip);
    SDL_RenderFlush(renderer);
    return surface;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    // Only a surface read back from a window is freed here; the offscreen one belongs to the
    // renderer.
    SDL_Surface* shot = surface;
    SDL_Surface* read = nullptr;
    if (!surface) {
        // A window's back buffer is undefined after a present: draw the last frame again and read it.
        paint->Paint(list, renderSettings.clearColor);
        const Vector2Int size = OutputSize();
        read = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!read || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
            spdlog::error("Screenshot '{}' failed: the frame cannot be read back: {}", path, SDL_GetError());
            if (read) SDL_FreeSurface(read);
            return false;
        }
        // Presenting comes after the read, while the back buffer still holds the frame.
        SDL_RenderPresent(renderer);
        shot = read;
    } else {
        SDL_RenderFlush(renderer);
    }
    const bool ok = WritePng(*shot, path);
    if (read) SDL_FreeSurface(read);
    return ok;
}

}  // namespace quillet
