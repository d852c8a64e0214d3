#pragma once

#include "nimbus/render/RenderTarget.h"
#include "nimbus/render/SoftwareSurfaceTarget.h"

#include <memory>

namespace nimbus::test {

// A 640 x 960 software surface whose pixels are kept from the renderer, so
// that it draws everything through SDL's own software paths: what the
// surface's own drawing is measured and checked against.
class SdlOnlyTarget : public RenderTarget {
public:
    SdlOnlyTarget() : inner_(SoftwareSurfaceTarget::create(640, 960)) {}
    SDL_Renderer* getSdlRenderer() const override { return inner_->getSdlRenderer(); }
    int getPixelsWide() const override { return inner_->getPixelsWide(); }
    int getPixelsHigh() const override { return inner_->getPixelsHigh(); }
    void beginDrawing() override { inner_->beginDrawing(); }
    void present() override { inner_->present(); }

private:
    std::unique_ptr<SoftwareSurfaceTarget> inner_;
};

} // namespace nimbus::test
