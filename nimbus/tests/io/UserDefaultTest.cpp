#include "nimbus/io/UserDefault.h"

#include "nimbus/io/FileUtils.h"
#include "support/FileContents.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace nimbus {
namespace {

namespace fs = std::filesystem;

using test::readFile;
using test::writeFile;

class UserDefaultTest : public ::testing::Test {
protected:
    test::TempDirectory temp;
    const std::string path = (temp.path() / "UserDefault.xml").string();
};

TEST_F(UserDefaultTest, EveryTypeSurvivesANewInstance) {
    const std::string awkward = "  <a & b> \"quoted\" 'single'\n\ttab\r\n\x01 caf\xc3\xa9  ";
    {
        UserDefault store(path);
        EXPECT_FALSE(store.isKeyExist("flag"));
        EXPECT_TRUE(store.getBoolForKey("flag", true));
        EXPECT_EQ(store.getIntegerForKey("count", 3), 3);
        EXPECT_EQ(store.getFloatForKey("ratio", 1.5f), 1.5f);
        EXPECT_EQ(store.getDoubleForKey("precise", 2.25), 2.25);
        EXPECT_EQ(store.getStringForKey("name", "none"), "none");

        store.setBoolForKey("flag", false);
        store.setIntegerForKey("count", std::numeric_limits<int>::min());
        store.setFloatForKey("ratio", 0.1f);
        store.setDoubleForKey("precise", 1.0 / 3.0);
        store.setStringForKey("name", awkward);
        store.setStringForKey("blank", " ");
        store.setStringForKey("empty", "");
        store.setIntegerForKey("key with \"quotes\" & <marks>", 7);
        ASSERT_TRUE(store.flush());
    }
    UserDefault reopened(path);
    EXPECT_TRUE(reopened.isKeyExist("flag"));
    EXPECT_FALSE(reopened.getBoolForKey("flag", true));
    EXPECT_EQ(reopened.getIntegerForKey("count"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.getFloatForKey("ratio"), 0.1f);
    EXPECT_EQ(reopened.getDoubleForKey("precise"), 1.0 / 3.0);
    EXPECT_EQ(reopened.getStringForKey("name"), awkward);
    EXPECT_EQ(reopened.getStringForKey("blank", "x"), " ");
    EXPECT_EQ(reopened.getStringForKey("empty", "x"), "");
    EXPECT_EQ(reopened.getIntegerForKey("key with \"quotes\" & <marks>"), 7);
}

TEST_F(UserDefaultTest, GettersOfAnotherTypeConvert) {
    struct Case {
        const char* what;
        void (*set)(UserDefault&);
        bool asBool;
        int asInt;
        float asFloat;
        double asDouble;
        const char* asString;
    };
    // Defaults are true / -1 / -1, so a fallback shows.
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"int", [](UserDefault& s) { s.setIntegerForKey("k", 7); }, true, 7, 7.0f, 7.0, "7"},
        {"zero", [](UserDefault& s) { s.setIntegerForKey("k", 0); }, false, 0, 0.0f, 0.0, "0"},
        {"float", [](UserDefault& s) { s.setFloatForKey("k", 2.5f); }, true, 2, 2.5f, 2.5, "2.5"},
        {"double", [](UserDefault& s) { s.setDoubleForKey("k", -3.75); }, true, -3, -3.75f, -3.75,
         "-3.75"},
        {"huge double", [](UserDefault& s) { s.setDoubleForKey("k", 1e300); }, true, -1, inf, 1e300,
         "1e+300"},
        {"bool", [](UserDefault& s) { s.setBoolForKey("k", true); }, true, 1, 1.0f, 1.0, "true"},
        {"numeric string", [](UserDefault& s) { s.setStringForKey("k", "12.5"); }, true, 12, 12.5f,
         12.5, "12.5"},
        {"bool string", [](UserDefault& s) { s.setStringForKey("k", "false"); }, false, -1, -1.0f,
         -1.0, "false"},
        {"other string", [](UserDefault& s) { s.setStringForKey("k", "12 px"); }, true, -1, -1.0f,
         -1.0, "12 px"},
    };
    for (const Case& c : cases) {
        {
            UserDefault store(path);
            c.set(store);
            ASSERT_TRUE(store.flush());
        }
        // Read back from the file, so the stored type is what converts.
        const UserDefault store(path);
        EXPECT_EQ(store.getBoolForKey("k", true), c.asBool) << c.what;
        EXPECT_EQ(store.getIntegerForKey("k", -1), c.asInt) << c.what;
        EXPECT_EQ(store.getFloatForKey("k", -1.0f), c.asFloat) << c.what;
        EXPECT_EQ(store.getDoubleForKey("k", -1.0), c.asDouble) << c.what;
        EXPECT_EQ(store.getStringForKey("k", "default"), c.asString) << c.what;
    }
}

