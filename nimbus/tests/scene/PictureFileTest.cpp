#include "PictureFiles.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/PictureBudget.h"
#include "nimbus/scene/Texture2D.h"
#include "support/DirectorFixture.h"
#include "support/FileContents.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

namespace pictures = picture_files;

constexpr auto SIDE = static_cast<std::uint32_t>(PictureBudget::MAX_SIDE);

class PictureFileTest : public DirectorFixture {
protected:
    std::string file(const std::string& name, const std::string& bytes) const {
        const std::string path = (folder_.path() / name).string();
        writeFile(path, bytes);
        return path;
    }

    static constexpr Texture2D::Decode DECODES[] = {Texture2D::Decode::AHEAD,
                                                    Texture2D::Decode::WHEN_NEEDED};

private:
    TempDirectory folder_{"nimbus-picture-file"};
};

// Refused from the header alone: were any of these allocated, the biggest
// would throw and the others cost gigabytes.
TEST_F(PictureFileTest, APictureDeclaringMoreThanTheBudgetIsRefusedFromItsHeader) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
    };
    const Case cases[] = {{1000000, 1000000}, {SIDE + 1, 1}, {1, SIDE + 1}, {SIDE + 1, SIDE + 1}};
    const std::string limit = std::to_string(SIDE) + "x" + std::to_string(SIDE);
    for (const Case& c : cases) {
        const std::string declared = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(declared);
        const std::string path = file("huge.png", pictures::pngDeclaring(c.width, c.height));
        for (const Texture2D::Decode decode : DECODES) {
            LogCapture log;
            EXPECT_EQ(Texture2D::createWithFile(path, decode), nullptr);
            EXPECT_TRUE(log.hasError(path) && log.hasError(declared) && log.hasError(limit))
                << log.joined();
        }
    }
}

TEST_F(PictureFileTest, APngAsBigAsTheBudgetAllowsLoadsWithItsPixels) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
    };
    for (const Case c : {Case{3, 2}, Case{SIDE, 1}, Case{1, SIDE}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string path = file("fits.png", pictures::png(c.width, c.height, 0x11223344));
        for (const Texture2D::Decode decode : DECODES) {
            LogCapture log;
            const RefPtr<Texture2D> texture = Texture2D::createWithFile(path, decode);
            ASSERT_NE(texture, nullptr) << log.joined();
            EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(c.width));
            EXPECT_EQ(texture->getPixelsHigh(), static_cast<int>(c.height));
            const std::vector<std::uint8_t>& pixels = texture->getPixels();
            ASSERT_EQ(pixels.size(), std::size_t{c.width} * c.height * 4);
            EXPECT_EQ(std::vector<std::uint8_t>(pixels.end() - 4, pixels.end()),
                      (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));
            EXPECT_TRUE(log.lines().empty()) << log.joined();
        }
    }
}

// Only PNG is read, whatever a file is called: the other formats' decoders
// have no size limit of their own.
TEST_F(PictureFileTest, AFileThatIsNotAPngIsRefusedByItsSignature) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"bitmap.png", pictures::bmp()},
        {"animation.png", pictures::gif()},
        {"bitmap.bmp", pictures::bmp()},
        {"animation.gif", pictures::gif()},
        {"canvas.xcf", pictures::xcfWithoutWidth()},
        {"empty.png", ""},
        {"cut.png", pictures::png(2, 2, 0xffffffff).substr(0, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(c.name, c.bytes);
        for (const Texture2D::Decode decode : DECODES) {
            LogCapture log;
            EXPECT_EQ(Texture2D::createWithFile(path, decode), nullptr);
            EXPECT_TRUE(log.hasError(path) && log.hasError("not a PNG")) << log.joined();
        }
    }
}

} // namespace
} // namespace nimbus::test
