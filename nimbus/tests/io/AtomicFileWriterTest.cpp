// A whole file written only as a regular file of ours: what stands at the
// target or at the temporary name is never written through, and a write
// still going on leaves the target as it was.

#include "nimbus/io/AtomicFileWriter.h"

#include "support/FileContents.h"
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

class AtomicFileWriterTest : public ::testing::Test {
public:
    void SetUp() override { writeFile(outside, precious); }

    test::TempDirectory folder;
    const fs::path target = folder.path() / "out.txt";
    // Someone else's file, which no write may change.
    const fs::path outside = folder.path() / "elsewhere.txt";
    const std::string precious = "someone else's file";
};

// Something other than a file, put at `at`.
struct InTheWay {
    const char* what;
    std::function<void(const AtomicFileWriterTest&, const fs::path& at)> put;
    fs::file_type stays;
};

const InTheWay IN_THE_WAY[] = {
    {"a symbolic link",
     [](const AtomicFileWriterTest& t, const fs::path& at) { fs::create_symlink(t.outside, at); },
     fs::file_type::symlink},
    {"a folder",
     [](const AtomicFileWriterTest&, const fs::path& at) {
         fs::create_directory(at);
         writeFile(at / "inside.txt", "kept");
     },
     fs::file_type::directory},
    {"a pipe",
     [](const AtomicFileWriterTest&, const fs::path& at) {
         ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
     },
     fs::file_type::fifo},
};

// What stands in the way is still there, as it was, and nothing else changed.
void expectLeftAsItWas(const AtomicFileWriterTest& t, const InTheWay& c, const fs::path& at) {
    EXPECT_EQ(fs::symlink_status(at).type(), c.stays);
    if (c.stays == fs::file_type::directory) {
        EXPECT_EQ(readFile(at / "inside.txt"), "kept");
    }
    EXPECT_EQ(readFile(t.outside), t.precious);
}

TEST_F(AtomicFileWriterTest, WhatIsNotAFileAtTheTargetIsRefusedUnderEitherRules) {
    const AtomicFileWriter::Rules rules[] = {AtomicFileWriter::Rules{},
                                             AtomicFileWriter::NAMED_OUTPUT};
    for (const AtomicFileWriter::Rules& rule : rules) {
        for (const InTheWay& c : IN_THE_WAY) {
            SCOPED_TRACE(std::string(c.what) + " at the target, temporary " +
                         std::string(rule.temporarySuffix));
            c.put(*this, target);
            std::string failure;
            EXPECT_FALSE(AtomicFileWriter::write(target, "new", failure, rule));
            EXPECT_NE(failure.find("'" + target.string() + "'"), std::string::npos) << failure;
            EXPECT_NE(failure.find(c.what), std::string::npos) << failure;
            expectLeftAsItWas(*this, c, target);
            EXPECT_FALSE(
                fs::exists(fs::symlink_status(AtomicFileWriter::temporaryPathFor(target, rule))));
            fs::remove_all(target);
        }
    }
}

TEST_F(AtomicFileWriterTest, ANamedOutputKeepsWhatIsNotAFileAtItsPartialName) {
    const fs::path partial =
        AtomicFileWriter::temporaryPathFor(target, AtomicFileWriter::NAMED_OUTPUT);
    EXPECT_EQ(partial, folder.path() / "out.txt.partial");
    for (const InTheWay& c : IN_THE_WAY) {
        SCOPED_TRACE(std::string(c.what) + " at the partial name");
        c.put(*this, partial);
        std::string failure;
        EXPECT_FALSE(
            AtomicFileWriter::write(target, "new", failure, AtomicFileWriter::NAMED_OUTPUT));
        EXPECT_NE(failure.find("'" + partial.string() + "'"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.what), std::string::npos) << failure;
        expectLeftAsItWas(*this, c, partial);
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "written all the same";
        fs::remove_all(partial);
    }
}

TEST_F(AtomicFileWriterTest, AnEarlierFileAndAStalePartialFileAreReplaced) {
    const fs::path partial =
        AtomicFileWriter::temporaryPathFor(target, AtomicFileWriter::NAMED_OUTPUT);
    writeFile(target, "an earlier file");
    // Left by a write that never finished, and hard-linked to a file outside:
    // the new partial file is one of its own, not that one reopened.
    fs::create_hard_link(outside, partial);
    std::string failure;
    ASSERT_TRUE(AtomicFileWriter::write(target, "new", failure, AtomicFileWriter::NAMED_OUTPUT))
        << failure;
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
    EXPECT_EQ(readFile(outside), precious);
}

TEST_F(AtomicFileWriterTest, AWriteGoingOnLeavesTheTargetAndKeepsWhatWasAppended) {
    const fs::path partial =
        AtomicFileWriter::temporaryPathFor(target, AtomicFileWriter::NAMED_OUTPUT);
    writeFile(target, "an earlier file");
    {
        AtomicFileWriter writer;
        std::string failure;
        ASSERT_TRUE(writer.begin(target, AtomicFileWriter::NAMED_OUTPUT, failure)) << failure;
        ASSERT_TRUE(writer.append("first "));
        ASSERT_TRUE(writer.append("second"));
        // What a crash at this point would leave.
        EXPECT_EQ(readFile(target), "an earlier file");
        EXPECT_EQ(readFile(partial), "first second");
    }
    // Dropped without a commit: given up.
    EXPECT_EQ(readFile(target), "an earlier file");
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));

    AtomicFileWriter writer;
    std::string failure;
    ASSERT_TRUE(writer.begin(target, AtomicFileWriter::NAMED_OUTPUT, failure)) << failure;
    ASSERT_TRUE(writer.append("whole"));
    ASSERT_TRUE(writer.commit(failure)) << failure;
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(readFile(target), "whole");
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
}

TEST_F(AtomicFileWriterTest, WhatIsPutAtTheTargetDuringAWriteIsNotReplaced) {
    const fs::path partial =
        AtomicFileWriter::temporaryPathFor(target, AtomicFileWriter::NAMED_OUTPUT);
    for (const InTheWay& c : IN_THE_WAY) {
        SCOPED_TRACE(std::string(c.what) + " put at the target during the write");
        AtomicFileWriter writer;
        std::string failure;
        ASSERT_TRUE(writer.begin(target, AtomicFileWriter::NAMED_OUTPUT, failure)) << failure;
        ASSERT_TRUE(writer.append("new"));
        c.put(*this, target);
        EXPECT_FALSE(writer.commit(failure));
        EXPECT_NE(failure.find("'" + target.string() + "'"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.what), std::string::npos) << failure;
        expectLeftAsItWas(*this, c, target);
        EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
        fs::remove_all(target);
    }
}

} // namespace
} // namespace nimbus
