#pragma once

#include "app/AppDelegate.h"
#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/RecordingAudioBackend.h"
#include "nimbus/base/AutoreleasePool.h"
#include "nimbus/base/Ref.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/io/UserDefault.h"
#include "sound/SoundManager.h"
#include "support/TempDirectory.h"
#include "tests/support/LoggedErrorCheck.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace aerilo::test {

// The game as the host starts it, headless: the generated resources, a fresh
// save directory, the recording audio backend, a frame of the given size, and
// the application's launch. Frames are stepped by hand at 60 Hz. At the end
// every engine object made by the test must be gone, and no error may have
// been logged but those the test expects.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    // Here rather than in SetUp, which fixtures of other frame sizes replace.
    GameFixture() {
        // The director draws through the null renderer, which keeps no
        // picture: every screenshot the game takes fails, and says so.
        loggedErrors_.allow("the renderer cannot read its frame back");
    }

    void SetUp() override { launch({640, 960}); }

    // Tests launch with one fixed seed, so that what the game draws at random
    // (the loading gauge, the death shake) is the same on every run; a test
    // of the launch's own fresh seed passes none.
    static constexpr std::uint32_t TEST_SEED = 20161224u;

    void launch(nimbus::Size frame, std::optional<std::uint32_t> seed = TEST_SEED) {
        nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
        files.setResourceRoot(AERILO_RESOURCES_DIR);
        files.setWritablePath(saves_.withSlash());
        nimbus::UserDefault::destroyInstance();
        SoundManager::destroyInstance();
        auto backend = std::make_unique<nimbus::RecordingAudioBackend>();
        audio_ = backend.get();
        nimbus::AudioEngine::getInstance().setBackend(std::move(backend));
        nimbus::Director::getInstance().setView(std::make_unique<nimbus::View>("test", frame));
        app_ = createApplication();
        if (seed) {
            app_->setRandomSeed(*seed);
        }
        ASSERT_TRUE(app_->onLaunchFinished());
    }

    void TearDown() override {
        nimbus::Director::destroyInstance();
        nimbus::AutoreleasePool::getInstance().drain();
        app_.reset();
        SoundManager::destroyInstance();
        nimbus::UserDefault::destroyInstance();
        nimbus::AudioEngine::getInstance().setBackend(nullptr);
        EXPECT_EQ(nimbus::Ref::liveCount(), liveBefore_) << "engine objects outlived the game";
        loggedErrors_.check();
    }

    // An error holding `fragment` is what this test provokes; it must come.
    void expectLoggedError(std::string fragment) { loggedErrors_.expect(std::move(fragment)); }

    nimbus::Director& director() { return nimbus::Director::getInstance(); }
    AppDelegate& app() { return *app_; }
    nimbus::RecordingAudioBackend& audio() { return *audio_; }
    const nimbus::test::TempDirectory& saves() const { return saves_; }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().mainLoop(DT);
        }
    }

    // A tap in frame pixels (origin top-left), delivered in the next frame.
    void touch(nimbus::TouchPhase phase, nimbus::Vec2 pixel, int id = 0) {
        director().queueTouch(phase, id, pixel);
    }

private:
    LoggedErrorCheck loggedErrors_;
    std::size_t liveBefore_ = nimbus::Ref::liveCount();
    nimbus::test::TempDirectory saves_{"aerilo-game"};
    std::unique_ptr<AppDelegate> app_;
    nimbus::RecordingAudioBackend* audio_ = nullptr;
};

} // namespace aerilo::test
