#include "nimbus/render/SdlRenderer.h"

#include "SdlTextureStore.h"
#include "SurfaceRaster.h"
#include "TriangleClip.h"
#include "UprightQuad.h"
#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/scene/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// True when the texture's axes are not the screen's in this triangle: the
// texture turns with it (a quarter turn, or any angle but 0 or 180 degrees).
bool textureTurns(const SDL_Vertex* triangle) {
    const SDL_FPoint e1{triangle[1].position.x - triangle[0].position.x,
                        triangle[1].position.y - triangle[0].position.y};
    const SDL_FPoint e2{triangle[2].position.x - triangle[0].position.x,
                        triangle[2].position.y - triangle[0].position.y};
    const SDL_FPoint t1{triangle[1].tex_coord.x - triangle[0].tex_coord.x,
                        triangle[1].tex_coord.y - triangle[0].tex_coord.y};
    const SDL_FPoint t2{triangle[2].tex_coord.x - triangle[0].tex_coord.x,
                        triangle[2].tex_coord.y - triangle[0].tex_coord.y};
    // Gradients of u and v over the screen, each up to the same factor.
    const float uAlongX = t1.x * e2.y - t2.x * e1.y;
    const float uAlongY = t2.x * e1.x - t1.x * e2.x;
    const float vAlongX = t1.y * e2.y - t2.y * e1.y;
    const float vAlongY = t2.y * e1.x - t1.y * e2.x;
    constexpr float slack = 1e-4f;
    return std::fabs(uAlongY) > slack * (std::fabs(uAlongX) + std::fabs(uAlongY)) ||
           std::fabs(vAlongX) > slack * (std::fabs(vAlongX) + std::fabs(vAlongY));
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The surface of a software target that can be drawn on directly: RGBA32
// pixels, as the raster expects.
SDL_Surface* rgbaSurface(const RenderTarget& target, bool drawsInSoftware) {
    SDL_Surface* surface = drawsInSoftware ? target.getSurface() : nullptr;
    return surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 ? surface : nullptr;
}

} // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<RenderTarget> target)
    : target_(std::move(target)), drawsInSoftware_(drawsInSoftware(target_->getSdlRenderer())),
      surface_(rgbaSurface(*target_, drawsInSoftware_)),
      textures_(std::make_unique<SdlTextureStore>(target_->getSdlRenderer(), drawsInSoftware_,
                                                  surface_ != nullptr)) {
    frameHeight_ = static_cast<float>(target_->getPixelsHigh());
}

// The uploads go before the target, which owns the SDL renderer they belong to.
SdlRenderer::~SdlRenderer() {
    textures_.reset();
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    const View* view = Director::hasInstance() ? Director::getInstance().getView() : nullptr;
    scale_ = view ? view->getScale() : 1.0f;
    frameHeight_ = static_cast<float>(target_->getPixelsHigh());
    // A renderer that draws only now and then (a screen capture's) reads no
    // file ahead for frames it may never draw.
    const std::uint64_t frame =
        Director::hasInstance() ? Director::getInstance().getTotalFrames() : 0;
    drawsFrameAfterFrame_ = drawnFrame_ && frame == *drawnFrame_ + 1;
    drawnFrame_ = frame;
    target_->beginDrawing();
    uploadDecodedAhead();
    SDL_Renderer* renderer = target_->getSdlRenderer();
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::endFrame() {
    target_->present();
}

void SdlRenderer::drawSolidRect(const AffineTransform& transform, const Rect& rect,
                                const Color4B& color) {
    const Vec2 corners[4] = {
        transform.apply(Vec2{rect.getMinX(), rect.getMinY()}),
        transform.apply(Vec2{rect.getMaxX(), rect.getMinY()}),
        transform.apply(Vec2{rect.getMaxX(), rect.getMaxY()}),
        transform.apply(Vec2{rect.getMinX(), rect.getMaxY()}),
    };
    const Vertex quad[6] = {
        {corners[0], {}, color}, {corners[1], {}, color}, {corners[2], {}, color},
        {corners[0], {}, color}, {corners[2], {}, color}, {corners[3], {}, color},
    };
    drawTriangles(nullptr, quad, 6, BlendMode::ALPHA);
}

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t count,
                                BlendMode blend) {
    count -= count % 3;
    if (count == 0 || count > static_cast<std::size_t>(INT_MAX)) {
        return;
    }
    scratch_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        scratch_[i] = toPixels(vertices[i]);
    }
    if (!texture) {
        SDL_SetRenderDrawBlendMode(target_->getSdlRenderer(), blend == BlendMode::ADDITIVE
                                                                  ? SDL_BLENDMODE_ADD
                                                                  : SDL_BLENDMODE_BLEND);
        submitSolid(count, blend);
        return;
    }
    if (putOffUpload(*texture, count)) {
        return;
    }
    // Drawn now, it is taken up now: no longer waited for.
    std::erase_if(decodingAhead_,
                  [texture](const RefPtr<Texture2D>& waiting) { return waiting.get() == texture; });
    if (surface_) {
        submitOwn(*texture, count, blend);
        return;
    }
    if (SDL_Texture* sdlTexture = textures_->prepare(*texture, blend)) {
        submit(sdlTexture, texture, count, blend);
    }
}

