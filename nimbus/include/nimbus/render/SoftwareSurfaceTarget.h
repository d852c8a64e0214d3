#pragma once

#include "nimbus/render/RenderTarget.h"

#include <memory>

struct SDL_Surface;

namespace nimbus {

// Draws into a surface in memory with SDL's software renderer. It needs no
// display and no SDL subsystem, so headless runs and tests work anywhere.
class SoftwareSurfaceTarget : public RenderTarget {
public:
    // nullptr, with a logged error, when the size is not positive or SDL fails.
    static std::unique_ptr<SoftwareSurfaceTarget> create(int width, int height);
    ~SoftwareSurfaceTarget() override;

    SDL_Renderer* getSdlRenderer() const override { return renderer_; }
    int getPixelsWide() const override;
    int getPixelsHigh() const override;
    SDL_Surface* getSurface() const override { return surface_; }
    void beginDrawing() override {}
    void present() override;

private:
    SoftwareSurfaceTarget(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer) {}

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

} // namespace nimbus
