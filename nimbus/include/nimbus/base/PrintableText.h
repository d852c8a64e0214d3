#pragma once

#include <string>
#include <string_view>

namespace nimbus {

// The text with every control character written as an escape ("\n", "\t",
// "\r", "\x1b", and "\u009b" for the C1 controls of UTF-8), so that quoting a
// hostile file's content in a message cannot drive the terminal it is shown
// on. Everything else, backslashes included, is kept as it is, so escaping
// twice changes nothing.
std::string printableText(std::string_view text);

} // namespace nimbus
