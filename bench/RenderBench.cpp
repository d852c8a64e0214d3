// Headless drawing of a busy play screen: 500 sprites cut from one atlas,
// 20 text labels with a texture each and 200 additive particles in one batch,
// on a 640 x 960 software surface. The same scene's logic alone (actions,
// particle updates) is measured without a renderer. A clear screen's big
// effects are drawn on the surface by the renderer itself and by SDL's own
// software paths.

#include "nimbus/actions/MoveBy.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/RotateBy.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/Renderer.h"
#include "nimbus/render/SdlRenderer.h"
#include "nimbus/render/SoftwareSurfaceTarget.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Scene.h"
#include "nimbus/scene/Texture2D.h"
#include "support/SdlOnlyTarget.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using nimbus::Color4B;
using nimbus::Vec2;
using nimbus::Vertex;

// Deterministic positions and colours.
class Lcg {
public:
    std::uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }
    float upTo(float limit) { return static_cast<float>(next() >> 8) / 16777216.0f * limit; }

private:
    std::uint32_t state_ = 12345;
};

nimbus::Texture2D* patternTexture(int width, int height, std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                         static_cast<std::uint8_t>((x ^ y) * 3), alpha});
        }
    }
    return nimbus::Texture2D::createWithPixels(width, height, std::move(rgba));
}

// Two triangles over `size`, mapped by `transform`, showing `frame` of the
// texture (0..1).
void appendQuad(std::vector<Vertex>& out, const nimbus::AffineTransform& transform,
                nimbus::Size size, nimbus::Rect frame, Color4B colour) {
    const float u0 = frame.getMinX(), u1 = frame.getMaxX();
    const float v0 = frame.getMinY(), v1 = frame.getMaxY();
    const Vertex bl{transform.apply(Vec2{0, 0}), {u0, v1}, colour};
    const Vertex br{transform.apply(Vec2{size.width, 0}), {u1, v1}, colour};
    const Vertex tr{transform.apply(Vec2{size.width, size.height}), {u1, v0}, colour};
    const Vertex tl{transform.apply(Vec2{0, size.height}), {u0, v0}, colour};
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

// Stands in for a sprite: one frame of a shared atlas.
class AtlasQuad : public nimbus::Node {
public:
    static AtlasQuad* create(nimbus::Texture2D* atlas, nimbus::Rect frame, nimbus::Size size) {
        auto* quad = new AtlasQuad();
        quad->atlas_ = atlas;
        quad->frame_ = frame;
        const bool initialized = quad->init();
        quad->setContentSize(size);
        return nimbus::autoreleaseIfInitialized(quad, initialized);
    }
    void draw(nimbus::Renderer& renderer, const nimbus::AffineTransform& transform,
              std::uint8_t opacity, const nimbus::Color3B& color) override {
        vertices_.clear();
        appendQuad(vertices_, transform, getContentSize(), frame_, Color4B(color, opacity));
        renderer.drawTriangles(atlas_.get(), vertices_.data(), vertices_.size(),
                               nimbus::BlendMode::ALPHA);
    }

private:
    nimbus::RefPtr<nimbus::Texture2D> atlas_;
    nimbus::Rect frame_;
    std::vector<Vertex> vertices_;
};

// Stands in for a particle system: 200 small additive quads moved every
// frame and drawn in one batch.
class ParticleBatch : public nimbus::Node {
public:
    static ParticleBatch* create(nimbus::Texture2D* texture, int count) {
        auto* batch = new ParticleBatch();
        batch->texture_ = texture;
        Lcg random;
        for (int i = 0; i < count; ++i) {
            batch->particles_.push_back({{random.upTo(320), random.upTo(480)},
                                         {random.upTo(40) - 20, random.upTo(60) + 20}});
        }
        return nimbus::autoreleaseIfInitialized(batch, batch->init());
    }
    void update(float dt) override {
        for (Particle& particle : particles_) {
            particle.position += particle.velocity * dt;
            if (particle.position.y > 480) {
                particle.position.y -= 480;
            }
        }
    }
    void draw(nimbus::Renderer& renderer, const nimbus::AffineTransform& transform,
              std::uint8_t opacity, const nimbus::Color3B&) override {
        vertices_.clear();
        for (const Particle& particle : particles_) {
            const auto at =
                nimbus::AffineTransform::translation(particle.position.x, particle.position.y)
                    .then(transform);
            appendQuad(vertices_, at, {8, 8}, {0, 0, 1, 1}, Color4B(255, 160, 60, opacity));
        }
        renderer.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(),
                               nimbus::BlendMode::ADDITIVE);
    }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
    };
    nimbus::RefPtr<nimbus::Texture2D> texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
};

// A 640 x 960 view of the game's 320 x 480 design running an empty scene.
nimbus::Scene* startBenchScene() {
    nimbus::Director& director = nimbus::Director::getInstance();
    director.setView(std::make_unique<nimbus::View>("bench", nimbus::Size(640, 960)));
    director.getView()->setDesignResolutionSize(320, 480, nimbus::ResolutionPolicy::FIXED_WIDTH);
    director.setContentScaleFactor(2.0f);
    nimbus::Scene* scene = nimbus::Scene::create();
    director.runWithScene(scene);
    return scene;
}

