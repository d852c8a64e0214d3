#include "nimbus/core/ReplayReader.h"
#include "nimbus/core/ReplayRecorder.h"
#include "support/FileContents.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace nimbus {
namespace {

ReplayReader::Result parse(const std::string& text) {
    std::istringstream in(text);
    return ReplayReader::parse(in, "run.txt");
}

TEST(ReplayFileTest, ReadsEventsSkippingCommentsAndBlankLines) {
    const ReplayReader::Result result = parse("# recorded by hand\n"
                                              "\n"
                                              "3 began 100 200\r\n"
                                              "  # indented comment\n"
                                              "3 moved 110.5 200.25\n"
                                              "\t7   ended  -4 1e3\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const std::vector<ReplayEvent> expected = {
        {3, TouchPhase::BEGAN, {100, 200}},
        {3, TouchPhase::MOVED, {110.5f, 200.25f}},
        {7, TouchPhase::ENDED, {-4, 1000}},
    };
    EXPECT_EQ(result.events, expected);
    EXPECT_TRUE(parse("").ok());
}

TEST(ReplayFileTest, MalformedLineIsRefusedByNumber) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1 began 1 1\n2 pressed 1 1\n", "run.txt:2: the phase must be"},
        {"1 began 1\n", "run.txt:1: expected 'frame phase x y'"},
        {"1 began 1 1 1\n", "run.txt:1: expected 'frame phase x y'"},
        {"# c\n0 began 1 1\n", "run.txt:2: the frame must be a whole number from 1"},
        {"-1 began 1 1\n", "run.txt:1: the frame must be"},
        {"1.5 began 1 1\n", "run.txt:1: the frame must be"},
        {"1 began x 1\n", "run.txt:1: the position must be two numbers"},
        {"1 began 1 nan\n", "run.txt:1: the position must be two numbers"},
        {"1 began 1 inf\n", "run.txt:1: the position must be two numbers"},
        {"5 began 1 1\n4 ended 1 1\n", "run.txt:2: frame 4 comes after frame 5"},
    };
    for (const Case& c : cases) {
        const ReplayReader::Result result = parse(c.text);
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_TRUE(result.events.empty());
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u)
            << "'" << result.error << "' does not start with '" << c.error << "'";
    }
    EXPECT_EQ(ReplayReader::read("/nonexistent/run.txt").error,
              "/nonexistent/run.txt: cannot be opened");
}

TEST(ReplayFileTest, ASeedLineBeforeTheTouchesGivesTheRunsSeed) {
    const ReplayReader::Result seeded = parse("# recorded\nseed 4294967295\n3 began 1 2\n");
    ASSERT_TRUE(seeded.ok()) << seeded.error;
    EXPECT_EQ(seeded.seed, 4294967295u);
    EXPECT_EQ(seeded.events, (std::vector<ReplayEvent>{{3, TouchPhase::BEGAN, {1, 2}}}));
    EXPECT_EQ(parse("  seed\t0\n").seed, 0u);
    // Files written before runs had seeds still play.
    const ReplayReader::Result older = parse("3 began 1 2\n");
    ASSERT_TRUE(older.ok()) << older.error;
    EXPECT_FALSE(older.seed.has_value());
}

TEST(ReplayFileTest, AMalformedOrMisplacedSeedIsRefusedByLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"seed\n", "run.txt:1: expected 'seed N' with N a whole number from 0 to 4294967295, "
                   "got 'seed'"},
        {"seed -1\n", "run.txt:1: expected 'seed N'"},
        {"seed 4294967296\n", "run.txt:1: expected 'seed N'"},
        {"seed 12x\n", "run.txt:1: expected 'seed N'"},
        {"seed 1 2\n", "run.txt:1: expected 'seed N'"},
        {"seed 1\n# c\nseed 1\n", "run.txt:3: a second seed line; a run has one seed"},
        {"1 began 1 1\nseed 1\n",
         "run.txt:2: the seed line comes after the first touch; it goes before them"},
    };
    for (const Case& c : cases) {
        const ReplayReader::Result result = parse(c.text);
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_TRUE(result.events.empty());
        EXPECT_FALSE(result.seed.has_value()) << c.text;
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u)
            << "'" << result.error << "' does not start with '" << c.error << "'";
    }
}

// A terminal shown the error must not be driven by what the file holds.
TEST(ReplayFileTest, ControlBytesOfARefusedLineAreQuotedEscaped) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1 \x1b[2Jbegan 1 1\n", "run.txt:1: the phase must be began, moved, ended or cancelled, "
                                 "got '\\x1b[2Jbegan'"},
        {"1 began 1 1 \a\x01\n",
         "run.txt:1: expected 'frame phase x y', got '1 began 1 1 \\x07\\x01'"},
        {"1\x7f began 1 1\n", "run.txt:1: the frame must be a whole number from 1, got '1\\x7f'"},
        {"1 began \xc2\x9b"
         "31m 1\n",
         "run.txt:1: the position must be two numbers in frame pixels, got '\\u009b31m 1'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.text).error, c.error);
    }
}

TEST(ReplayFileTest, RecordingReadsBackTheSame) {
    test::TempDirectory temp;
    const std::string path = (temp.path() / "run.txt").string();
    const std::vector<ReplayEvent> events = {
        {1, TouchPhase::BEGAN, {0.1f, 959.9f}},
        {2, TouchPhase::MOVED, {123.456f, 1.0f / 3.0f}},
        {2, TouchPhase::CANCELLED, {-0.0f, 640}},
        {18446744073709551615ull, TouchPhase::ENDED, {3e-7f, 1e20f}},
    };
    ReplayRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    recorder.comment("a run");
    recorder.recordSeed(3141592653u);
    for (const ReplayEvent& event : events) {
        recorder.record(event);
    }
    ASSERT_TRUE(recorder.finish());
    const ReplayReader::Result result = ReplayReader::read(path);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.seed, 3141592653u);
    EXPECT_EQ(result.events, events);
    EXPECT_EQ(ReplayRecorder::lineFor({12, TouchPhase::MOVED, {320, 480.5f}}),
              "12 moved 320 480.5");
}

