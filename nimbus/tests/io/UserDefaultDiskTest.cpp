// The store against what it may find on disk: links and stale files at its
// temporary name, damaged files again and again, and values too big to log.

#include "nimbus/io/UserDefault.h"
#include "support/FileContents.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace nimbus {
namespace {

namespace fs = std::filesystem;

using test::readFile;
using test::writeFile;

class UserDefaultDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(saves);
        writeFile(outside, precious);
    }

    test::TempDirectory temp;
    const fs::path saves = temp.path() / "saves";
    const std::string path = (saves / "UserDefault.xml").string();
    const fs::path temporary = path + ".tmp";
    // A file outside the save folder, which no flush may change.
    const fs::path outside = temp.path() / "elsewhere.txt";
    const std::string precious = "someone else's file";
};

TEST_F(UserDefaultDiskTest, WhatIsAtTheTemporaryNameIsNeverWrittenThrough) {
    struct Case {
        const char* what;
        void (*put)(const fs::path& outside, const fs::path& temporary);
    };
    const Case cases[] = {
        {"a link to a file outside",
         [](const fs::path& outside, const fs::path& temporary) {
             fs::create_symlink(outside, temporary);
         }},
        {"a link to where no file is yet",
         [](const fs::path&, const fs::path& temporary) {
             fs::create_symlink(temporary.parent_path().parent_path() / "planted.txt", temporary);
         }},
        {"a stale file that is also a file outside",
         [](const fs::path& outside, const fs::path& temporary) {
             fs::create_hard_link(outside, temporary);
         }},
    };
    int level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.put(outside, temporary);
        {
            UserDefault store(path);
            store.setIntegerForKey("level", ++level);
            test::LogCapture log;
            ASSERT_TRUE(store.flush()) << log.joined();
            EXPECT_FALSE(store.lastFlushFailed());
        }
        EXPECT_EQ(readFile(outside), precious);
        EXPECT_FALSE(fs::exists(temp.path() / "planted.txt"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
        EXPECT_EQ(UserDefault(path).getIntegerForKey("level"), level);
    }
}

TEST_F(UserDefaultDiskTest, TheLastFlushSaysWhetherItFailed) {
    UserDefault store(path);
    EXPECT_FALSE(store.lastFlushFailed());
    store.setIntegerForKey("level", 1);
    // A folder at the temporary name stops the write even for root.
    fs::create_directory(temporary);
    {
        test::LogCapture log;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.hasError(temporary.string())) << log.joined();
    }
    EXPECT_TRUE(store.lastFlushFailed());
    fs::remove(temporary);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.lastFlushFailed());
}

TEST_F(UserDefaultDiskTest, DamagedFilesAreKeptAsNumberedCopiesOfWhichTheOldestGo) {
    const auto copy = [this](const char* suffix) { return fs::path(path + ".damaged" + suffix); };
    for (int start = 1; start <= 5; ++start) {
        writeFile(path, "damaged at start " + std::to_string(start));
        test::LogCapture log;
        EXPECT_FALSE(UserDefault(path).isKeyExist("level"));
        EXPECT_TRUE(log.hasError(copy("").string())) << log.joined();
    }
    EXPECT_EQ(readFile(copy("")), "damaged at start 5");
    EXPECT_EQ(readFile(copy(".1")), "damaged at start 4");
    EXPECT_EQ(readFile(copy(".2")), "damaged at start 3");
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 3u) << "only three copies are kept, and the damaged file itself is gone";
}

TEST_F(UserDefaultDiskTest, ALogLineQuotesOnlyTheStartOfAHugeValue) {
    const std::string huge(1 << 20, 'r');
    const std::string start = huge.substr(0, 200);
    struct Case {
        std::string content;
        std::string said; // what the error still shows of the value
    };
    const Case cases[] = {
        {R"(<userDefault><entry key="a" type="int">)" + huge + "</entry></userDefault>",
         "entry 'a' of type 'int' holds '" + start + "..."},
        {R"(<userDefault><entry key=")" + huge + R"(" type="long">1</entry></userDefault>)",
         "entry '" + start + "..."},
        {R"(<userDefault><entry key="a" type=")" + huge + R"(">1</entry></userDefault>)",
         "unknown type '" + start + "..."},
        {"<" + huge + "/>", "root element is <" + start + "..."},
    };
    for (const Case& c : cases) {
        writeFile(path, c.content);
        test::LogCapture log;
        EXPECT_FALSE(UserDefault(path).isKeyExist("a"));
        EXPECT_TRUE(log.hasError(c.said)) << c.said.substr(0, 60);
        EXPECT_TRUE(log.hasError("... (" + std::to_string(huge.size()) + " bytes)"));
        for (const test::LogCapture::Line& line : log.lines()) {
            EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 60);
        }
    }
}

} // namespace
} // namespace nimbus
