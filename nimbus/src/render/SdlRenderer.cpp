#include "nimbus/render/SdlRenderer.h"

#include "SdlTextureStore.h"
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
} // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<RenderTarget> target)
    : target_(std::move(target)), drawsInSoftware_(drawsInSoftware(target_->getSdlRenderer())),
      textures_(std::make_unique<SdlTextureStore>(target_->getSdlRenderer(), drawsInSoftware_)) {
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
    target_->beginDrawing();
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
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textures_->prepare(*texture, blend);
        if (!sdlTexture) {
            return;
        }
    } else {
        SDL_SetRenderDrawBlendMode(target_->getSdlRenderer(), blend == BlendMode::ADDITIVE
                                                                  ? SDL_BLENDMODE_ADD
                                                                  : SDL_BLENDMODE_BLEND);
    }
    scratch_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        scratch_[i] = toPixels(vertices[i]);
    }
    submit(sdlTexture, texture, count);
}

void SdlRenderer::submit(SDL_Texture* texture, const Texture2D* image, std::size_t count) {
    if (!texture || !drawsInSoftware_) {
        drawGeometry(texture, 0, count);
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
        drawGeometry(texture, pending, next);
        SDL_SetTextureColorMod(texture, quad->color.r, quad->color.g, quad->color.b);
        SDL_SetTextureAlphaMod(texture, quad->color.a);
        // Too thin to cover a pixel centre: nothing to draw.
        if (quad->destination.w > 0 && quad->destination.h > 0 &&
            SDL_RenderCopyEx(target_->getSdlRenderer(), texture, &quad->source, &quad->destination,
                             quad->angle, nullptr, quad->flip) != 0) {
            NIMBUS_LOG_ERROR(TAG, "cannot draw a quad: %s", SDL_GetError());
        }
        next += 6;
        pending = next;
    }
    drawGeometry(texture, pending, count);
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, std::size_t first, std::size_t end) {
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
    const std::size_t step = oneAtATime ? 3 : count;
    for (std::size_t at = 0; at < count; at += step) {
        if (SDL_RenderGeometry(target_->getSdlRenderer(), texture, vertices + at,
                               static_cast<int>(step), nullptr, 0) != 0) {
            NIMBUS_LOG_ERROR(TAG, "cannot draw %zu vertices: %s", step, SDL_GetError());
            return;
        }
    }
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
