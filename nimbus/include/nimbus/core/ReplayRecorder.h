#pragma once

#include "nimbus/core/ReplayEvent.h"
#include "nimbus/io/AtomicFileWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nimbus {

// Writes the touches of a run as a replay file, in the order they were
// delivered, a line each, so the run can be played again. The lines go
// straight to "<path>.partial" as they come, and finish() renames it over
// `path`: a run that crashes leaves an earlier recording at `path` as it was,
// and its own touches up to the crash in the partial file, to replay it.
// Only a regular file at `path` is replaced; a link, a folder, a pipe or a
// device there is refused, when opening and again when finishing.
class ReplayRecorder {
public:
    // False, with a logged error, when the file cannot be created.
    bool open(const std::string& path);
    // A '#' line for whoever reads the file; each line of `text` gets its own.
    void comment(std::string_view text);
    // The "seed N" line: the seed of the game's random numbers for this run.
    // It goes before the first touch.
    void recordSeed(std::uint32_t seed);
    void record(const ReplayEvent& event);
    // Puts the recording in place; false, with a logged error, when
    // something could not be written or `path` now holds something other
    // than a file, which is then left as it is.
    bool finish();

    // "frame phase x y", the numbers as short as they can be and still read
    // back the same.
    static std::string lineFor(const ReplayEvent& event);

private:
    void writeLine(std::string_view line);

    AtomicFileWriter out_;
};

} // namespace nimbus
