// The engine's per-frame costs: stepping many running actions, and delivering
// custom events to many listeners, among many more listening to other events.

#include "nimbus/actions/MoveBy.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/Scene.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Every allocation of this program is counted, so that a benchmark can tell
// how many its loop makes.
namespace {
std::atomic<long long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// GCC takes the pairing of the replaced operators with malloc for a mistake.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

nimbus::Scene* startDirector() {
    nimbus::Director& director = nimbus::Director::getInstance();
    director.setView(std::make_unique<nimbus::View>("bench", nimbus::Size(640, 960)));
    director.getView()->setDesignResolutionSize(320, 480, nimbus::ResolutionPolicy::FIXED_WIDTH);
    nimbus::Scene* scene = nimbus::Scene::create();
    director.runWithScene(scene);
    return scene;
}

// One frame of 10,000 nodes, each running a repeat-forever sequence of moves.
void BM_FrameWithMovingNodes(benchmark::State& state) {
    nimbus::Scene* scene = startDirector();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        nimbus::Node* node = nimbus::Node::create();
        node->runAction(nimbus::RepeatForever::create(nimbus::Sequence::create(
            {nimbus::MoveBy::create(0.5f, {10, 0}), nimbus::MoveBy::create(0.5f, {-10, 0})})));
        scene->addChild(node);
    }
    nimbus::Director& director = nimbus::Director::getInstance();
    director.mainLoop(1.0f / 60.0f);
    for (auto _ : state) {
        director.mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    nimbus::Director::destroyInstance();
}
BENCHMARK(BM_FrameWithMovingNodes)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1,000 dispatches of one custom event heard by 100 node listeners.
void BM_CustomEventDispatch(benchmark::State& state) {
    nimbus::Scene* scene = startDirector();
    nimbus::EventDispatcher& dispatcher = nimbus::Director::getInstance().getEventDispatcher();
    int heard = 0;
    for (int i = 0; i < 100; ++i) {
        nimbus::Node* node = nimbus::Node::create();
        scene->addChild(node, i % 7);
        dispatcher.addEventListenerWithSceneGraphPriority(
            nimbus::EventListenerCustom::create("score_update",
                                                [&heard](nimbus::EventCustom*) { ++heard; }),
            node);
    }
    int score = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            score = i;
            dispatcher.dispatchCustomEvent("score_update", &score);
        }
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * 1000);
    nimbus::Director::destroyInstance();
}
BENCHMARK(BM_CustomEventDispatch)->Unit(benchmark::kMillisecond);

// N node listeners spread over 100 event names, one node each, and 1,000
// dispatches of one of the names: the cost should follow the hundredth that
// hears it, not N. With `changed`, a node moves in the tree before each
// dispatch, so the hearers' order is checked again every time; without, the
// dispatches are steady and should allocate nothing ("allocs" counts the
// allocations per dispatch).
void dispatchAmongManyEvents(benchmark::State& state, bool changed) {
    constexpr int NAMES = 100;
    nimbus::Scene* scene = startDirector();
    nimbus::EventDispatcher& dispatcher = nimbus::Director::getInstance().getEventDispatcher();
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        nimbus::Node* node = nimbus::Node::create();
        scene->addChild(node, i % 7);
        dispatcher.addEventListenerWithSceneGraphPriority(
            nimbus::EventListenerCustom::create("event_number_" + std::to_string(i % NAMES),
                                                [&heard](nimbus::EventCustom*) { ++heard; }),
            node);
    }
    nimbus::Node* moved = nimbus::Node::create();
    scene->addChild(moved);
    nimbus::AutoreleasePool::getInstance().drain();
    const std::string heardName = "event_number_" + std::to_string(NAMES / 2);
    long long made = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (changed) {
                moved->setLocalZOrder(i % 7);
            }
            const long long before = allocations.load(std::memory_order_relaxed);
            dispatcher.dispatchCustomEvent(heardName);
            made += allocations.load(std::memory_order_relaxed) - before;
        }
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(made) /
                                                  static_cast<double>(state.iterations() * 1000));
    nimbus::Director::destroyInstance();
}

void BM_DispatchAmongManyEvents(benchmark::State& state) {
    dispatchAmongManyEvents(state, false);
}
BENCHMARK(BM_DispatchAmongManyEvents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DispatchAfterEachTreeChange(benchmark::State& state) {
    dispatchAmongManyEvents(state, true);
}
BENCHMARK(BM_DispatchAfterEachTreeChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
