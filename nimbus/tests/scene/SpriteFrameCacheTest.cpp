#include "nimbus/scene/SpriteFrameCache.h"

#include "SpriteTestFixture.h"
#include "nimbus/scene/Sprite.h"

#include <gtest/gtest.h>
#include <string>

namespace nimbus::test {
namespace {

SpriteFrameCache& cache() {
    return SpriteFrameCache::getInstance();
}

class SpriteFrameCacheTest : public SpriteTestFixture {};

struct FrameRow {
    const char* name;
    Rect rectInPixels;
    bool rotated;
    Vec2 offsetInPixels;
    Size originalSizeInPixels;
};

TEST_F(SpriteFrameCacheTest, FramesKnowTheirGeometryFromTheSheetAlone) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist")) << log_.joined();
    const FrameRow rows[] = {
        {"plain.png", {0, 0, 16, 8}, false, {0, 0}, {16, 8}},
        {"trimmed.png", {16, 0, 8, 4}, false, {2, -1}, {16, 8}},
        {"rotated.png", {32, 0, 16, 8}, true, {0, 0}, {16, 8}},
        {"second.png", {0, 16, 16, 8}, false, {0, 0}, {16, 8}},
    };
    for (const FrameRow& row : rows) {
        SCOPED_TRACE(row.name);
        const SpriteFrame* frame = cache().getSpriteFrameByName(row.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRectInPixels(), row.rectInPixels);
        EXPECT_EQ(frame->isRotated(), row.rotated);
        EXPECT_EQ(frame->getOffsetInPixels(), row.offsetInPixels);
        EXPECT_EQ(frame->getOriginalSizeInPixels(), row.originalSizeInPixels);
        // Points are pixels over the content scale factor of 2.
        EXPECT_EQ(frame->getOriginalSize(), row.originalSizeInPixels / 2.0f);
        EXPECT_EQ(frame->getRect().size, row.rectInPixels.size / 2.0f);
        EXPECT_EQ(frame->getOffset(), row.offsetInPixels / 2.0f);
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
        EXPECT_EQ(frame->getTexture()->getPixelsHigh(), 32);
    }
    EXPECT_TRUE(log_.lines().empty()) << log_.joined();
}

class SpriteSheetFormatTest : public SpriteFrameCacheTest,
                              public ::testing::WithParamInterface<const char*> {};

// Formats 0 to 3 spell the same trimmed picture in their own keys.
TEST_P(SpriteSheetFormatTest, ReadsTheSameTrimmedFrame) {
    const std::string format = GetParam();
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/formats/" + format + ".plist"))
        << log_.joined();
    const SpriteFrame* frame = cache().getSpriteFrameByName(format + ".png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRectInPixels(), Rect(16, 0, 8, 4));
    EXPECT_FALSE(frame->isRotated());
    EXPECT_EQ(frame->getOffsetInPixels(), Vec2(2, -1));
    EXPECT_EQ(frame->getOriginalSizeInPixels(), Size(16, 8));
    EXPECT_NE(frame->getTexture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, SpriteSheetFormatTest,
                         ::testing::Values("format0", "format1", "format3"));

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/formats/format3.plist"));
    EXPECT_EQ(cache().getSpriteFrameByName("format3_alias.png"),
              cache().getSpriteFrameByName("format3.png"));
}

TEST_F(SpriteFrameCacheTest, ASheetIsReadOnlyOnce) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("atlas/atlas.plist"));
    cache().removeSpriteFrameByName("plain.png");
    // Read again, the frame would be back.
    EXPECT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    EXPECT_EQ(cache().getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_NE(cache().getSpriteFrameByName("second.png"), nullptr);

    cache().removeSpriteFrames();
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("atlas/atlas.plist"));
    EXPECT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    EXPECT_NE(cache().getSpriteFrameByName("plain.png"), nullptr);
}

// A warning, so a game missing a frame hears of it, but only once a name.
TEST_F(SpriteFrameCacheTest, AnUnknownNameGivesNothingAndIsWarnedOfOnce) {
    EXPECT_EQ(cache().getSpriteFrameByName("no_such_frame.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    ASSERT_EQ(log_.lines().size(), 1u) << log_.joined();
    EXPECT_EQ(log_.lines()[0].priority, LogPriority::WARN);
    EXPECT_NE(log_.lines()[0].text.find("no_such_frame.png"), std::string::npos);
    EXPECT_EQ(cache().getSpriteFrameByName("other_frame.png"), nullptr);
    EXPECT_EQ(log_.lines().size(), 2u) << log_.joined();
}

TEST_F(SpriteFrameCacheTest, AMissingImageKeepsTheFramesSizes) {
    EXPECT_TRUE(cache().addSpriteFramesWithFile("atlas/missing_image.plist"));
    EXPECT_TRUE(log_.hasError("image 'no_such_image.png' cannot be loaded")) << log_.joined();
    SpriteFrame* frame = cache().getSpriteFrameByName("lost.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getOriginalSize(), Size(8, 4));

    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    EXPECT_TRUE(drawn(sprite).empty());
}

struct BadSheet {
    const char* file;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const BadSheet& bad) {
    return out << bad.file;
}

class SpriteSheetBadFileTest : public SpriteFrameCacheTest,
                               public ::testing::WithParamInterface<BadSheet> {};

TEST_P(SpriteSheetBadFileTest, AddsNothingAndSaysWhy) {
    const std::string file = std::string("atlas/bad/") + GetParam().file;
    EXPECT_FALSE(cache().addSpriteFramesWithFile(file));
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded(file));
    EXPECT_EQ(cache().getSpriteFrameByName("bad.png"), nullptr);
    EXPECT_TRUE(log_.hasError(GetParam().error)) << log_.joined();
    EXPECT_TRUE(log_.hasError(GetParam().file)) << "the error names the sheet\n" << log_.joined();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SpriteSheetBadFileTest,
    ::testing::Values(
        BadSheet{"not_plist.plist", "is not a property list"},
        BadSheet{"no_frames.plist", "has no 'frames' dict"},
        BadSheet{"frames_not_dict.plist", "'frames' is not a dict"},
        BadSheet{"frame_not_dict.plist", "frame 'bad.png' is not a dict"},
        BadSheet{"missing_frame_key.plist", "frame 'bad.png' has no 'frame'"},
        BadSheet{"bad_format.plist", "format 7 is not supported (0 to 3)"},
        BadSheet{"bad_rect.plist",
                 "'frame' should be a rectangle {{x,y},{w,h}}, found \"{{1,2},{3}}\""},
        BadSheet{"bad_offset.plist", "'offset' should be a point {x,y}, found \"{zero,0}\""},
        BadSheet{"outside_page.plist", "frame 'bad.png' at {{56,0},{16,8}} lies outside the "
                                       "64x32 page"},
        // On its side the picture is 8 wide and 16 high: it runs off the bottom.
        BadSheet{"rotated_outside.plist",
                 "frame 'bad.png' at {{32,20},{16,8}} rotated lies outside the 64x32 page"},
        // The sheet claims a bigger page than its image has.
        BadSheet{"outside_texture.plist",
                 "frame 'bad.png' at {{0,24},{16,16}} lies outside the 64x32 page"},
        BadSheet{"no_such_sheet.plist", "sprite sheet 'atlas/bad/no_such_sheet.plist' not found"}),
    [](const auto& info) {
        const std::string file = info.param.file;
        return file.substr(0, file.find('.'));
    });

} // namespace
} // namespace nimbus::test
