#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/core/Renderer.h"
#include "nimbus/render/FrameImage.h"
#include "nimbus/render/RenderTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace nimbus {

class SdlTextureStore;
struct UprightQuad;
namespace surface_raster {
struct Pixels;
}

// Draws the scene graph through SDL onto a render target. Design points
// (y up) become frame pixels with the view's scale: x * scale, and frame
// height - y * scale. Colours are straight alpha; ALPHA blending mixes by the
// source alpha, ADDITIVE adds the source weighted by its alpha.
//
// Textures are uploaded on first use and again when their pixels change; each
// upload is kept on its Texture2D, so it goes with the texture, and all of
// them go with the renderer. A texture first met wholly outside the frame
// whose file is not read yet is decoded on a thread, and taken up at the
// start of a later frame, so that reading a big atlas never stalls a frame.
//
// On a target whose surface is in memory (headless), SDL's software renderer
// only clears and reads back: pictures, fills and triangles are drawn into
// the surface's pixels directly, as SDL would draw them but many times
// faster, and each picture's pixels are held once, moved in from its file.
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
    // True when a texture drawn outside the frame has yet to be read from its
    // file: it is decoded on a thread meanwhile and uploaded once ready, at
    // the start of a frame, so that it does not stall the frame that first
    // shows it.
    bool putOffUpload(const Texture2D& texture, std::size_t count);
    void uploadDecodedAhead();
    // Draws the first `count` converted vertices, textured or not.
    void submit(SDL_Texture* texture, const Texture2D* image, std::size_t count, BlendMode blend);
    void submitSolid(std::size_t count, BlendMode blend);
    void copy(SDL_Texture* texture, const UprightQuad& quad);
    void fill(const SDL_Rect& rect, const SDL_Color& color, BlendMode blend);
    // Draws converted vertices [first, end) as triangles.
    void drawGeometry(SDL_Texture* texture, std::size_t first, std::size_t end, BlendMode blend);
    // On the surface itself: the first `count` converted vertices showing
    // `texture`, and converted vertices [first, end) as triangles.
    void submitOwn(const Texture2D& texture, std::size_t count, BlendMode blend);
    void rasterise(const Texture2D& texture, const surface_raster::Pixels& pixels,
                   std::size_t first, std::size_t end, BlendMode blend);
    // Untextured triangles inside the frame, on the surface itself; false,
    // with nothing drawn, when their colours change across them.
    bool fillTriangles(const SDL_Vertex* vertices, std::size_t count, BlendMode blend);
    // The surface's pixels, once SDL has drawn all it was given.
    surface_raster::Pixels targetPixels() const;

    std::unique_ptr<RenderTarget> target_;
    bool drawsInSoftware_;
    // The software target's pixels, drawn on directly where SDL's software
    // renderer is slow; nullptr when the target has none to give.
    SDL_Surface* surface_;
    std::unique_ptr<SdlTextureStore> textures_;
    std::optional<std::uint64_t> drawnFrame_; // the director's frame drawn last
    bool drawsFrameAfterFrame_ = false;
    // Kept alive until uploaded; held non-const only to count references.
    std::vector<RefPtr<Texture2D>> decodingAhead_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_Vertex> clipped_; // scratch_ cut to the frame, for the software renderer
    float scale_ = 1.0f;
    float frameHeight_ = 0.0f;
};

} // namespace nimbus
