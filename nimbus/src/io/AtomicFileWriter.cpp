#include "io/AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace nimbus {

namespace {

std::string describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " '" + path.string() + "': " + std::generic_category().message(error);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here cannot undo the write, so
// it is not reported.
void syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path AtomicFileWriter::temporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFileWriter::write(const std::filesystem::path& target, std::string_view bytes,
                             std::string& failure) {
    const std::filesystem::path temporary = temporaryPathFor(target);
    // A file left at the temporary name by a crash goes first; then the name
    // is created afresh, never opened through a link nor as a file someone
    // else put there, so the write cannot land outside the save's folder.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        failure = describe("cannot remove the stale", temporary, errno);
        return false;
    }
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = describe("cannot create", temporary, errno);
        return false;
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        failure = describe("cannot write", temporary, errno);
        ::close(fd);
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            failure = describe("cannot remove the stale", temporary, errno);
            return false;
        }
        return false;
    }
    if (::close(fd) != 0) {
        failure = describe("cannot finish", temporary, errno);
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            failure = describe("cannot remove the stale", temporary, errno);
            return false;
        }
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = describe("cannot replace", target, errno);
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            failure = describe("cannot remove the stale", temporary, errno);
            return false;
        }
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

} // namespace nimbus
