#include "nimbus/render/FrameImage.h"

#include "nimbus/base/Log.h"
#include "scene/PngFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace nimbus {

namespace {

constexpr const char* TAG = "nimbus";

// What stands at `path` when it is there and is not a regular file, for a
// message; null when it is a regular file or nothing is there.
const char* otherThanAFile(const std::string& path) {
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0 || S_ISREG(facts.st_mode)) {
        return nullptr;
    }
    if (S_ISLNK(facts.st_mode)) {
        return "a symbolic link";
    }
    if (S_ISDIR(facts.st_mode)) {
        return "a folder";
    }
    if (S_ISFIFO(facts.st_mode)) {
        return "a pipe";
    }
    if (S_ISCHR(facts.st_mode) || S_ISBLK(facts.st_mode)) {
        return "a device";
    }
    return "not a regular file";
}

// The partial file made afresh, as a descriptor; -1, with a logged error,
// when it cannot be. A regular file left by an interrupted write goes
// first; anything else at the name stays, and the write is refused. The
// creation neither follows a link nor opens a file someone else put there.
int createPartial(const std::string& partial) {
    if (const char* other = otherThanAFile(partial)) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s': it is %s", partial.c_str(), other);
        return -1;
    }
    ::unlink(partial.c_str());
    const int fd =
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot create '%s': %s", partial.c_str(),
                         std::generic_category().message(errno).c_str());
    }
    return fd;
}

// A name for the open file itself: the PNG writer opens files by name, and
// this one reaches the file created above even if its own name has since been
// swapped for a link.
std::string nameOfDescriptor(int fd) {
#if defined(__linux__)
    return "/proc/self/fd/" + std::to_string(fd);
#else
    return "/dev/fd/" + std::to_string(fd);
#endif
}

} // namespace

FrameImage::FrameImage(int width, int height, std::vector<std::uint8_t> rgba) {
    const bool valid =
        width > 0 && height > 0 &&
        rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (valid) {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
}

Color4B FrameImage::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B(0, 0, 0, 0);
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)) *
                           4;
    return Color4B(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

bool FrameImage::writePng(const std::string& path) const {
    if (isEmpty()) {
        NIMBUS_LOG_ERROR(TAG, "no picture to write to '%s'", path.c_str());
        return false;
    }
    const std::string partial = path + ".partial";
    const int fd = createPartial(partial);
    if (fd < 0) {
        return false;
    }
    const bool saved = png_file::write(nameOfDescriptor(fd), width_, height_, pixels_.data());
    const bool closed = ::close(fd) == 0;
    if (!saved || !closed) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s'", path.c_str());
        ::unlink(partial.c_str());
        return false;
    }
    // Only a picture of ours is replaced: a link, a folder or a device in its
    // place is left as it is.
    if (const char* other = otherThanAFile(path)) {
        NIMBUS_LOG_ERROR(TAG, "not writing '%s': it is %s, not a regular file", path.c_str(),
                         other);
        ::unlink(partial.c_str());
        return false;
    }
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s': %s", path.c_str(),
                         std::generic_category().message(errno).c_str());
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

} // namespace nimbus
