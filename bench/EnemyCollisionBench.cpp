// The enemy collision step at its busiest: twelve enemies whose boxes all meet
// the player's, among them the kinds with the most polygons (7, 8 and 13), and
// a player that touches none of their polygons, so every enemy is asked all
// thirteen samples against all of its shapes.
#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/SilentAudioBackend.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsWorld.h"
#include "nimbus/scene/Scene.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "play/stage/GameEnemy.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using nimbus::director;

constexpr float DT = 1.0f / 60.0f;

struct Crowd {
    std::vector<aerilo::GameEnemy*> enemies;
    nimbus::Rect player;
};

// The enemies' atlases loaded, a scene with a physics world, and twelve
// enemies laid around one point, their boxes all over it.
Crowd* crowd() {
    static std::unique_ptr<Crowd> built = [] {
        auto made = std::make_unique<Crowd>();
        nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
        files.setResourceRoot(AERILO_RESOURCES_DIR);
        files.setSearchPaths({"images"});
        nimbus::AudioEngine::getInstance().setBackend(
            std::make_unique<nimbus::SilentAudioBackend>());
        director().setView(std::make_unique<nimbus::View>("bench", nimbus::Size(640, 960)));
        director().setContentScaleFactor(2.0f);
        for (int atlas = 2; atlas <= 6; ++atlas) {
            nimbus::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
                "main_gameimage_" + std::to_string(atlas) + ".plist");
        }
        nimbus::Scene* scene = nimbus::Scene::create();
        scene->addComponent(nimbus::PhysicsWorld::create());
        director().runWithScene(scene);
        nimbus::Node* stage = nimbus::Node::create();
        scene->addChild(stage);
        const char* kinds[] = {"main_enemy_7",  "main_enemy_8",  "main_enemy_13", "main_enemy_16",
                               "main_enemy_18", "main_enemy_14", "main_enemy_15", "main_enemy_4",
                               "main_enemy_17", "main_enemy_21", "main_enemy_22", "main_enemy_2"};
        const nimbus::Vec2 centre(400, 300);
        for (const char* kind : kinds) {
            aerilo::GameEnemy* enemy =
                aerilo::GameEnemy::createWithEnemyTypeName(1.0f, {60, 60}, {0.5f, 0.5f}, kind);
            if (!enemy) {
                continue;
            }
            enemy->setPosition(centre);
            if (!enemy->initShape(1.0f, enemy->getEnemyType())) {
                continue;
            }
            stage->addChild(enemy);
            made->enemies.push_back(enemy);
        }
        // The player's box, 18 x 30, at the boxes' common corner, where no
        // polygon reaches.
        made->player = {centre.x - 30.0f, centre.y - 30.0f, 18.0f, 30.0f};
        director().mainLoop(DT);
        return made;
    }();
    return built.get();
}

void BM_EnemyCollisionStep(benchmark::State& state) {
    Crowd* busy = crowd();
    if (busy->enemies.size() < 12) {
        state.SkipWithError("not every enemy kind could be made");
        return;
    }
    int hits = 0;
    for (auto _ : state) {
        for (aerilo::GameEnemy* enemy : busy->enemies) {
            if (enemy->getBoundingBox().intersectsRect(busy->player) &&
                enemy->isCollision(busy->player)) {
                ++hits;
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["shapes"] = 0;
    for (aerilo::GameEnemy* enemy : busy->enemies) {
        state.counters["shapes"] +=
            static_cast<double>(enemy->getComponent<nimbus::PhysicsBody>()->getShapes().size());
    }
}
BENCHMARK(BM_EnemyCollisionStep)->Unit(benchmark::kMicrosecond);

} // namespace