bool SdlRenderer::putOffUpload(const Texture2D& texture, std::size_t count) {
    if (!textures_->needsUpload(texture) || texture.hasPixelsAtHand()) {
        return false;
    }
    const float width = static_cast<float>(target_->getPixelsWide());
    const float height = frameHeight_;
    bool left = true, right = true, above = true, below = true;
    for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint& p = scratch_[i].position;
        left = left && p.x <= 0.0f;
        right = right && p.x >= width;
        above = above && p.y <= 0.0f;
        below = below && p.y >= height;
    }
    if (!left && !right && !above && !below) {
        return false; // shown now: it must be read at once
    }
    if (drawsFrameAfterFrame_ &&
        std::none_of(decodingAhead_.begin(), decodingAhead_.end(),
                     [&](const RefPtr<Texture2D>& t) { return t.get() == &texture; })) {
        texture.decodeAhead();
        decodingAhead_.emplace_back(const_cast<Texture2D*>(&texture));
    }
    return true;
}

void SdlRenderer::uploadDecodedAhead() {
    // One a frame: an upload of a big atlas into SDL is a frame's work of
    // its own (the surface's own copy only moves in).
    for (auto it = decodingAhead_.begin(); it != decodingAhead_.end(); ++it) {
        if ((*it)->hasPixelsAtHand()) {
            if (surface_) {
                textures_->pixelsOf(**it);
            } else {
                textures_->prepare(**it, BlendMode::ALPHA);
            }
            decodingAhead_.erase(it);
            return;
        }
    }
}

void SdlRenderer::submitSolid(std::size_t count, BlendMode blend) {
    // Upright rectangles of one colour are filled; whatever lies between
    // them is drawn as triangles, in order.
    std::size_t pending = 0;
    std::size_t next = 0;
    while (next + 6 <= count) {
        const std::optional<SDL_Rect> rect = UprightQuad::findFill(&scratch_[next]);
        if (!rect) {
            next += 3;
            continue;
        }
        drawGeometry(nullptr, pending, next, blend);
        fill(*rect, scratch_[next].color, blend);
        next += 6;
        pending = next;
    }
    drawGeometry(nullptr, pending, count, blend);
}

void SdlRenderer::fill(const SDL_Rect& rect, const SDL_Color& color, BlendMode blend) {
    if (rect.w <= 0 || rect.h <= 0) {
        return; // too thin to cover a pixel centre
    }
    if (surface_) {
        surface_raster::fillRect(targetPixels(), rect, color, blend);
        return;
    }
    SDL_Renderer* renderer = target_->getSdlRenderer();
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (SDL_RenderFillRect(renderer, &rect) != 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot fill a rectangle: %s", SDL_GetError());
    }
}

