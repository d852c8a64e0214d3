#include "GameAssetManifest.h"
#include "PngImage.h"
#include "SpriteSheetFile.h"
#include "TestPaths.h"
#include "art/enemies/EnemyCanvas.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyPictureCover.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace aerilo::assetgen::tests {
namespace {

// The drawn frames are held to EnemyPictureCover: the polygons are painted
// solid, and nothing opaque lies outside them, except the harmless parts a few
// kinds show below their deadly part.
// Inside a convex polygon listed clockwise with y up: right of every edge.
bool insideClockwise(const ShapePolygon& polygon, double x, double y) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ShapePoint& a = polygon[i];
        const ShapePoint& b = polygon[(i + 1) % polygon.size()];
        const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        if (cross > 0.0) {
            return false;
        }
    }
    return true;
}

std::string sizeText(int width, int height) {
    return "{" + std::to_string(width) + "," + std::to_string(height) + "}";
}

struct FoundFrame {
    const SpriteSheetFile::Frame* frame = nullptr;
    std::filesystem::path texture;
};

class EnemyFrames : public ::testing::Test {
protected:
    // Each sheet with the folder its texture is named from.
    static const std::vector<std::pair<std::filesystem::path, SpriteSheetFile>>& sheets() {
        static const auto loaded = [] {
            std::vector<std::pair<std::filesystem::path, SpriteSheetFile>> all;
            for (const std::string& atlas : GameAssetManifest::atlases()) {
                const std::filesystem::path plist = resourcesDir() / "images" / atlas;
                all.emplace_back(plist.parent_path(), SpriteSheetFile::load(plist));
            }
            return all;
        }();
        return loaded;
    }

    static FoundFrame find(const std::string& name) {
        for (const auto& [folder, sheet] : sheets()) {
            const auto found = sheet.frames.find(name);
            if (found != sheet.frames.end()) {
                return {&found->second, folder / sheet.textureFileName};
            }
        }
        return {};
    }

    static const PngImage& page(const std::filesystem::path& texture) {
        static std::map<std::filesystem::path, std::unique_ptr<PngImage>> pages;
        auto& image = pages[texture];
        if (!image) {
            image = std::make_unique<PngImage>(texture);
        }
        return *image;
    }

    // Every frame of every kind, the dragon's eight included.
    static std::vector<std::pair<std::size_t, std::string>> framesOfAllKinds() {
        std::vector<std::pair<std::size_t, std::string>> frames;
        const auto& kinds = enemyKinds();
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].type == DRAGON_TYPE) {
                for (int number = 1; number <= DRAGON_FRAME_COUNT; ++number) {
                    frames.emplace_back(k, dragonFrameName(number));
                }
            } else {
                frames.emplace_back(k, std::string(kinds[k].frameName));
            }
        }
        return frames;
    }
};

TEST_F(EnemyFrames, KeepTheirFullFrameSizeInTheSheets) {
    for (const auto& [kind, name] : framesOfAllKinds()) {
        SCOPED_TRACE(name);
        const FoundFrame found = find(name);
        ASSERT_NE(found.frame, nullptr);
        const EnemyFrameSize size = enemyFrameSize(*enemyShapeTables()[kind]);
        const SpriteSheetFile::Frame& frame = *found.frame;
        EXPECT_EQ(size.width, frame.width);
        EXPECT_EQ(size.height, frame.height);
        EXPECT_FALSE(frame.rotated);
        // Not trimmed: the polygons' origin is the frame's lower-left corner.
        EXPECT_EQ(sizeText(size.width, size.height), frame.sourceSize);
        EXPECT_EQ("{{0,0}," + sizeText(size.width, size.height) + "}", frame.sourceColorRect);
        EXPECT_EQ("{0,0}", frame.offset);
    }
}

TEST_F(EnemyFrames, PaintTheirPolygonsSolidAndLittleElse) {
    for (const auto& [kind, name] : framesOfAllKinds()) {
        const EnemyShapeTable& table = *enemyShapeTables()[kind];
        if (table.polygons.empty()) {
            continue; // not laid out yet: its frame is a plain rectangle
        }
        SCOPED_TRACE(name);
        const FoundFrame found = find(name);
        ASSERT_NE(found.frame, nullptr);
        const PngImage& image = page(found.texture);
        ASSERT_TRUE(image.valid());
        const SpriteSheetFile::Frame& frame = *found.frame;
        ASSERT_LE(frame.x + frame.width, image.width());
        ASSERT_LE(frame.y + frame.height, image.height());

        std::vector<ShapePolygon> polygons;
        float lowest = table.placedPolygon(0).front().y;
        for (std::size_t p = 0; p < table.polygons.size(); ++p) {
            polygons.push_back(table.placedPolygon(p));
            for (const ShapePoint& point : polygons.back()) {
                lowest = std::min(lowest, point.y);
            }
        }
        const bool harmlessBelow =
            EnemyPictureCover::showsHarmlessPartBelow(enemyKinds()[kind].typeName);

        long inside = 0;
        long insideOpaque = 0;
        long opaque = 0;
        long opaqueOutside = 0;
        for (int row = 0; row < frame.height; ++row) {
            // Pixel centres in the polygons' frame: origin lower-left, y up.
            const double y = frame.height - (row + 0.5);
            for (int col = 0; col < frame.width; ++col) {
                const double x = col + 0.5;
                const bool isOpaque =
                    image.alpha(frame.x + col, frame.y + row) >= EnemyPictureCover::OPAQUE_ALPHA;
                bool isInside = false;
                for (const ShapePolygon& polygon : polygons) {
                    if (insideClockwise(polygon, x, y)) {
                        isInside = true;
                        break;
                    }
                }
                if (isInside) {
                    ++inside;
                    insideOpaque += isOpaque ? 1 : 0;
                } else if (isOpaque && !(harmlessBelow && y < lowest)) {
                    ++opaqueOutside;
                }
                opaque += isOpaque ? 1 : 0;
            }
        }
        ASSERT_GT(inside, 0);
        EXPECT_GE(static_cast<double>(insideOpaque) / inside, EnemyPictureCover::MIN_POLYGON_OPAQUE)
            << insideOpaque << " of " << inside << " polygon pixels opaque";
        ASSERT_GT(opaque, 0);
        EXPECT_LE(static_cast<double>(opaqueOutside) / opaque,
                  EnemyPictureCover::MAX_OPAQUE_OUTSIDE)
            << opaqueOutside << " of " << opaque << " opaque pixels outside the polygons";
    }
}

} // namespace
} // namespace aerilo::assetgen::tests
