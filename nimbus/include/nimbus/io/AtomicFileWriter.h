#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nimbus {

// Replaces a file in one step, and only ever as a regular file of ours: the
// bytes go to a temporary file beside the target, created afresh (never
// opened through a link, never a file someone else left there), and are
// renamed over the target once complete, so a reader finds the old file or
// the new one, never half of one. A link, folder, pipe or device standing at
// the target is refused and left as it is, before anything is written and
// again just before the rename.
//
// One write at a time: begin(), append() as often as needed, commit(). A
// writer dropped before commit() removes its temporary file; a process that
// dies in between leaves it, holding everything appended so far.
class AtomicFileWriter {
public:
    // What is done with something found at the temporary name.
    enum class Leftover {
        // Removed unless it is a folder: the temporary lies in a folder of our
        // own (the store's), so whatever has its name was left there by us.
        REMOVED,
        // Removed only when it is a regular file, as an interrupted write
        // leaves it; a link, folder, pipe or device is refused and kept, since
        // the name lies beside one the user chose, in a folder of theirs.
        ONLY_A_FILE_REMOVED,
    };

    struct Rules {
        // Appended to the target's name for the temporary's: a fixed name, so
        // that what a crash left is found by the next write.
        std::string_view temporarySuffix = ".tmp";
        Leftover leftover = Leftover::REMOVED;
        // The file and then the rename are synced to disk, so even a power
        // cut leaves one whole file; worth its time for what is hard to make
        // again.
        bool syncToDisk = true;
    };

    // The rules for a file the user named on the command line (a recording,
    // a log): "<target>.partial", and only a file of ours is cleared there.
    static const Rules NAMED_OUTPUT;

    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    static std::filesystem::path temporaryPathFor(const std::filesystem::path& target,
                                                  const Rules& rules);
    // Under the default Rules.
    static std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

    // The whole file in one call. False, with the reason in `failure`, when
    // the target was left untouched.
    static bool write(const std::filesystem::path& target, std::string_view bytes,
                      std::string& failure, const Rules& rules);
    // Under the default Rules.
    static bool write(const std::filesystem::path& target, std::string_view bytes,
                      std::string& failure);

    // Checks the target and creates the temporary file; false, with the
    // reason in `failure`, when the write cannot start. A write already begun
    // is abandoned first.
    bool begin(const std::filesystem::path& target, const Rules& rules, std::string& failure);
    bool isOpen() const { return fd_ >= 0; }
    // Straight into the temporary file, with no buffer in between, so a crash
    // loses nothing appended before it. False when it cannot be written; the
    // write then fails at commit().
    bool append(std::string_view bytes);
    // Finishes the temporary file and renames it over the target; false, with
    // the reason in `failure`, when the target was left untouched (and the
    // temporary file removed).
    bool commit(std::string& failure);
    // Gives the write up: the temporary file goes, the target stays as it is.
    void abandon();

private:
    int fd_ = -1;
    int appendError_ = 0;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool syncToDisk_ = true;
};

} // namespace nimbus
