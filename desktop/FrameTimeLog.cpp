#include "FrameTimeLog.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/AtomicFileWriter.h"

#include <cstdio>

namespace aerilo::desktop {

namespace {
constexpr const char* TAG = "aerilo";
} // namespace

void FrameTimeLog::begin() {
    if (frames_.empty()) {
        frames_.reserve(RESERVED_FRAMES);
    }
    started_ = std::chrono::steady_clock::now();
}

void FrameTimeLog::end(std::uint64_t frame) {
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started_;
    frames_.push_back({frame, took.count()});
}

bool FrameTimeLog::write(const std::string& path) const {
    std::string text = "# aerilo frame times: frame milliseconds\n";
    text.reserve(text.size() + frames_.size() * 16);
    for (const Entry& entry : frames_) {
        char line[48];
        const int length =
            std::snprintf(line, sizeof line, "%llu %.3f\n",
                          static_cast<unsigned long long>(entry.frame), entry.milliseconds);
        text.append(line, static_cast<std::size_t>(length));
    }
    std::string failure;
    if (!nimbus::AtomicFileWriter::write(path, text, failure,
                                         nimbus::AtomicFileWriter::NAMED_OUTPUT)) {
        NIMBUS_LOG_ERROR(TAG, "%s", failure.c_str());
        return false;
    }
    return true;
}

} // namespace aerilo::desktop
