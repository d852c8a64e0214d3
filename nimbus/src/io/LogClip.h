#pragma once

#include <string>
#include <string_view>

namespace nimbus {

// The most bytes of a value a log line quotes from a file: enough to tell
// what went wrong, never a whole damaged save in one line.
inline constexpr std::size_t LOG_CLIP_BYTES = 200;

// `text` as it is when short; else its first LOG_CLIP_BYTES bytes (never
// splitting a UTF-8 character), "..." and the whole size in bytes.
std::string clippedForLog(std::string_view text);

} // namespace nimbus