TEST(ReplayFileTest, CommentsGoInAsHashLinesAndAreSkippedOnReading) {
    test::TempDirectory temp;
    const std::string path = (temp.path() / "run.txt").string();
    ReplayRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    recorder.comment("found by hand");
    recorder.record({4, TouchPhase::BEGAN, {1, 2}});
    recorder.comment("two\n5 ended 1 2");
    ASSERT_TRUE(recorder.finish());
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "# found by hand\n4 began 1 2\n# two\n# 5 ended 1 2\n");
    const ReplayReader::Result result = ReplayReader::read(path);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.events, (std::vector<ReplayEvent>{{4, TouchPhase::BEGAN, {1, 2}}}));
}

TEST(ReplayFileTest, RecorderThatCannotCreateItsFileSaysSo) {
    test::TempDirectory temp;
    std::ofstream(temp.path() / "file") << "in the way";
    ReplayRecorder recorder;
    EXPECT_FALSE(recorder.open((temp.path() / "file" / "run.txt").string()));
}

namespace fs = std::filesystem;

using test::readFile;

// A folder with someone else's file in it, which no recording may change.
class RecordingPlaceTest : public ::testing::Test {
public:
    void SetUp() override { std::ofstream(outside) << precious; }

    test::TempDirectory folder;
    const fs::path run = folder.path() / "run.txt";
    const fs::path partial = folder.path() / "run.txt.partial";
    const fs::path outside = folder.path() / "elsewhere.txt";
    const std::string precious = "someone else's file";

    struct InTheWay {
        const char* what;
        std::function<void(const RecordingPlaceTest&)> put; // at the recording's name
        fs::file_type stays;
    };
    static const std::vector<InTheWay>& inTheWay() {
        static const std::vector<InTheWay> cases = {
            {"a symbolic link",
             [](const RecordingPlaceTest& t) { fs::create_symlink(t.outside, t.run); },
             fs::file_type::symlink},
            {"a folder",
             [](const RecordingPlaceTest& t) {
                 fs::create_directory(t.run);
                 std::ofstream(t.run / "inside.txt") << "kept";
             },
             fs::file_type::directory},
            {"a pipe",
             [](const RecordingPlaceTest& t) { ASSERT_EQ(::mkfifo(t.run.c_str(), 0600), 0); },
             fs::file_type::fifo},
        };
        return cases;
    }

    void expectLeftAsItWas(const InTheWay& c) const {
        EXPECT_EQ(fs::symlink_status(run).type(), c.stays);
        if (c.stays == fs::file_type::directory) {
            EXPECT_EQ(readFile(run / "inside.txt"), "kept");
        }
        EXPECT_EQ(readFile(outside), precious);
        EXPECT_FALSE(fs::exists(fs::symlink_status(partial))) << "the partial file stayed";
    }
};

TEST_F(RecordingPlaceTest, WhatIsNotAFileAtTheNameIsRefusedAndLeftAsItIs) {
    for (const InTheWay& c : inTheWay()) {
        SCOPED_TRACE(c.what);
        c.put(*this);
        {
            test::LogCapture log;
            ReplayRecorder recorder;
            EXPECT_FALSE(recorder.open(run.string()));
            EXPECT_TRUE(log.hasError("'" + run.string() + "'")) << log.joined();
            EXPECT_TRUE(log.hasError(c.what)) << log.joined();
            recorder.record({1, TouchPhase::BEGAN, {1, 2}});
        }
        expectLeftAsItWas(c);
        fs::remove_all(run);
    }
}

TEST_F(RecordingPlaceTest, WhatIsPutAtTheNameDuringTheRunIsNotReplaced) {
    for (const InTheWay& c : inTheWay()) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        ReplayRecorder recorder;
        ASSERT_TRUE(recorder.open(run.string())) << log.joined();
        recorder.record({1, TouchPhase::BEGAN, {1, 2}});
        c.put(*this);
        EXPECT_FALSE(recorder.finish());
        EXPECT_TRUE(log.hasError("'" + run.string() + "'")) << log.joined();
        EXPECT_TRUE(log.hasError(c.what)) << log.joined();
        expectLeftAsItWas(c);
        fs::remove_all(run);
    }
}

TEST_F(RecordingPlaceTest, ARunCutShortLeavesTheEarlierRecordingAndItsOwnTouchesBeside) {
    std::ofstream(run) << "seed 1\n";
    // Left by a run that crashed, and hard-linked to a file outside: the new
    // partial file is one of its own, not that one reopened.
    fs::create_hard_link(outside, partial);
    ReplayRecorder recorder;
    ASSERT_TRUE(recorder.open(run.string()));
    recorder.recordSeed(7);
    recorder.record({3, TouchPhase::BEGAN, {1, 2}});
    // What a crash at this point would leave: nothing lost to a buffer.
    EXPECT_EQ(readFile(run), "seed 1\n");
    EXPECT_EQ(readFile(partial), "seed 7\n3 began 1 2\n");
    recorder.record({4, TouchPhase::ENDED, {1, 2}});
    ASSERT_TRUE(recorder.finish());
    EXPECT_EQ(readFile(run), "seed 7\n3 began 1 2\n4 ended 1 2\n");
    EXPECT_EQ(fs::symlink_status(run).type(), fs::file_type::regular);
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
    EXPECT_EQ(readFile(outside), precious);
}

} // namespace
} // namespace nimbus
