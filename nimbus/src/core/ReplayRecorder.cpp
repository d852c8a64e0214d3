#include "nimbus/core/ReplayRecorder.h"

#include "nimbus/base/Log.h"

#include <array>
#include <charconv>

namespace nimbus {

namespace {

constexpr const char* TAG = "nimbus";

std::string shortest(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
} // namespace

bool ReplayRecorder::open(const std::string& path) {
    std::string failure;
    if (!out_.begin(path, AtomicFileWriter::NAMED_OUTPUT, failure)) {
        NIMBUS_LOG_ERROR(TAG, "%s", failure.c_str());
        return false;
    }
    return true;
}

void ReplayRecorder::writeLine(std::string_view line) {
    // A line that cannot be written fails the recording at finish().
    out_.append(line);
}

void ReplayRecorder::comment(std::string_view text) {
    if (!out_.isOpen()) {
        return;
    }
    // Every line gets its '#', so no part of the text is read back as a touch.
    for (;;) {
        const std::size_t end = text.find('\n');
        writeLine("# " + std::string(text.substr(0, end)) + '\n');
        if (end == std::string_view::npos) {
            return;
        }
        text.remove_prefix(end + 1);
    }
}

void ReplayRecorder::recordSeed(std::uint32_t seed) {
    if (out_.isOpen()) {
        writeLine("seed " + std::to_string(seed) + '\n');
    }
}

void ReplayRecorder::record(const ReplayEvent& event) {
    if (out_.isOpen()) {
        writeLine(lineFor(event) + '\n');
    }
}

bool ReplayRecorder::finish() {
    if (!out_.isOpen()) {
        return true;
    }
    std::string failure;
    if (!out_.commit(failure)) {
        NIMBUS_LOG_ERROR(TAG, "%s", failure.c_str());
        return false;
    }
    return true;
}

std::string ReplayRecorder::lineFor(const ReplayEvent& event) {
    return std::to_string(event.frame) + " " + std::string(phaseName(event.phase)) + " " +
           shortest(event.framePixel.x) + " " + shortest(event.framePixel.y);
}

} // namespace nimbus
