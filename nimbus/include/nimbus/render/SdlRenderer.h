#pragma once

#include "nimbus/core/Renderer.h"
#include "nimbus/render/FrameImage.h"
#include "nimbus/render/RenderTarget.h"

#include <cstddef>
#include <memory>
#include <vector>

struct SDL_Texture;
struct SDL_Vertex;

namespace nimbus {

class SdlTextureStore;

// Draws the scene graph with SDL_RenderGeometry onto a render target. Design
// points (y up) become frame pixels with the view's scale: x * scale, and
// frame height - y * scale. Colours are straight alpha; ALPHA blending mixes
// by the source alpha, ADDITIVE adds the source weighted by its alpha.
//
// Textures are uploaded on first use and again when their pixels change; each
// upload is kept on its Texture2D, so it goes with the texture, and all of
// them go with the renderer.
class SdlRenderer : public Renderer {
public:
    // `target` must not be null.
    explicit SdlRenderer(std::unique_ptr<RenderTarget> target);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override;
    void drawSolidRect(const AffineTransform& transform, const Rect& rect,
                       const Color4B& color) override;
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t count,
                       BlendMode blend) override;

    // The last frame drawn, as it was presented. Empty when it cannot be read.
    FrameImage readFrame() const;

    RenderTarget& getTarget() const { return *target_; }
    // Textures that currently hold an upload of this renderer.
    std::size_t getUploadedTextureCount() const;

private:
    SDL_Vertex toPixels(const Vertex& vertex) const;
    // Draws the first `count` converted vertices.
    void submit(SDL_Texture* texture, const Texture2D* image, std::size_t count);
    // Draws converted vertices [first, end) as triangles.
    void drawGeometry(SDL_Texture* texture, std::size_t first, std::size_t end);

    std::unique_ptr<RenderTarget> target_;
    bool drawsInSoftware_;
    std::unique_ptr<SdlTextureStore> textures_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_Vertex> clipped_; // scratch_ cut to the frame, for the software renderer
    float scale_ = 1.0f;
    float frameHeight_ = 0.0f;
};

} // namespace nimbus
