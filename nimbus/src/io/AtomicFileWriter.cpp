#include "nimbus/io/AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace nimbus {

namespace {

std::string describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " '" + path.string() + "': " + std::generic_category().message(error);
}

// What stands at `path`, for a refusal; null when it is a regular file or
// nothing is there. A name that cannot be looked at is left to the creation
// or the rename, which then say why.
const char* otherThanAFile(const std::filesystem::path& path) {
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
    return "something other than a file";
}

// True when `path` holds a regular file or nothing; else false, with the
// refusal in `failure`.
bool onlyAFileAt(const std::filesystem::path& path, std::string& failure) {
    if (const char* other = otherThanAFile(path)) {
        failure = "not writing '" + path.string() + "': it is " + other + ", not a regular file";
        return false;
    }
    return true;
}

bool removeStale(const std::filesystem::path& temporary, std::string& failure) {
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        failure = describe("cannot remove the stale", temporary, errno);
        return false;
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

const AtomicFileWriter::Rules AtomicFileWriter::NAMED_OUTPUT{".partial",
                                                             Leftover::ONLY_A_FILE_REMOVED, true};

AtomicFileWriter::~AtomicFileWriter() {
    abandon();
}

std::filesystem::path AtomicFileWriter::temporaryPathFor(const std::filesystem::path& target,
                                                         const Rules& rules) {
    std::filesystem::path temporary = target;
    temporary += rules.temporarySuffix;
    return temporary;
}

std::filesystem::path AtomicFileWriter::temporaryPathFor(const std::filesystem::path& target) {
    return temporaryPathFor(target, Rules{});
}

bool AtomicFileWriter::write(const std::filesystem::path& target, std::string_view bytes,
                             std::string& failure) {
    return write(target, bytes, failure, Rules{});
}

bool AtomicFileWriter::write(const std::filesystem::path& target, std::string_view bytes,
                             std::string& failure, const Rules& rules) {
    AtomicFileWriter writer;
    if (!writer.begin(target, rules, failure)) {
        return false;
    }
    writer.append(bytes);
    return writer.commit(failure);
}

bool AtomicFileWriter::begin(const std::filesystem::path& target, const Rules& rules,
                             std::string& failure) {
    abandon();
    if (!onlyAFileAt(target, failure)) {
        return false;
    }
    const std::filesystem::path temporary = temporaryPathFor(target, rules);
    // A file left at the temporary name by a crash goes first; then the name
    // is created afresh, never opened through a link nor as a file someone
    // else put there, so the write cannot land outside the target's folder.
    if (rules.leftover == Leftover::ONLY_A_FILE_REMOVED && !onlyAFileAt(temporary, failure)) {
        return false;
    }
    if (!removeStale(temporary, failure)) {
        return false;
    }
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        failure = describe("cannot create", temporary, errno);
        return false;
    }
    target_ = target;
    temporary_ = temporary;
    syncToDisk_ = rules.syncToDisk;
    appendError_ = 0;
    return true;
}

bool AtomicFileWriter::append(std::string_view bytes) {
    if (fd_ < 0 || appendError_ != 0) {
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            appendError_ = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFileWriter::commit(std::string& failure) {
    if (fd_ < 0) {
        failure = "no file is being written";
        return false;
    }
    const auto giveUp = [this, &failure](std::string reason) {
        failure = std::move(reason);
        abandon();
        return false;
    };
    if (appendError_ != 0) {
        return giveUp(describe("cannot write", temporary_, appendError_));
    }
    if (syncToDisk_ && ::fsync(fd_) != 0) {
        return giveUp(describe("cannot write", temporary_, errno));
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        return giveUp(describe("cannot finish", temporary_, errno));
    }
    // Something may have been put at the target while the file was written.
    std::string refusal;
    if (!onlyAFileAt(target_, refusal)) {
        return giveUp(refusal);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return giveUp(describe("cannot replace", target_, errno));
    }
    if (syncToDisk_) {
        syncFolder(target_.parent_path());
    }
    temporary_.clear();
    return true;
}

void AtomicFileWriter::abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace nimbus