surface_raster::Pixels SdlRenderer::targetPixels() const {
    // Whatever SDL still holds goes first, so that draws land in order.
    SDL_RenderFlush(target_->getSdlRenderer());
    return {static_cast<std::uint8_t*>(surface_->pixels), surface_->w, surface_->h,
            surface_->pitch};
}

void SdlRenderer::submit(SDL_Texture* texture, const Texture2D* image, std::size_t count,
                         BlendMode blend) {
    if (!drawsInSoftware_) {
        drawGeometry(texture, 0, count, blend);
        return;
    }
    // Upright quads are blitted; whatever lies between them is drawn as
    // triangles, in order.
    std::size_t pending = 0;
    std::size_t next = 0;
    while (next + 6 <= count) {
        const std::optional<UprightQuad> quad =
            UprightQuad::find(&scratch_[next], image->getPixelsWide(), image->getPixelsHigh());
        if (!quad) {
            next += 3;
            continue;
        }
        drawGeometry(texture, pending, next, blend);
        copy(texture, *quad);
        next += 6;
        pending = next;
    }
    drawGeometry(texture, pending, count, blend);
}

void SdlRenderer::submitOwn(const Texture2D& texture, std::size_t count, BlendMode blend) {
    const surface_raster::Pixels* pixels = textures_->pixelsOf(texture);
    if (!pixels) {
        return;
    }
    // Upright quads are blitted; whatever lies between them is drawn as
    // triangles, in order.
    std::size_t pending = 0;
    std::size_t next = 0;
    while (next + 6 <= count) {
        const std::optional<UprightQuad> quad =
            UprightQuad::find(&scratch_[next], pixels->width, pixels->height);
        if (!quad) {
            next += 3;
            continue;
        }
        rasterise(texture, *pixels, pending, next, blend);
        if (quad->angle == 0.0) {
            surface_raster::blit(targetPixels(), quad->destination, *pixels, quad->source,
                                 quad->flip, quad->color, blend);
        } else {
            surface_raster::blitTurned(targetPixels(), quad->destination, *pixels, quad->source,
                                       quad->flip, quad->color, blend);
        }
        next += 6;
        pending = next;
    }
    rasterise(texture, *pixels, pending, count, blend);
}

void SdlRenderer::rasterise(const Texture2D& texture, const surface_raster::Pixels& pixels,
                            std::size_t first, std::size_t end, BlendMode blend) {
    if (first >= end) {
        return;
    }
    // Cut as for SDL, so that the same pixels are drawn as it would draw.
    clipped_.clear();
    clipTrianglesToFrame(&scratch_[first], end - first,
                         static_cast<float>(target_->getPixelsWide()),
                         static_cast<float>(target_->getPixelsHigh()), clipped_);
    // Texture coordinate 1 reaches the padding SDL's copy would have.
    const surface_raster::Mapping mapping{pixels.width + 1, pixels.height + 1};
    const surface_raster::Pixels target = targetPixels();
    for (std::size_t at = 0; at + 3 <= clipped_.size(); at += 3) {
        const SDL_Vertex* triangle = &clipped_[at];
        if (sameColor(triangle[0].color, triangle[1].color) &&
            sameColor(triangle[0].color, triangle[2].color)) {
            surface_raster::fillTriangle(target, triangle, &pixels, mapping, blend);
            continue;
        }
        // Colours that change across a triangle are left to SDL, which needs
        // its own copy of the picture for them.
        SDL_Texture* sdlTexture = textures_->prepare(texture, blend);
        if (sdlTexture && SDL_RenderGeometry(target_->getSdlRenderer(), sdlTexture, triangle, 3,
                                             nullptr, 0) != 0) {
            NIMBUS_LOG_ERROR(TAG, "cannot draw a triangle: %s", SDL_GetError());
        }
        SDL_RenderFlush(target_->getSdlRenderer());
    }
}

