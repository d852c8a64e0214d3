/*
 * Opens a window and draws into a texture of fixed size, which is then shown scaled to whatever
 * size the window has. Creation leaves that texture as the render target, and a frame is drawn
 * into it between `beginDrawing` and `present`. `present` switches to the window just long enough
 * to copy the texture there. `letterbox` places the picture for `present`, and `windowToFrame`
 * undoes the same placement for points, so the two agree only while both go through it.
 */
#include "nimbus/render/WindowTarget.h"

#include "nimbus/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";

// Null only when both attempts fail; SDL_GetError then describes the software attempt, the first
// error having been logged here.
SDL_Renderer* createRenderer(SDL_Window* window) {
    // Frames go through a texture, so the renderer must be able to draw into one.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        NIMBUS_LOG_WARN(TAG, "no accelerated renderer (%s); drawing in software", SDL_GetError());
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}
} // namespace

std::unique_ptr<WindowTarget> WindowTarget::create(const std::string& title, int width,
                                                   int height) {
    return create(title, width, height, width, height);
}

std::unique_ptr<WindowTarget> WindowTarget::create(const std::string& title, int windowWidth,
                                                   int windowHeight, int width, int height) {
    // Positive frame sizes also keep `letterbox` and `windowToFrame` from dividing by zero later.
    if (windowWidth <= 0 || windowHeight <= 0 || width <= 0 || height <= 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot open a %dx%d window of %dx%d frames", windowWidth,
                         windowHeight, width, height);
        return nullptr;
    }
    // Owned from here on, so each early return below runs the destructor, which releases just what
    // was made so far.
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    // Set only once the subsystem has started: SDL counts starts, and the destructor must give
    // back exactly one.
    target->videoStarted_ = true;
    target->width_ = width;
    target->height_ = height;
    // With high DPI the renderer's output can have more pixels than the window's size says, so
    // `present` measures the output and `windowToFrame` the window.
    target->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                         windowHeight, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!target->window_) {
        NIMBUS_LOG_ERROR(TAG, "cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    target->renderer_ = createRenderer(target->window_);
    if (!target->renderer_) {
        NIMBUS_LOG_ERROR(TAG, "cannot draw in the window: %s", SDL_GetError());
        return nullptr;
    }
    target->frame_ = SDL_CreateTexture(target->renderer_, SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target->frame_ || SDL_SetRenderTarget(target->renderer_, target->frame_) != 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot make the frame texture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(target->renderer_, &info) == 0) {
        NIMBUS_LOG_INFO(TAG, "drawing %dx%d frames with SDL's %s renderer", width, height,
                        info.name);
    }
    // The frame replaces what the window showed; nothing shows through it.
    SDL_SetTextureBlendMode(target->frame_, SDL_BLENDMODE_NONE);
    return target;
}

// Goes from the texture back to the window: destroying a renderer frees its textures too, so
// `frame_` would dangle if it came second.
WindowTarget::~WindowTarget() {
    if (frame_) {
        SDL_DestroyTexture(frame_);
    }
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void WindowTarget::beginDrawing() {
    SDL_SetRenderTarget(renderer_, frame_);
}

void WindowTarget::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    // Clearing paints the bars beside the picture. The renderer's draw colour stays opaque black
    // afterwards, so later drawing has to set its own.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0 && outputWidth > 0 &&
        outputHeight > 0) {
        const Rect shown =
            letterbox({static_cast<float>(width_), static_cast<float>(height_)},
                      {static_cast<float>(outputWidth), static_cast<float>(outputHeight)});
        // A 320x180 frame on a 1000x600 output is scaled by 3.125 to 1000x562.5 at y 18.75, which
        // rounds to 563 rows from row 19.
        const SDL_Rect target{static_cast<int>(std::lround(shown.origin.x)),
                              static_cast<int>(std::lround(shown.origin.y)),
                              static_cast<int>(std::lround(shown.size.width)),
                              static_cast<int>(std::lround(shown.size.height))};
        SDL_RenderCopy(renderer_, frame_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
    // Back to the frame, where a read-back finds what was just shown.
    SDL_SetRenderTarget(renderer_, frame_);
}

// Points on the bars are not clamped and land outside the frame: with 320x180 in a 1000x600
// window, (500, 300) gives (160, 90), but (500, 0) gives y -6.
Vec2 WindowTarget::windowToFrame(int x, int y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    const Rect shown =
        letterbox({static_cast<float>(width_), static_cast<float>(height_)},
                  {static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
    return {
        (static_cast<float>(x) - shown.origin.x) * static_cast<float>(width_) / shown.size.width,
        (static_cast<float>(y) - shown.origin.y) * static_cast<float>(height_) / shown.size.height};
}

Rect WindowTarget::letterbox(Size frame, Size area) {
    if (frame.width <= 0.0f || frame.height <= 0.0f) {
        return {0.0f, 0.0f, area.width, area.height};
    }
    // The smaller ratio fits both sides; the larger would push one past the area.
    const float scale = std::min(area.width / frame.width, area.height / frame.height);
    const Size shown{frame.width * scale, frame.height * scale};
    return {(area.width - shown.width) / 2.0f, (area.height - shown.height) / 2.0f, shown.width,
            shown.height};
}

} // namespace nimbus
