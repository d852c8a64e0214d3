#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace aerilo::desktop {

// The wall time each frame took, from its first replayed touch to its last
// screenshot saved, kept in memory and written once the run is over (one
// line a frame: the frame number and milliseconds), so that logging costs
// the frames nothing.
class FrameTimeLog {
public:
    void begin();
    void end(std::uint64_t frame);

    // Replaces `path` as a whole, only ever as a regular file: a link, a
    // folder, a pipe or a device there is refused and left as it is. False,
    // with a logged error, when the file cannot be written.
    bool write(const std::string& path) const;

    std::size_t size() const { return frames_.size(); }

private:
    // Ten minutes of frames before the list has to grow.
    static constexpr std::size_t RESERVED_FRAMES = 60 * 60 * 10;

    struct Entry {
        std::uint64_t frame;
        double milliseconds;
    };

    std::chrono::steady_clock::time_point started_;
    std::vector<Entry> frames_;
};

} // namespace aerilo::desktop