void SdlRenderer::copy(SDL_Texture* texture, const UprightQuad& quad) {
    if (quad.destination.w <= 0 || quad.destination.h <= 0) {
        return; // too thin to cover a pixel centre
    }
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    if (SDL_RenderCopyEx(target_->getSdlRenderer(), texture, &quad.source, &quad.destination,
                         quad.angle, nullptr, quad.flip) != 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot draw a quad: %s", SDL_GetError());
    }
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, std::size_t first, std::size_t end,
                               BlendMode blend) {
    if (first >= end) {
        return;
    }
    // SDL's software renderer mirrors, instead of turning, a texture turned a
    // quarter turn on an upright rectangle given as two triangles in one
    // call. Such triangles go one at a time.
    bool oneAtATime = false;
    if (texture && drawsInSoftware_) {
        for (std::size_t i = first; i < end && !oneAtATime; i += 3) {
            oneAtATime = textureTurns(&scratch_[i]);
        }
    }
    const SDL_Vertex* vertices = &scratch_[first];
    std::size_t count = end - first;
    if (drawsInSoftware_) {
        clipped_.clear();
        clipTrianglesToFrame(vertices, count, static_cast<float>(target_->getPixelsWide()),
                             static_cast<float>(target_->getPixelsHigh()), clipped_);
        vertices = clipped_.data();
        count = clipped_.size();
    }
    if (count == 0) {
        return;
    }
    if (surface_ && !texture && fillTriangles(vertices, count, blend)) {
        return;
    }
    const std::size_t step = oneAtATime ? 3 : count;
    for (std::size_t at = 0; at < count; at += step) {
        if (SDL_RenderGeometry(target_->getSdlRenderer(), texture, vertices + at,
                               static_cast<int>(step), nullptr, 0) != 0) {
            NIMBUS_LOG_ERROR(TAG, "cannot draw %zu vertices: %s", step, SDL_GetError());
            return;
        }
    }
}

bool SdlRenderer::fillTriangles(const SDL_Vertex* vertices, std::size_t count, BlendMode blend) {
    for (std::size_t at = 0; at + 3 <= count; at += 3) {
        const SDL_Vertex* v = vertices + at;
        if (!sameColor(v[0].color, v[1].color) || !sameColor(v[0].color, v[2].color)) {
            return false; // colours that change across a triangle are left to SDL
        }
    }
    const surface_raster::Pixels target = targetPixels();
    for (std::size_t at = 0; at + 3 <= count; at += 3) {
        surface_raster::fillTriangle(target, vertices + at, nullptr, {}, blend);
    }
    return true;
}

SDL_Vertex SdlRenderer::toPixels(const Vertex& vertex) const {
    return SDL_Vertex{
        {vertex.position.x * scale_, frameHeight_ - vertex.position.y * scale_},
        {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
        // SDL refuses a whole draw over a coordinate a rounding error past 1.
        {std::clamp(vertex.texCoord.x, 0.0f, 1.0f), std::clamp(vertex.texCoord.y, 0.0f, 1.0f)},
    };
}

FrameImage SdlRenderer::readFrame() const {
    const int width = target_->getPixelsWide();
    const int height = target_->getPixelsHigh();
    if (surface_) {
        // The surface's rows as they are: no buffer cleared first, no
        // conversion, since the frame is read inside a frame.
        const surface_raster::Pixels frame = targetPixels();
        const auto rowBytes = static_cast<std::size_t>(frame.width) * 4;
        std::vector<std::uint8_t> pixels;
        pixels.reserve(rowBytes * static_cast<std::size_t>(frame.height));
        for (int y = 0; y < frame.height; ++y) {
            const std::uint8_t* row = frame.data + static_cast<std::ptrdiff_t>(y) * frame.pitch;
            pixels.insert(pixels.end(), row, row + rowBytes);
        }
        return FrameImage(frame.width, frame.height, std::move(pixels));
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(target_->getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixels.data(), width * 4) != 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot read the frame back: %s", SDL_GetError());
        return {};
    }
    return FrameImage(width, height, std::move(pixels));
}

std::size_t SdlRenderer::getUploadedTextureCount() const {
    return textures_->size();
}

} // namespace nimbus
