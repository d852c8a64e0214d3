#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/FontCache.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/ParticleSystem.h"
#include "nimbus/scene/SpriteFrame.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "support/DirectorFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace nimbus {
namespace {

namespace fs = std::filesystem;

// A resources root holding an atlas, a bitmap font and a particle file with
// their pictures, and beside it a save folder holding copies of the pictures.
// Each file is then made to name its picture in the save folder.
class ResourcePicturesTest : public test::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        const std::string fixtures = NIMBUS_TEST_FIXTURES;
        fs::create_directory(resources());
        fs::create_directory(saves());
        for (const char* file :
             {"/scene/atlas/atlas.plist", "/scene/atlas/atlas.png", "/label/simple.fnt",
              "/label/simple.png", "/scene/particles/gravity.plist",
              "/scene/particles/particle.png"}) {
            fs::copy_file(fixtures + file, resources() / fs::path(file).filename());
            if (fs::path(file).extension() == ".png") {
                fs::copy_file(fixtures + file, saves() / fs::path(file).filename());
            }
        }
        FileUtils& files = FileUtils::getInstance();
        files.setResourceRoot(resources().string());
        files.setSearchPaths({""});
        files.setWritablePath(saves().string());
    }

    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        FontCache::getInstance().removeAllFonts();
        DirectorFixture::TearDown();
    }

    fs::path resources() const { return folder_.path() / "resources"; }
    fs::path saves() const { return folder_.path() / "saves"; }

    // Makes `file` name `to` wherever it named `picture`.
    void point(const std::string& file, const std::string& picture, const std::string& to) {
        const fs::path path = resources() / file;
        std::string text;
        {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::size_t at = text.find(picture);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, picture.size(), to);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

private:
    test::TempDirectory folder_{"nimbus-resource-pictures"};
};

TEST_F(ResourcePicturesTest, AShippedFileCannotNameAPictureInTheSaveFolder) {
    struct Kind {
        const char* file;
        const char* picture;
        // True when the file's picture was loaded.
        std::function<bool()> load;
    };
    const Kind kinds[] = {
        {"atlas.plist", "atlas.png",
         [] {
             SpriteFrameCache& cache = SpriteFrameCache::getInstance();
             cache.removeSpriteFrames();
             cache.addSpriteFramesWithFile("atlas.plist");
             const SpriteFrame* frame = cache.getSpriteFrameByName("plain.png");
             return frame != nullptr && frame->getTexture() != nullptr;
         }},
        {"simple.fnt", "simple.png",
         [] {
             FontCache::getInstance().removeAllFonts();
             return Label::createWithBMFont("simple.fnt", "A") != nullptr;
         }},
        {"gravity.plist", "particle.png",
         [] { return ParticleSystem::create("gravity.plist") != nullptr; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.file);
        {
            test::LogCapture log;
            EXPECT_TRUE(kind.load()) << log.joined();
        }
        const std::string relative = "../saves/" + std::string(kind.picture);
        const std::string absolute = (saves() / kind.picture).string();
        std::string named = kind.picture;
        for (const std::string& to : {relative, absolute}) {
            SCOPED_TRACE(to);
            point(kind.file, named, to);
            named = to;
            test::LogCapture log;
            EXPECT_FALSE(kind.load());
            EXPECT_TRUE(log.hasError("outside the resources root")) << log.joined();
        }
    }
}

} // namespace
} // namespace nimbus