TEST_F(UserDefaultTest, DeletedAndRefusedValuesAreNotStored) {
    {
        UserDefault store(path);
        store.setIntegerForKey("gone", 1);
        store.setIntegerForKey("kept", 2);
        store.deleteValueForKey("gone");
        store.deleteValueForKey("never there");
        EXPECT_FALSE(store.isKeyExist("gone"));

        test::LogCapture log;
        store.setStringForKey("cut", std::string("a\0b", 3));
        EXPECT_TRUE(log.hasError("cannot hold NUL bytes"));
        EXPECT_FALSE(store.isKeyExist("cut"));
        ASSERT_TRUE(store.flush());
    }
    UserDefault reopened(path);
    EXPECT_FALSE(reopened.isKeyExist("gone"));
    EXPECT_EQ(reopened.getIntegerForKey("gone", 9), 9);
    EXPECT_EQ(reopened.getIntegerForKey("kept"), 2);
}

TEST_F(UserDefaultTest, ClosingSavesOnlyUnsavedChanges) {
    { UserDefault untouched(path); }
    EXPECT_FALSE(fs::exists(path));
    {
        UserDefault store(path);
        store.setIntegerForKey("k", 3);
    }
    EXPECT_EQ(UserDefault(path).getIntegerForKey("k"), 3);
}

TEST_F(UserDefaultTest, AFlushWithNothingNewWritesNothing) {
    UserDefault store(path);
    store.setIntegerForKey("level", 1);
    ASSERT_TRUE(store.flush());
    // Changed behind the store's back, so that a write would show.
    writeFile(path, "untouched");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readFile(path), "untouched");
    store.setIntegerForKey("level", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("level"), 2);
}

TEST_F(UserDefaultTest, AFlushGroupMakesItsFlushesOneWriteAtItsEnd) {
    UserDefault store(path);
    store.setIntegerForKey("rank3", 1);
    ASSERT_TRUE(store.flush());
    {
        UserDefault::FlushGroup outer(store);
        store.setIntegerForKey("rank3", 2);
        EXPECT_TRUE(store.flush());
        {
            UserDefault::FlushGroup inner(store);
            store.setIntegerForKey("rank2", 3);
            EXPECT_TRUE(store.flush());
            EXPECT_TRUE(inner.finish());
        }
        // Neither flush has reached the file while the outer group holds them.
        EXPECT_EQ(UserDefault(path).getIntegerForKey("rank3"), 1);
        EXPECT_FALSE(UserDefault(path).isKeyExist("rank2"));
    }
    const UserDefault reopened(path);
    EXPECT_EQ(reopened.getIntegerForKey("rank3"), 2);
    EXPECT_EQ(reopened.getIntegerForKey("rank2"), 3);
    // A group in which nothing asked for a flush writes nothing.
    writeFile(path, "untouched");
    store.setIntegerForKey("unsaved", 4);
    EXPECT_TRUE(UserDefault::FlushGroup(store).finish());
    EXPECT_EQ(readFile(path), "untouched");
}

