#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace nimbus {

// Where an SdlRenderer draws: an SDL renderer over a frame of fixed size in
// pixels. A window shows each frame when it is presented; a software surface
// keeps it in memory.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    virtual SDL_Renderer* getSdlRenderer() const = 0;
    virtual int getPixelsWide() const = 0;
    virtual int getPixelsHigh() const = 0;
    // The RGBA32 pixels the SDL renderer draws on, when they are in memory
    // and may be drawn on directly between its own draws; nullptr otherwise.
    virtual SDL_Surface* getSurface() const { return nullptr; }

    // Called before a frame is drawn and once it is complete. After `present`
    // the frame can still be read back from the SDL renderer.
    virtual void beginDrawing() = 0;
    virtual void present() = 0;

protected:
    RenderTarget() = default;
};

} // namespace nimbus
