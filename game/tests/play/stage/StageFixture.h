#pragma once

#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/RecordingAudioBackend.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/io/UserDefault.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "sound/SoundManager.h"
#include "support/DirectorFixture.h"
#include "support/TempDirectory.h"
#include "tests/play/stage/TestMapFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace aerilo::test {

// A running director over a resources root of its own: "images" holds a
// sprite sheet with the player's, the goal's and the best marker's frames,
// "stage" the maps a test writes (and the tileset picture), "sounds" the
// effects the stage plays. Sound goes to a recording backend; the store is
// fresh.
class StageFixture : public nimbus::test::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        const std::filesystem::path fixtures =
            std::filesystem::path(AERILO_GAME_TEST_FIXTURES) / "stage";
        const std::filesystem::path root = folder_.path() / "resources";
        for (const char* dir : {"images", "stage", "sounds"}) {
            std::filesystem::create_directories(root / dir);
        }
        std::filesystem::copy_file(fixtures / "stage_sprites.plist",
                                   root / "images" / "stage_sprites.plist");
        std::filesystem::copy_file(fixtures / "stage_sprites.png",
                                   root / "images" / "stage_sprites.png");
        std::filesystem::copy_file(fixtures / "tiles.png", stageFolder() / "tiles.png");
        for (const char* sound : {"BGM_InGame.mp3", "SE_Break.mp3", "SE_GameOver.mp3",
                                  "SE_Clear.mp3", "SE_Bestscore.mp3", "Jingle_HighScore.mp3"}) {
            std::ofstream(root / "sounds" / sound);
        }
        nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
        files.setResourceRoot(root.string());
        files.setSearchPaths({"images", "stage", "sounds"});
        files.setWritablePath((folder_.path() / "saves").string());
        nimbus::UserDefault::destroyInstance();
        SoundManager::destroyInstance();
        auto backend = std::make_unique<nimbus::RecordingAudioBackend>();
        recorder_ = backend.get();
        nimbus::AudioEngine::getInstance().setBackend(std::move(backend));
        ASSERT_TRUE(
            nimbus::SpriteFrameCache::getInstance().addSpriteFramesWithFile("stage_sprites.plist"));
    }

    void TearDown() override {
        SoundManager::destroyInstance();
        nimbus::UserDefault::destroyInstance();
        nimbus::AudioEngine::getInstance().setBackend(nullptr);
        DirectorFixture::TearDown();
    }

    std::filesystem::path stageFolder() const { return folder_.path() / "resources" / "stage"; }

    void writeMap(int stage, int index, const TestMapFile& map) const {
        map.write(stageFolder() /
                  ("stage" + std::to_string(stage) + "_" + std::to_string(index) + ".tmx"));
    }

    // A 320-point-wide view showing `height` points (fixed width, scale 2).
    void showVisibleHeight(float height) {
        director().getView()->setFrameSize({640, height * 2.0f});
        director().getView()->setDesignResolutionSize(320, 480,
                                                      nimbus::ResolutionPolicy::FIXED_WIDTH);
    }

    nimbus::RecordingAudioBackend& recorder() const { return *recorder_; }

    // How often an effect file has been played.
    long timesPlayed(const std::string& sound) const {
        return std::count_if(recorder_->effects().begin(), recorder_->effects().end(),
                             [&](const nimbus::RecordingAudioBackend::Effect& effect) {
                                 return std::filesystem::path(effect.path).filename() == sound;
                             });
    }

private:
    nimbus::test::TempDirectory folder_{"aerilo-stage"};
    nimbus::RecordingAudioBackend* recorder_ = nullptr;
};

} // namespace aerilo::test
