// Two stage maps, the second after the split line (or a plain one when the
// input has none), built into a stage as the game builds one: the maps laid
// out, the enemies made from their objects and scripts, the player placed.
// The run then starts and plays a few seconds headless, long enough for the
// scripts to go round and the second map's enemies to be made.

#include "FuzzSupport.h"
#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/SilentAudioBackend.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/SpriteFrame.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "nimbus/scene/Texture2D.h"
#include "play/GameEvents.h"
#include "play/stage/StageLayer.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace aerilo::fuzz;
namespace fs = std::filesystem;

constexpr int STAGE = 1;
// Frames of a tenth of a second: the longest the stage plays as one.
constexpr float FRAME = 0.1f;
constexpr int FRAMES = 40;

// A map with nothing in it, for an input of one map.
constexpr std::string_view PLAIN_MAP =
    "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"20\" height=\"12\" "
    "tilewidth=\"80\" tileheight=\"80\"/>\n";

fs::path& resources() {
    static fs::path root;
    return root;
}

void writeFile(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

void removeResources() {
    std::error_code ignored;
    fs::remove_all(resources(), ignored);
}

// A scratch resources root holding the stage test pictures (the player's, the
// goal's and the tiles); the maps are written into it.
void makeResources() {
    resources() = fs::temp_directory_path() / ("aerilo-stage-fuzz-" + std::to_string(getpid()));
    const fs::path fixtures = AERILO_FUZZ_STAGE_FIXTURES;
    fs::create_directories(resources() / "saves");
    for (const char* file : {"stage_sprites.plist", "stage_sprites.png", "tiles.png"}) {
        fs::copy_file(fixtures / file, resources() / file, fs::copy_options::overwrite_existing);
    }
    std::atexit(removeResources);
}

// A one-pixel stand-in for every enemy kind's frame, of the frame's size.
void addEnemyFrames() {
    static nimbus::RefPtr<nimbus::Texture2D> pixel =
        nimbus::Texture2D::createWithPixels(1, 1, {255, 255, 255, 255});
    nimbus::SpriteFrameCache& frames = nimbus::SpriteFrameCache::getInstance();
    const auto addFrame = [&](const std::string& name, const aerilo::EnemyShapeTable& table) {
        const nimbus::Size size(static_cast<float>(table.frameWidth()),
                                static_cast<float>(table.frameHeight()));
        frames.addSpriteFrame(nimbus::SpriteFrame::createWithTexture(
                                  pixel.get(), {0, 0, 1, 1}, false, nimbus::Vec2::ZERO, size),
                              name);
    };
    for (const aerilo::EnemyKind& kind : aerilo::enemyKinds()) {
        const aerilo::EnemyShapeTable& table = aerilo::enemyShapeTableForType(kind.type);
        if (kind.type == aerilo::DRAGON_TYPE) {
            for (int i = 1; i <= aerilo::DRAGON_FRAME_COUNT; ++i) {
                addFrame(aerilo::dragonFrameName(i), table);
            }
        } else {
            addFrame(std::string(kind.frameName), table);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceLog();
    nimbus::AudioEngine::getInstance().setBackend(std::make_unique<nimbus::SilentAudioBackend>());
    makeResources();
    startDirector(resources().string() + "/");
    nimbus::FileUtils::getInstance().setWritablePath((resources() / "saves").string() + "/");
    nimbus::SpriteFrameCache::getInstance().addSpriteFramesWithFile("stage_sprites.plist");
    addEnemyFrames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [first, second] = splitInTwo(textOf(data, size));
    writeFile(resources() / "stage1_0.tmx", first);
    writeFile(resources() / "stage1_1.tmx", second.empty() ? PLAIN_MAP : second);
    nimbus::FileUtils::getInstance().purgeCachedEntries();

    aerilo::StageLayer* layer = aerilo::StageLayer::create(STAGE);
    if (!layer) {
        return 0;
    }
    layer->setAnchorPoint(nimbus::Vec2::ANCHOR_BOTTOM_LEFT);
    nimbus::Director& director = nimbus::Director::getInstance();
    director.getRunningScene()->addChild(layer);
    director.getEventDispatcher().dispatchCustomEvent(aerilo::game_events::GAME_START.name);
    showFor(nullptr, FRAMES, FRAME);
    layer->removeFromParent();
    nimbus::AutoreleasePool::getInstance().drain();
    return 0;
}
