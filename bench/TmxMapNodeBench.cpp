// The map nodes of one stage: nine maps of 120 x 12 tiles (three tile layers,
// forty objects each) built from files into TMXTiledMap nodes, and frames of
// those maps laid side by side and scrolled at the game's speed, drawn into a
// renderer that only counts.
#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/Renderer.h"
#include "nimbus/core/View.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "nimbus/tiled/TmxParser.h"
#include "support/StageMapFixture.h"
#include "support/TmxParseEach.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using bench::StageMapFixture;

constexpr int MAP_COUNT = StageMapFixture::MAP_COUNT;
constexpr int MAP_WIDTH = StageMapFixture::MAP_WIDTH;
// Points a frame at the run's scroll speed of 140 points a second, 60 Hz.
constexpr float SCROLL_STEP = 140.0f / 60.0f;

// The stage on disk, CSV layers behind a busy background, and a director
// like the game's (320 x 480 points at content scale 2) for the whole run;
// the files go at exit.
class Stage {
public:
    static const Stage& get() {
        static const Stage stage;
        return stage;
    }

    const std::vector<std::string>& names() const { return maps_.names(); }

private:
    Stage() {
        nimbus::Director& director = nimbus::Director::getInstance();
        director.setView(std::make_unique<nimbus::View>("bench", nimbus::Size(640, 960)));
        director.getView()->setDesignResolutionSize(320, 480,
                                                    nimbus::ResolutionPolicy::FIXED_WIDTH);
        director.setContentScaleFactor(2.0f);
    }

    StageMapFixture maps_{
        "tmx-node-bench", StageMapFixture::Encoding::CSV, {"back", "block", "thorny_path"}};
};

class CountingRenderer : public nimbus::NullRenderer {
public:
    void drawTriangles(const nimbus::Texture2D*, const nimbus::Vertex*, std::size_t count,
                       nimbus::BlendMode) override {
        ++calls;
        triangles += count / 3;
    }

    std::size_t calls = 0;
    std::size_t triangles = 0;
};

// The maps laid side by side as the stage layer lays them, each overlapping
// its left neighbour by a point.
nimbus::Node* buildStage(benchmark::State& state) {
    nimbus::Node* stage = nimbus::Node::create();
    float x = 0.0f;
    for (const std::string& name : Stage::get().names()) {
        nimbus::TMXTiledMap* map = nimbus::TMXTiledMap::create(name);
        if (!map) {
            state.SkipWithError("a map did not load");
            return nullptr;
        }
        map->setPosition(x, 0.0f);
        x += map->getContentSize().width - 1.0f;
        stage->addChild(map);
    }
    stage->retain();
    return stage;
}

// The reader alone on the same files: what the nodes add is the difference.
void BM_ParseStageMaps(benchmark::State& state) {
    const Stage& stage = Stage::get();
    for (auto _ : state) {
        if (!bench::parseEach(state, nimbus::TmxParser(), stage.names())) {
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT);
}
BENCHMARK(BM_ParseStageMaps)->Unit(benchmark::kMicrosecond);

void BM_BuildStageMapNodes(benchmark::State& state) {
    const Stage& stage = Stage::get();
    for (auto _ : state) {
        for (const std::string& name : stage.names()) {
            nimbus::TMXTiledMap* map = nimbus::TMXTiledMap::create(name);
            if (!map) {
                state.SkipWithError("a map did not load");
                return;
            }
            benchmark::DoNotOptimize(map);
        }
        state.PauseTiming();
        nimbus::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT);
}
BENCHMARK(BM_BuildStageMapNodes)->Unit(benchmark::kMicrosecond);

// One frame: scroll the whole stage a step and visit every map and layer.
void BM_VisitScrolledStage(benchmark::State& state) {
    Stage::get();
    nimbus::Node* stage = buildStage(state);
    if (!stage) {
        return;
    }
    const float length = stage->getChildren().back()->getBoundingBox().getMaxX();
    CountingRenderer renderer;
    float x = 0.0f;
    for (auto _ : state) {
        x -= SCROLL_STEP;
        if (x < 320.0f - length) {
            x = 0.0f;
        }
        stage->setPositionX(x);
        stage->visit(renderer, nimbus::AffineTransform::IDENTITY, 255, nimbus::Color3B::WHITE);
    }
    state.counters["triangles/frame"] =
        static_cast<double>(renderer.triangles) / static_cast<double>(state.iterations());
    state.counters["calls/frame"] =
        static_cast<double>(renderer.calls) / static_cast<double>(state.iterations());
    stage->release();
    nimbus::AutoreleasePool::getInstance().drain();
}
BENCHMARK(BM_VisitScrolledStage)->Unit(benchmark::kMicrosecond);

// The player's tile test of a frame: the 3 x 3 cells around it in the two
// deadly layers, ids and sprites, as the player crosses the stage.
void BM_TileTestAroundThePlayer(benchmark::State& state) {
    Stage::get();
    nimbus::Node* stage = buildStage(state);
    if (!stage) {
        return;
    }
    std::vector<nimbus::TMXLayer*> layers;
    for (nimbus::Node* child : stage->getChildren()) {
        auto* map = static_cast<nimbus::TMXTiledMap*>(child);
        layers.push_back(map->getLayer("block"));
        layers.push_back(map->getLayer("thorny_path"));
    }
    int column = 1;
    std::size_t map = 0;
    for (auto _ : state) {
        for (std::size_t layer = map * 2; layer < map * 2 + 2; ++layer) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const nimbus::Vec2 cell(static_cast<float>(column + dx),
                                            static_cast<float>(6 + dy));
                    if (nimbus::Sprite* tile = layers[layer]->getTileAt(cell)) {
                        benchmark::DoNotOptimize(tile->getBoundingBox());
                        benchmark::DoNotOptimize(layers[layer]->getTileGIDAt(cell));
                    }
                }
            }
        }
        if (++column == MAP_WIDTH - 1) {
            column = 1;
            map = (map + 1) % MAP_COUNT;
        }
    }
    stage->release();
    nimbus::AutoreleasePool::getInstance().drain();
}
BENCHMARK(BM_TileTestAroundThePlayer);

} // namespace
