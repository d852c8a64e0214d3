#include "store/PrivateUserDefault.h"

#include "nimbus/io/FileUtils.h"
#include "nimbus/io/UserDefault.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>

namespace aerilo {
namespace {

using Store = PrivateUserDefault;

// The shared store in a writable directory of the test's own.
class PrivateUserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        nimbus::FileUtils::getInstance().setWritablePath(folder_.path().string());
        nimbus::UserDefault::destroyInstance();
    }
    void TearDown() override { nimbus::UserDefault::destroyInstance(); }

    std::string storePath() const { return folder_.withSlash() + "UserDefault.xml"; }
    std::string storeText() const {
        std::ifstream in(storePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    nimbus::test::TempDirectory folder_{"aerilo-store"};
};

struct IntEntry {
    const char* key;
    int (*get)();
    void (*set)(int);
    int fallback;
};

const IntEntry INT_ENTRIES[] = {
    {"Aerilo_playCount", &Store::getPlayCount, &Store::setPlayCount, 0},
    {"Aerilo_LastViewDateMoreApps", &Store::getLastViewDateMoreApps,
     &Store::setLastViewDateMoreApps, 0},
    {"Aerilo_AllClearedCheck", &Store::getAllClearedCheck, &Store::setAllClearedCheck, 0},
    {"Aerilo_CurrentStageNumber", &Store::getCurrentStage, &Store::setCurrentStage, 1},
    {"Aerilo_UnlockedStageNumber", &Store::getUnlockedStage, &Store::setUnlockedStage, 3},
    {"Aerilo_SelectionSceneMode", &Store::getSelectionMode, &Store::setSelectionMode, 0},
};

TEST_F(PrivateUserDefaultTest, AFreshInstallationReadsTheDefaults) {
    for (const IntEntry& entry : INT_ENTRIES) {
        EXPECT_EQ(entry.get(), entry.fallback) << entry.key;
    }
    EXPECT_TRUE(Store::getSound());
    for (int stage = 0; stage <= 6; ++stage) {
        for (int rank = 1; rank <= 3; ++rank) {
            EXPECT_EQ(Store::getNormalStageBestScore(stage, rank), 0) << stage << "/" << rank;
            EXPECT_EQ(Store::getPremiumStageBestScore(stage, rank), 0) << stage << "/" << rank;
        }
    }
}

TEST_F(PrivateUserDefaultTest, EveryWriteIsUnderItsKeyAndOnDiskAtOnce) {
    int value = 40;
    for (const IntEntry& entry : INT_ENTRIES) {
        entry.set(++value);
        // A second process opening the file while this one still runs.
        EXPECT_EQ(nimbus::UserDefault(storePath()).getIntegerForKey(entry.key, -1), value)
            << entry.key;
    }
    Store::setSound(false);
    EXPECT_FALSE(nimbus::UserDefault(storePath()).getBoolForKey("Aerilo_Sound", true));

    nimbus::UserDefault::destroyInstance();
    value = 40;
    for (const IntEntry& entry : INT_ENTRIES) {
        EXPECT_EQ(entry.get(), ++value) << entry.key;
    }
    EXPECT_FALSE(Store::getSound());
}

TEST_F(PrivateUserDefaultTest, BestScoreKeysNameTheModeTheStageAndTheRank) {
    struct Case {
        bool premium;
        int stage;
        int rank;
        const char* key;
    };
    const Case cases[] = {
        {false, 3, 1, "Aerilo_BestScore_StageNumber_3_1"},
        {true, 3, 1, "Aerilo_BestScore_StageNumber_Premium_3_1"},
        {false, 12, 2, "Aerilo_BestScore_StageNumber_12_2"},
        {false, 2, 1, "Aerilo_BestScore_StageNumber_2_1"},
        {true, 0, 4, "Aerilo_BestScore_StageNumber_Premium_0_4"},
    };
    std::int64_t score = 10000;
    for (const Case& c : cases) {
        const auto other =
            c.premium ? &Store::getNormalStageBestScore : &Store::getPremiumStageBestScore;
        const std::int64_t otherBefore = other(c.stage, c.rank);
        if (c.premium) {
            Store::setPremiumStageBestScore(c.stage, c.rank, score);
        } else {
            Store::setNormalStageBestScore(c.stage, c.rank, score);
        }
        // An integer entry, as older stores hold them.
        const std::string entry =
            "key=\"" + std::string(c.key) + "\" type=\"int\">" + std::to_string(score) + "<";
        EXPECT_NE(storeText().find(entry), std::string::npos) << entry << "\n" << storeText();
        EXPECT_EQ((c.premium ? Store::getPremiumStageBestScore
                             : Store::getNormalStageBestScore)(c.stage, c.rank),
                  score)
            << c.key;
        EXPECT_EQ(other(c.stage, c.rank), otherBefore) << c.key;
        score -= 1111;
    }
}

TEST_F(PrivateUserDefaultTest, KeyNamesArePrefixedAndFillTheirOneNumber) {
    EXPECT_EQ(Store::getKeyName("UnlockedStageNumber"), "Aerilo_UnlockedStageNumber");
    EXPECT_EQ(Store::getKeyName("BestScore_StageNumber_%d", 12), "Aerilo_BestScore_StageNumber_12");
    EXPECT_EQ(Store::getKeyName("BestScore_StageNumber_Premium_%d", -3),
              "Aerilo_BestScore_StageNumber_Premium_-3");
    EXPECT_EQ(Store::getKeyName("Plain_100%%", 4), "Aerilo_Plain_100%");
}

// printf's own answer is the check: every flag, width, precision and
// conversion of one int, against the C library for numbers at the edges.
TEST_F(PrivateUserDefaultTest, KeyNameFormatsFillOneIntAsPrintfWould) {
    const char* formats[] = {"Slot%03d", "Hex%x",  "Hex%X", "%#x",     "%#X",   "%#o",   "%o",
                             "%u",       "%i",     "%+d",   "% d",     "%-6d|", "%06d",  "%-06d|",
                             "%+06d",    "%.3d",   "%8.3d", "%08.3d",  "%.0d",  "%#.0o", "%#.0x",
                             "%-#10x|",  "%#010x", "%+ d",  "a%%b%dc", "%64d",  "%.64u", "100%%"};
    const int numbers[] = {
        0, 7, -7, 255, 1000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (const char* format : formats) {
        for (const int number : numbers) {
            char expected[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat"
            std::snprintf(expected, sizeof expected, format, number);
#pragma GCC diagnostic pop
            EXPECT_EQ(Store::getKeyName(format, number), std::string("Aerilo_") + expected)
                << format << " with " << number;
        }
    }
}

TEST_F(PrivateUserDefaultTest, AFormatThatIsNotOneIntGivesNoKeyAndWritesNothing) {
    struct Case {
        const char* format;
        const char* reason;
    };
    const Case cases[] = {
        {"Odd_%s", "the conversion 's'"},
        {"Float_%f", "the conversion 'f'"},
        {"Count_%n", "the conversion 'n'"},
        {"Long_%ld", "the conversion 'l'"},
        {"Star_%*d", "the conversion '*'"},
        {"Two_%d_%d", "a second conversion"},
        {"Trailing_%", "a '%' with no conversion after it"},
        {"Flags_%-0", "a '%' with no conversion after it"},
        {"Wide_%65d", "a width or precision above 64"},
        {"Precise_%.99999999999d", "a width or precision above 64"},
    };
    for (const Case& c : cases) {
        nimbus::test::LogCapture log;
        EXPECT_EQ(Store::getKeyName(c.format, 1), "") << c.format;
        EXPECT_TRUE(log.hasError(std::string("no key for the format \"") + c.format + "\""))
            << log.joined();
        EXPECT_TRUE(log.hasError(c.reason)) << log.joined();
        Store::setValue(Store::getKeyName(c.format, 1), 5);
        EXPECT_EQ(Store::getValue(Store::getKeyName(c.format, 1), 9), 9) << c.format;
    }
    EXPECT_FALSE(nimbus::UserDefault::getInstance().isKeyExist(""));
    EXPECT_EQ(storeText().find("key=\"\""), std::string::npos) << storeText();
}

TEST_F(PrivateUserDefaultTest, SixtyFourBitValuesKeepTheirLow32BitsSignExtended) {
    struct Case {
        std::int64_t written;
        int stored;
    };
    const Case cases[] = {
        {(std::int64_t{1} << 32) + 5, 5},
        {-1, -1},
        {-10000, -10000},
        {10000, 10000},
        {std::int64_t{1} << 31, std::numeric_limits<int>::min()},
        {(std::int64_t{1} << 32) - 1, -1},
        {std::numeric_limits<std::int64_t>::min() + 7, 7},
    };
    for (const Case& c : cases) {
        Store::setNormalStageBestScore(1, 1, c.written);
        EXPECT_EQ(nimbus::UserDefault(storePath())
                      .getIntegerForKey("Aerilo_BestScore_StageNumber_1_1", 12345),
                  c.stored)
            << c.written;
        EXPECT_EQ(Store::getNormalStageBestScore(1, 1), std::int64_t{c.stored}) << c.written;
    }

    // A missing key gives the default whole, even past 32 bits.
    const std::int64_t large = std::int64_t{1} << 40;
    EXPECT_EQ(Store::getValue(Store::getKeyName("Nothing"), large), large);
}

TEST_F(PrivateUserDefaultTest, AStoreFromAnEarlierRunIsReadAsItWasLeft) {
    {
        nimbus::UserDefault earlier(storePath());
        earlier.setIntegerForKey("Aerilo_BestScore_StageNumber_Premium_5_2", -250);
        earlier.setIntegerForKey("Aerilo_UnlockedStageNumber", 5);
        ASSERT_TRUE(earlier.flush());
    }
    EXPECT_EQ(Store::getPremiumStageBestScore(5, 2), -250);
    EXPECT_EQ(Store::getUnlockedStage(), 5);
}

TEST_F(PrivateUserDefaultTest, TheOtherValueTypesRoundTrip) {
    Store::setValue(Store::getKeyName("Ratio"), 2.5f);
    Store::setValue(Store::getKeyName("Flag"), true);
    Store::setValue(Store::getKeyName("Name"), "cloud");
    Store::setValue(Store::getKeyName("Title"), std::string("sky"));

    nimbus::UserDefault::destroyInstance();
    EXPECT_FLOAT_EQ(Store::getValue(Store::getKeyName("Ratio"), 0.0f), 2.5f);
    EXPECT_TRUE(Store::getValue(Store::getKeyName("Flag"), false));
    // A literal is text, not a bool.
    EXPECT_EQ(Store::getValue(Store::getKeyName("Name"), ""), "cloud");
    EXPECT_EQ(Store::getValue(Store::getKeyName("Title"), std::string()), "sky");
    EXPECT_EQ(Store::getValue(Store::getKeyName("Missing"), "none"), "none");
    EXPECT_NE(storeText().find("key=\"Aerilo_Name\" type=\"string\">cloud<"), std::string::npos)
        << storeText();
}

TEST_F(PrivateUserDefaultTest, ADamagedStoreIsReportedAndTheGameStartsFromDefaults) {
    std::ofstream(storePath(), std::ios::binary) << "<userDefault><entry key=\"Aerilo_pl";
    {
        nimbus::test::LogCapture log;
        EXPECT_EQ(Store::getUnlockedStage(), 3);
        EXPECT_EQ(Store::getNormalStageBestScore(1, 1), 0);
        EXPECT_TRUE(log.hasError("damaged")) << log.joined();
        EXPECT_TRUE(log.hasError(storePath() + ".damaged")) << log.joined();
    }
    EXPECT_TRUE(std::filesystem::exists(storePath() + ".damaged"));

    Store::setUnlockedStage(5);
    nimbus::test::LogCapture log;
    EXPECT_EQ(nimbus::UserDefault(storePath()).getIntegerForKey("Aerilo_UnlockedStageNumber"), 5);
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

} // namespace
} // namespace aerilo
