// Where a frame's PNG may land: only as a regular file of its own, never
// through a link, into a folder, a pipe or a file left at the partial name.

#include "nimbus/render/FrameImage.h"
#include "support/FileContents.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace nimbus {
namespace {

namespace fs = std::filesystem;

using test::readFile;
using test::writeFile;

constexpr const char* PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

FrameImage greenSquare() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4; ++i) {
        pixels.insert(pixels.end(), {0, 255, 0, 255});
    }
    return FrameImage(2, 2, std::move(pixels));
}

class FrameImageFileTest : public ::testing::Test {
public:
    test::TempDirectory folder;
    const fs::path shot = folder.path() / "shot.png";
    const fs::path partial = folder.path() / "shot.png.partial";
    // Someone else's file, which no screenshot may change.
    const fs::path outside = folder.path() / "elsewhere.txt";
    const std::string precious = "not a picture";

    void SetUp() override { writeFile(outside, precious); }
};

TEST_F(FrameImageFileTest, WhatIsNotARegularFileIsLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<void(const FrameImageFileTest&)> put; // sets the thing in the way
        bool atPartial; // in the way of the partial file, else of the picture
        fs::file_type stays;
        const char* said;
    };
    const Case cases[] = {
        {"a link at the picture's name",
         [](const FrameImageFileTest& t) { fs::create_symlink(t.outside, t.shot); }, false,
         fs::file_type::symlink, "a symbolic link"},
        {"a folder at the picture's name",
         [](const FrameImageFileTest& t) {
             fs::create_directory(t.shot);
             writeFile(t.shot / "inside.txt", "kept");
         },
         false, fs::file_type::directory, "a folder"},
        {"a pipe at the picture's name",
         [](const FrameImageFileTest& t) { ASSERT_EQ(::mkfifo(t.shot.c_str(), 0600), 0); }, false,
         fs::file_type::fifo, "a pipe"},
        {"a link at the partial name",
         [](const FrameImageFileTest& t) { fs::create_symlink(t.outside, t.partial); }, true,
         fs::file_type::symlink, "a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.put(*this);
        const fs::path& inTheWay = c.atPartial ? partial : shot;
        {
            test::LogCapture log;
            EXPECT_FALSE(greenSquare().writePng(shot.string()));
            EXPECT_TRUE(log.hasError(inTheWay.string())) << log.joined();
            EXPECT_TRUE(log.hasError(c.said)) << log.joined();
        }
        EXPECT_EQ(fs::symlink_status(inTheWay).type(), c.stays);
        EXPECT_EQ(readFile(outside), precious);
        if (c.atPartial) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(shot))) << "a picture was written";
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(partial))) << "the partial file stayed";
        }
        if (c.stays == fs::file_type::directory) {
            EXPECT_EQ(readFile(inTheWay / "inside.txt"), "kept");
        }
        fs::remove_all(inTheWay);
    }
}

TEST_F(FrameImageFileTest, AnEarlierPictureAndAStalePartialFileAreReplaced) {
    writeFile(shot, "an earlier picture");
    // Left by a write that never finished, and hard-linked to a file outside:
    // the new partial file is a file of its own, not that one reopened.
    fs::create_hard_link(outside, partial);
    {
        test::LogCapture log;
        ASSERT_TRUE(greenSquare().writePng(shot.string())) << log.joined();
    }
    EXPECT_EQ(readFile(shot).rfind(PNG_SIGNATURE, 0), 0u);
    EXPECT_EQ(fs::symlink_status(shot).type(), fs::file_type::regular);
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_EQ(readFile(outside), precious);
}

} // namespace
} // namespace nimbus