TEST_F(UserDefaultTest, ADamagedFileIsKeptAsideAndDefaultsAreUsed) {
    struct Case {
        const char* content;
        const char* error;
    };
    const Case cases[] = {
        {"", "not XML"},
        {"these are not the settings", "not XML"},
        {R"(<userDefault><entry key="a" type="int">1</en)", "not XML"},
        {"<settings/>", "root element is <settings>, expected <userDefault>"},
        {"<userDefault><item/></userDefault>", "unexpected <item>"},
        {"<userDefault>loose</userDefault>", "stray text"},
        {R"(<userDefault><entry key="a">1</entry></userDefault>)", "lacks its key or type"},
        {R"(<userDefault><entry key="a" type="long">1</entry></userDefault>)",
         "unknown type 'long'"},
        {R"(<userDefault><entry key="keep" type="int">1</entry>)"
         R"(<entry key="a" type="int">12abc</entry></userDefault>)",
         "entry 'a' of type 'int' holds '12abc'"},
        {R"(<userDefault><entry key="a" type="int">4294967296</entry></userDefault>)",
         "holds '4294967296'"},
        {R"(<userDefault><entry key="a" type="bool">yes</entry></userDefault>)", "holds 'yes'"},
        {R"(<userDefault><entry key="a" type="float">1.5.2</entry></userDefault>)",
         "holds '1.5.2'"},
        {R"(<userDefault><entry key="a" type="string"><b/></entry></userDefault>)",
         "holds an element"},
        {R"(<userDefault><entry key="a" type="int">1</entry>)"
         R"(<entry key="a" type="int">2</entry></userDefault>)",
         "key 'a' appears twice"},
    };
    for (const Case& c : cases) {
        writeFile(path, c.content);
        {
            test::LogCapture log;
            UserDefault store(path);
            EXPECT_TRUE(log.hasError(c.error)) << c.content << "\n" << log.joined();
            EXPECT_TRUE(log.hasError(path + ".damaged")) << log.joined();
            EXPECT_FALSE(store.isKeyExist("a"));
            EXPECT_FALSE(store.isKeyExist("keep"));
            EXPECT_EQ(store.getIntegerForKey("a", 42), 42);
            EXPECT_FALSE(fs::exists(path));
            EXPECT_EQ(readFile(path + ".damaged"), c.content);

            store.setIntegerForKey("a", 5);
            ASSERT_TRUE(store.flush());
        }
        test::LogCapture log;
        EXPECT_EQ(UserDefault(path).getIntegerForKey("a"), 5) << c.content;
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheLastGoodOne) {
    UserDefault store(path);
    store.setIntegerForKey("level", 1);
    ASSERT_TRUE(store.flush());

    store.setIntegerForKey("level", 2);
    store.setStringForKey("later", "new");
    // A folder where the new file must go stops the write even for root.
    const fs::path temporary = path + ".tmp";
    fs::create_directory(temporary);
    {
        test::LogCapture log;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.hasError("flush failed")) << log.joined();
        EXPECT_TRUE(log.hasError(temporary.string())) << log.joined();
    }
    {
        test::LogCapture log;
        const UserDefault reopened(path);
        EXPECT_EQ(reopened.getIntegerForKey("level"), 1);
        EXPECT_FALSE(reopened.isKeyExist("later"));
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }
    // The memory still holds the newer values; a later flush saves them, over
    // whatever an interrupted write left behind.
    EXPECT_EQ(store.getIntegerForKey("level"), 2);
    fs::remove(temporary);
    writeFile(temporary, "<userDefault><entry key=\"level\" ty");
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(UserDefault(path).getStringForKey("later"), "new");
}

TEST_F(UserDefaultTest, TheSharedStoreLivesInTheWritableDirectory) {
    FileUtils::getInstance().setWritablePath((temp.path() / "saves").string());
    UserDefault::destroyInstance();
    UserDefault& store = UserDefault::getInstance();
    EXPECT_EQ(store.getFilePath(), (temp.path() / "saves/UserDefault.xml").string());
    store.setBoolForKey("sound_state", true);
    ASSERT_TRUE(store.flush());

    UserDefault::destroyInstance();
    EXPECT_TRUE(UserDefault::getInstance().getBoolForKey("sound_state"));
    UserDefault::destroyInstance();
}

} // namespace
} // namespace nimbus
