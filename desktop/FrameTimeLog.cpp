#include "FrameTimeLog.h"

#include <cstdio>
#include <memory>

namespace aerilo::desktop {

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
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"),
                                                               &std::fclose);
    if (!file) {
        return false;
    }
    bool ok = std::fputs("# aerilo frame times: frame milliseconds\n", file.get()) >= 0;
    for (const Entry& entry : frames_) {
        ok = ok &&
             std::fprintf(file.get(), "%llu %.3f\n", static_cast<unsigned long long>(entry.frame),
                          entry.milliseconds) > 0;
    }
    return ok && std::fflush(file.get()) == 0;
}

} // namespace aerilo::desktop
