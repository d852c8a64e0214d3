#include "OptionParser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo::desktop {
namespace {

using Outcome = OptionParser::Outcome;

OptionParser::Result parse(std::vector<std::string> arguments) {
    return OptionParser::parse(arguments);
}

TEST(OptionParserTest, DefaultsAreAPortraitWindow) {
    const OptionParser::Result result = parse({});
    ASSERT_EQ(result.outcome, Outcome::RUN);
    EXPECT_EQ(result.options.width, 640);
    EXPECT_EQ(result.options.height, 960);
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames);
    EXPECT_TRUE(result.options.screenshots.empty());
    EXPECT_TRUE(result.options.resourcesDir.empty());
    EXPECT_TRUE(result.options.dataDir.empty());
    EXPECT_FALSE(result.options.showHitShapes);
    EXPECT_FALSE(result.options.seed);
}

TEST(OptionParserTest, EveryOptionIsRead) {
    const OptionParser::Result result = parse(
        {"--size", "720x1280", "--headless", "--frames=120", "--replay", "in.txt", "--record",
         "out.txt", "--screenshot-at", "60:a.png", "--screenshot-at=120:b:c.png", "--resources",
         "res", "--data-dir", "saves", "--show-hit-shapes", "--seed", "4294967295"});
    ASSERT_EQ(result.outcome, Outcome::RUN) << result.error;
    const HostOptions& o = result.options;
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.replayFile, "in.txt");
    EXPECT_EQ(o.recordFile, "out.txt");
    EXPECT_EQ(o.screenshots, (std::vector<ScreenshotRequest>{{60, "a.png"}, {120, "b:c.png"}}));
    EXPECT_EQ(o.resourcesDir, "res");
    EXPECT_EQ(o.dataDir, "saves");
    EXPECT_TRUE(o.showHitShapes);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(parse({"--seed=0"}).options.seed, 0u);
}

TEST(OptionParserTest, HelpWinsAndListsEveryOption) {
    EXPECT_EQ(parse({"--frames", "3", "--help", "--bogus"}).outcome, Outcome::HELP);
    EXPECT_EQ(parse({"-h"}).outcome, Outcome::HELP);
    const std::string usage = OptionParser::usage();
    for (const char* option : {"--size WxH", "--headless", "--frames N", "--replay FILE",
                               "--record FILE", "--screenshot-at FRAME:FILE", "--resources DIR",
                               "--data-dir DIR", "--seed N", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(OptionParserTest, BadInputIsRefusedNamingTheProblem) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--size", "640"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "got '0x960'"},
        {{"--size", "640x-1"}, "got '640x-1'"},
        {{"--size", "640x960x2"}, "got '640x960x2'"},
        {{"--size", "99999x960"}, "got '99999x960'"},
        {{"--frames", "0"}, "--frames wants a whole number"},
        {{"--frames", "12a"}, "got '12a'"},
        {{"--frames", "-3"}, "got '-3'"},
        {{"--frames"}, "--frames wants a value"},
        {{"--screenshot-at", "60"}, "--screenshot-at wants FRAME:FILE"},
        {{"--screenshot-at", "0:a.png"}, "got '0:a.png'"},
        {{"--screenshot-at", "60:"}, "got '60:'"},
        {{"--replay", ""}, "--replay wants a file name"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "got '4294967296'"},
        {{"--seed", "0x10"}, "got '0x10'"},
        {{"--seed"}, "--seed wants a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "10", "--screenshot-at", "11:a.png"}, "comes after the last frame"},
        {{"--headless"}, "--headless needs to know when to stop"},
    };
    for (const Case& c : cases) {
        const OptionParser::Result result = parse(c.arguments);
        EXPECT_EQ(result.outcome, Outcome::REFUSED) << c.arguments.front();
        EXPECT_NE(result.error.find(c.error), std::string::npos)
            << "'" << result.error << "' lacks '" << c.error << "'";
    }
}

TEST(OptionParserTest, HeadlessMayRunToItsReplayOrScreenshot) {
    EXPECT_EQ(parse({"--headless", "--replay", "run.txt"}).outcome, Outcome::RUN);
    EXPECT_EQ(parse({"--headless", "--screenshot-at", "5:a.png"}).outcome, Outcome::RUN);
}

} // namespace
} // namespace aerilo::desktop
