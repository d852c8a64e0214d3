#pragma once

#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/Renderer.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace aerilo::fuzz {

// Refusals are the point of most inputs; printing each would be all the
// fuzzer did.
inline void silenceLog() {
    nimbus::Log::setSink([](nimbus::LogPriority, const std::string&, const std::string&) {});
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Inputs of two files are written one after the other with this line between.
constexpr std::string_view SPLIT = "\n%%%%\n";

inline std::pair<std::string_view, std::string_view> splitInTwo(std::string_view input) {
    const std::size_t at = input.find(SPLIT);
    if (at == std::string_view::npos) {
        return {input, {}};
    }
    return {input.substr(0, at), input.substr(at + SPLIT.size())};
}

// A director as the game has it (320 x 480 points on a 640 x 960 frame,
// content scale 2) drawing through the null renderer, with resources found in
// `resourceRoot`.
inline void startDirector(const std::string& resourceRoot) {
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    files.setResourceRoot(resourceRoot);
    files.setSearchPaths({""});
    nimbus::Director& director = nimbus::Director::getInstance();
    director.setView(std::make_unique<nimbus::View>("fuzz", nimbus::Size(640, 960)));
    director.getView()->setDesignResolutionSize(320, 480, nimbus::ResolutionPolicy::FIXED_WIDTH);
    director.setContentScaleFactor(2.0f);
    static nimbus::NullRenderer renderer;
    director.setRenderer(&renderer);
    director.runWithScene(nimbus::Scene::create());
    director.mainLoop(1.0f / 60.0f);
}

// Shows `node` for `frames` frames in the running scene, then takes it away
// with everything it made.
inline void showFor(nimbus::Node* node, int frames, float dt = 1.0f / 60.0f) {
    nimbus::Director& director = nimbus::Director::getInstance();
    if (node) {
        director.getRunningScene()->addChild(node);
    }
    for (int i = 0; i < frames; ++i) {
        director.mainLoop(dt);
    }
    if (node) {
        node->removeFromParent();
    }
    nimbus::AutoreleasePool::getInstance().drain();
}

} // namespace aerilo::fuzz
