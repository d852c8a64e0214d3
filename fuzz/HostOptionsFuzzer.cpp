// The host's command line: the input's NUL bytes part its arguments.

#include "FuzzSupport.h"
#include "OptionParser.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (const char c : aerilo::fuzz::textOf(data, size)) {
        if (c == '\0') {
            arguments.emplace_back();
        } else {
            arguments.back() += c;
        }
    }
    aerilo::desktop::OptionParser::parse(arguments);
    return 0;
}
