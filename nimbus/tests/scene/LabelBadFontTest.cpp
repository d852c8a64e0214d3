#include "LabelFixture.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/FontCache.h"
#include "nimbus/scene/Label.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace nimbus {
namespace {

// Each bad font is written into a fresh resources root beside a good page image.
class LabelBadFontTest : public test::LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        std::filesystem::copy_file(root() + "simple.png", resources_.path() / "simple.png");
        FileUtils::getInstance().setResourceRoot(resources_.path().string());
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(resources_.path() / name, std::ios::binary) << text;
    }

    test::TempDirectory resources_{"nimbus-label"};
};

const std::string COMMON = "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n";
const std::string PAGE = "page id=0 file=\"simple.png\"\n";
const std::string CHAR_A =
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0\n";

TEST_F(LabelBadFontTest, MalformedBMFontsAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"no common line", "info face=\"x\"\n" + PAGE + CHAR_A, "page line before the common line"},
        {"empty file", "", "no common line"},
        {"bad number", "common lineHeight=2O base=16 scaleW=64 scaleH=32 pages=1\n" + PAGE,
         "'lineHeight' is not a whole number: '2O'"},
        {"negative size",
         COMMON + PAGE +
             "char id=65 x=0 y=0 width=-3 height=12 xoffset=0 "
             "yoffset=0 xadvance=12 page=0\n",
         "'width' is out of range"},
        {"missing key",
         COMMON + PAGE + "char id=65 x=0 y=0 width=3 height=12 xoffset=0 yoffset=0\n",
         "char line lacks 'xadvance'"},
        {"unterminated quote", COMMON + "page id=0 file=\"simple.png\n",
         "unterminated quoted value"},
        {"page image missing", COMMON + "page id=0 file=\"nothere.png\"\n" + CHAR_A,
         "page image 'nothere.png' not found"},
        {"page not listed", "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=2\n" + PAGE,
         "page 1 of 2 is not listed"},
        {"char on a missing page",
         COMMON + PAGE +
             "char id=65 x=0 y=0 width=10 height=12 "
             "xoffset=0 yoffset=0 xadvance=12 page=1\n",
         "is on page 1, but the font has 1 page(s)"},
        {"glyph outside its page",
         COMMON + PAGE +
             "char id=65 x=60 y=0 width=10 height=12 "
             "xoffset=0 yoffset=0 xadvance=12 page=0\n",
         "lies outside page 0"},
        {"binary form", std::string("BMF\x03\x01\x00\x00\x00", 8), "binary BMFont files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("bad.fnt", c.text);
        EXPECT_EQ(Label::createWithBMFont("bad.fnt", "A"), nullptr);
        EXPECT_TRUE(log_.hasError(c.error)) << log_.joined();
    }
    EXPECT_EQ(Label::createWithBMFont("nothere.fnt", "A"), nullptr);
    EXPECT_TRUE(log_.hasError("BMFont 'nothere.fnt' not found"));
}

// Every number of these fonts is within what the parser takes (2^30); only
// their sums leave an int.
TEST_F(LabelBadFontTest, TheLargestNumbersAFontMayHoldAddUpWithoutOverflow) {
    const std::string huge = "1073741824";
    const std::string hugeAdvance = "char id=65 x=0 y=0 width=10 height=12 xoffset=0 yoffset=0 "
                                    "xadvance=" +
                                    huge + " page=0\n";
    struct Case {
        const char* name;
        std::string font;
        const char* text;
        float maxLineWidth;
        // Points, at content scale 2.
        Size contentSize;
        float lastGlyphLeft;
    };
    const float half = 536870912.0f; // 2^30 pixels in points
    const Case cases[] = {
        {"advances", COMMON + PAGE + hugeAdvance, "AAA", 0, Size(3 * half, 10), 2 * half},
        {"kerning", COMMON + PAGE + hugeAdvance + "kerning first=65 second=65 amount=" + huge, "AA",
         0, Size(3 * half, 10), 2 * half},
        {"offsets",
         COMMON + PAGE + "char id=65 x=0 y=0 width=10 height=12 xoffset=" + huge +
             " yoffset=0 xadvance=" + huge + " page=0\n",
         "AA", 0, Size(2 * half, 10), 2 * half},
        {"line breaks", COMMON + PAGE + hugeAdvance, "AAA", 100, Size(half, 30), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontCache::getInstance().removeAllFonts();
        write("huge.fnt", c.font);
        Label* label =
            Label::createWithBMFont("huge.fnt", c.text, TextHAlignment::LEFT, c.maxLineWidth);
        ASSERT_NE(label, nullptr) << log_.joined();
        EXPECT_EQ(label->getContentSize(), c.contentSize);
        ASSERT_FALSE(label->getGlyphQuads().empty());
        EXPECT_FLOAT_EQ(label->getGlyphQuads().back().rect.origin.x, c.lastGlyphLeft);
    }
}

TEST_F(LabelBadFontTest, EveryCutOfAGoodFontIsReadOrRefusedCleanly) {
    std::ifstream file(root() + "simple.fnt", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    for (std::size_t length = 0; length <= good.size(); ++length) {
        FontCache::getInstance().removeAllFonts();
        write("cut.fnt", good.substr(0, length));
        const std::size_t errorsBefore = log_.lines().size();
        if (!Label::createWithBMFont("cut.fnt", "AB")) {
            EXPECT_GT(log_.lines().size(), errorsBefore) << "refused silently at " << length;
        }
    }
    // The whole file is good.
    EXPECT_NE(Label::createWithBMFont("cut.fnt", "AB"), nullptr);
}

TEST_F(LabelBadFontTest, TrueTypeFontsThatCannotBeHadGiveNoLabel) {
    std::filesystem::copy_file(root() + "mplus2-subset.otf", resources_.path() / "font.otf");
    write("notafont.ttf", "this is text, not a font");
    struct Case {
        const char* file;
        float size;
        const char* error;
    };
    for (const Case& c : {Case{"nothere.ttf", 20, "font 'nothere.ttf' not found"},
                          Case{"notafont.ttf", 20, "cannot open font"},
                          Case{"font.otf", 0, "size 0 is out of range"},
                          Case{"font.otf", -4, "size -4 is out of range"}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Label::createWithTTF("A", c.file, c.size), nullptr);
        EXPECT_TRUE(log_.hasError(c.error)) << log_.joined();
    }
}

// A preloaded font is read once: labels of any size then come from memory,
// even if the file has changed since.
TEST_F(LabelBadFontTest, APreloadedTrueTypeFontIsNotReadAgain) {
    std::filesystem::copy_file(root() + "mplus2-subset.otf", resources_.path() / "font.otf");
    write("notafont.ttf", "this is text, not a font");
    EXPECT_FALSE(FontCache::getInstance().preloadTrueTypeFace("nothere.ttf"));
    EXPECT_TRUE(log_.hasError("font 'nothere.ttf' not found")) << log_.joined();
    EXPECT_FALSE(FontCache::getInstance().preloadTrueTypeFace("notafont.ttf"));
    EXPECT_TRUE(log_.hasError("cannot open font")) << log_.joined();

    ASSERT_TRUE(FontCache::getInstance().preloadTrueTypeFace("font.otf")) << log_.joined();
    write("font.otf", "overwritten after the preload");
    EXPECT_NE(Label::createWithTTF("A", "font.otf", 20), nullptr) << log_.joined();
    EXPECT_NE(Label::createWithTTF("A", "font.otf", 31), nullptr) << log_.joined();
}

} // namespace
} // namespace nimbus
