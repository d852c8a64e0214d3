#include "ArtGenerator.h"
#include "FontGenerator.h"
#include "SoundGenerator.h"
#include "TestPaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace aerilo::assetgen::tests {
namespace {

std::map<std::string, std::string> contents(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

class Regeneration : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("aerilo-assetgen-" + std::to_string(::getpid()));
        std::filesystem::remove_all(scratch_);
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::filesystem::path scratch_;
};

// A second generation, into a fresh folder, gives the build's files byte for
// byte: no time stamps, no unseeded randomness, no order that depends on the
// file system.
TEST_F(Regeneration, GivesTheBuildsResourcesByteForByte) {
    ArtGenerator::run({scratch_, captionFontSource(), labelFontSource(), {}, {}});
    FontGenerator::run({scratch_, captionFontSource(), captionFontLicence(), labelFontSource(),
                        labelFontLicence()});
    SoundGenerator::run({scratch_, musicScores()});

    // Other build steps may add their own files (stage maps, enemy art); only
    // what this generator makes is compared.
    const auto built = contents(resourcesDir());
    const auto fresh = contents(scratch_);
    ASSERT_FALSE(fresh.empty());
    for (const auto& [name, bytes] : fresh) {
        const auto other = built.find(name);
        ASSERT_NE(other, built.end()) << name << " is not in the build";
        EXPECT_TRUE(other->second == bytes) << name << " differs";
    }
}

} // namespace
} // namespace aerilo::assetgen::tests
