#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nimbus {

// Replaces a file in one step: the bytes go to a temporary file beside the
// target, are synced to disk and then renamed over the target, so a crash
// leaves either the old file or the new one, never half of one.
class AtomicFileWriter {
public:
    // "<target>.tmp": a fixed name, so a write left over by a crash is simply
    // removed by the next one, which then creates the name afresh.
    static std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

    // False, with the reason in `failure`, when the target was left untouched.
    static bool write(const std::filesystem::path& target, std::string_view bytes,
                      std::string& failure);
};

} // namespace nimbus
