#pragma once

#include "nimbus/base/Rect.h"
#include "nimbus/base/Size.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/render/RenderTarget.h"

#include <memory>
#include <string>

struct SDL_Texture;
struct SDL_Window;

namespace nimbus {

// A desktop window. Frames are drawn into a texture of the frame's size and
// copied to the window when presented, so the last frame can always be read
// back (a window's own back buffer is undefined once shown) and a window whose
// drawable size differs (high-density displays) still shows the whole frame.
// The window can be resized; the frame keeps its size and shape and is shown
// as large as fits, centred, with black bars on the sides it does not fill.
class WindowTarget : public RenderTarget {
public:
    // Opens the window, with an accelerated renderer when there is one and
    // SDL's software renderer otherwise. nullptr, logged, when there is no
    // display or the size is not positive.
    static std::unique_ptr<WindowTarget> create(const std::string& title, int width, int height);
    // A window of one size showing frames of another.
    static std::unique_ptr<WindowTarget> create(const std::string& title, int windowWidth,
                                                int windowHeight, int frameWidth, int frameHeight);
    ~WindowTarget() override;

    SDL_Renderer* getSdlRenderer() const override { return renderer_; }
    int getPixelsWide() const override { return width_; }
    int getPixelsHigh() const override { return height_; }
    void beginDrawing() override;
    void present() override;

    SDL_Window* getWindow() const { return window_; }
    // A position in window coordinates (mouse events) as a frame pixel, through
    // the letterbox: outside the frame's picture it lies outside the frame.
    Vec2 windowToFrame(int x, int y) const;

    // Where a frame of `frame` pixels is shown in an area of `area`: scaled to
    // fit whole, keeping its shape, and centred.
    static Rect letterbox(Size frame, Size area);

private:
    WindowTarget() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool videoStarted_ = false;
};

} // namespace nimbus
