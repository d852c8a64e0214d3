#include "nimbus/base/PrintableText.h"

#include "nimbus/base/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace nimbus {
namespace {

TEST(PrintableTextTest, ControlCharactersAreEscapedAndTheRestKept) {
    struct Case {
        std::string text;
        std::string printable;
    };
    const Case cases[] = {
        {"plain text, 100%", "plain text, 100%"},
        {"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        // C1 controls as UTF-8; other characters stay whole.
        {"\xc2\x9b"
         "31m \xc2\x85",
         "\\u009b31m \\u0085"},
        {"caf\xc3\xa9 \xe3\x81\x82 \xc2\xa0", "caf\xc3\xa9 \xe3\x81\x82 \xc2\xa0"},
        {"a\\x1b stays", "a\\x1b stays"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printableText(c.text), c.printable) << c.printable;
        EXPECT_EQ(printableText(printableText(c.text)), c.printable) << c.printable;
    }
}

TEST(PrintableTextTest, LogLinesReachTheirSinkEscaped) {
    test::LogCapture log;
    NIMBUS_LOG_ERROR("tag\x1b", "refused '%s'", "\x1b[31mred\n");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "tag\\x1b");
    EXPECT_EQ(log.lines()[0].text, "refused '\\x1b[31mred\\n'");
}

} // namespace
} // namespace nimbus
