#include "nimbus/core/ReplayRecorder.h"

#include <array>
#include <charconv>

namespace nimbus {

namespace {
std::string shortest(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
} // namespace

bool ReplayRecorder::open(const std::string& path) {
    out_.open(path, std::ios::out | std::ios::trunc);
    return static_cast<bool>(out_);
}

void ReplayRecorder::comment(std::string_view text) {
    if (!out_.is_open()) {
        return;
    }
    // Every line gets its '#', so no part of the text is read back as a touch.
    for (;;) {
        const std::size_t end = text.find('\n');
        out_ << "# " << text.substr(0, end) << '\n';
        if (end == std::string_view::npos) {
            return;
        }
        text.remove_prefix(end + 1);
    }
}

void ReplayRecorder::recordSeed(std::uint32_t seed) {
    if (out_.is_open()) {
        out_ << "seed " << seed << '\n';
    }
}

void ReplayRecorder::record(const ReplayEvent& event) {
    if (out_.is_open()) {
        out_ << lineFor(event) << '\n';
    }
}

bool ReplayRecorder::finish() {
    if (!out_.is_open()) {
        return true;
    }
    out_.flush();
    const bool written = static_cast<bool>(out_);
    out_.close();
    return written && !out_.fail();
}

std::string ReplayRecorder::lineFor(const ReplayEvent& event) {
    return std::to_string(event.frame) + " " + std::string(phaseName(event.phase)) + " " +
           shortest(event.framePixel.x) + " " + shortest(event.framePixel.y);
}

} // namespace nimbus