// `turningInTen` of every ten sprites turn, as enemies and effects do.
void buildScene(int turningInTen) {
    nimbus::Scene* scene = startBenchScene();

    // A 512 x 512 atlas of 32 x 32 pixel frames (16 x 16 points).
    nimbus::Texture2D* atlas = patternTexture(512, 512, 255);
    Lcg random;
    for (int i = 0; i < 500; ++i) {
        const float column = static_cast<float>(i % 16);
        const float row = static_cast<float>((i / 16) % 16);
        auto* sprite =
            AtlasQuad::create(atlas, {column / 16, row / 16, 1.0f / 16, 1.0f / 16}, {16, 16});
        sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        sprite->setPosition(random.upTo(320), random.upTo(480));
        sprite->runAction(nimbus::RepeatForever::create(nimbus::Sequence::create(
            {nimbus::MoveBy::create(1.0f, {-8, 0}), nimbus::MoveBy::create(1.0f, {8, 0})})));
        if (i % 10 < turningInTen) {
            sprite->runAction(nimbus::RepeatForever::create(nimbus::RotateBy::create(2.0f, 360)));
        }
        scene->addChild(sprite);
    }
    for (int i = 0; i < 20; ++i) {
        auto* label = AtlasQuad::create(patternTexture(128, 32, 200), {0, 0, 1, 1}, {64, 16});
        label->setPosition(random.upTo(256), random.upTo(464));
        scene->addChild(label, 10);
    }
    auto* particles = ParticleBatch::create(patternTexture(16, 16, 160), 200);
    particles->scheduleUpdate();
    scene->addChild(particles, 20);
    nimbus::Director::getInstance().mainLoop(1.0f / 60.0f);
}

// Arg: how many sprites in ten turn (drawn as triangles, not blitted).
void BM_HeadlessFrame(benchmark::State& state) {
    nimbus::SdlRenderer renderer(nimbus::SoftwareSurfaceTarget::create(640, 960));
    nimbus::Director::getInstance().setRenderer(&renderer);
    buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nimbus::Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    nimbus::Director::destroyInstance();
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The same frames with nothing drawn: updates and actions only.
void BM_SceneLogicOnly(benchmark::State& state) {
    buildScene(1);
    for (auto _ : state) {
        nimbus::Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    nimbus::Director::destroyInstance();
}
BENCHMARK(BM_SceneLogicOnly)->Unit(benchmark::kMicrosecond);

// The logic plus walking the scene and building every vertex, drawn nowhere.
void BM_SceneLogicAndVisit(benchmark::State& state) {
    nimbus::NullRenderer renderer;
    nimbus::Director::getInstance().setRenderer(&renderer);
    buildScene(1);
    for (auto _ : state) {
        nimbus::Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    nimbus::Director::destroyInstance();
}
BENCHMARK(BM_SceneLogicAndVisit)->Unit(benchmark::kMicrosecond);

// What the goal's clear draws: a full-screen picture, a big turning glow, a
// picture scaled down as it flies in, and a half-dark fade over it all.
void buildClearScene() {
    nimbus::Scene* scene = startBenchScene();
    auto* sky = AtlasQuad::create(patternTexture(640, 960, 255), {0, 0, 1, 1}, {320, 480});
    scene->addChild(sky);
    auto* glow = AtlasQuad::create(patternTexture(360, 360, 140), {0, 0, 1, 1}, {180, 180});
    glow->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    glow->setPosition(160, 240);
    glow->runAction(nimbus::RepeatForever::create(nimbus::RotateBy::create(1.0f, 20.0f)));
    scene->addChild(glow);
    auto* effect = AtlasQuad::create(patternTexture(300, 120, 200), {0, 0, 1, 1}, {150, 60});
    effect->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    effect->setPosition(160, 300);
    effect->setScale(1.7f);
    effect->setOpacity(200);
    scene->addChild(effect);
    scene->addChild(nimbus::LayerColor::create({0, 0, 0, 128}));
    nimbus::Director::getInstance().mainLoop(1.0f / 60.0f);
}

// Arg 1: drawn by the renderer on the surface itself; 0: by SDL's paths.
void BM_ClearEffectsFrame(benchmark::State& state) {
    std::unique_ptr<nimbus::RenderTarget> target;
    if (state.range(0) != 0) {
        target = nimbus::SoftwareSurfaceTarget::create(640, 960);
    } else {
        target = std::make_unique<nimbus::test::SdlOnlyTarget>();
    }
    nimbus::SdlRenderer renderer(std::move(target));
    nimbus::Director::getInstance().setRenderer(&renderer);
    buildClearScene();
    for (auto _ : state) {
        nimbus::Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    nimbus::Director::destroyInstance();
}
BENCHMARK(BM_ClearEffectsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
