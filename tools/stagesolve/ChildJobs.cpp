/*
 * Runs each job in a forked child and collects its answer through a pipe. `start` makes the pipe
 * and the child: the child writes its answer and exits, and the parent keeps the read end in
 * `running`. `runInChildren` tops that list up to `jobs`, polls its pipes and takes end of file as
 * the sign that a child is done, so `done` is called in finishing order, not job order.
 */
#include "ChildJobs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace aerilo::stagesolve {

namespace {

struct Child {
    std::size_t job;
    pid_t pid;
    int pipe; // read end
    std::string answer;
};

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        // A pipe may take fewer bytes than offered, so the loop goes on from `written` until the
        // text is through.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

bool start(std::size_t job, const std::function<std::string(std::size_t)>& work,
           std::vector<Child>& running) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return false;
    }
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (pid == 0) {
        ::close(ends[0]);
        writeAll(ends[1], work(job));
        ::close(ends[1]);
        std::fflush(nullptr);
        // The parent's exit handlers and statics are the parent's to run.
        std::_Exit(0);
    }
    ::close(ends[1]);
    // The parent's write end has to be closed by now: while it stayed open, reading this pipe
    // would never report end of file.
    running.push_back({job, pid, ends[0], {}});
    return true;
}

} // namespace

void runInChildren(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& work,
                   const std::function<void(std::size_t, const std::string&)>& done) {
    std::vector<Child> running;
    std::size_t next = 0;
    while (next < count || !running.empty()) {
        while (next < count && running.size() < static_cast<std::size_t>(jobs)) {
            if (!start(next, work, running)) {
                // A job that could not be started is answered at once with an empty string and
                // counts as served.
                done(next, {});
            }
            ++next;
        }
        // With no child left, poll would wait forever on an empty list; going round again lets the
        // outer condition end the loop.
        if (running.empty()) {
            continue;
        }
        std::vector<pollfd> watched;
        for (const Child& child : running) {
            watched.push_back({child.pipe, POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::perror("aerilo_stagesolve: poll");
            std::exit(1);
        }
        // Back to front, because finished children are erased on the way: the entries still to
        // visit keep their places, so `watched[i]` goes on matching `running[i]`.
        for (std::size_t i = watched.size(); i-- > 0;) {
            // Any event counts, not just POLLIN, since a closed pipe with nothing left in it may
            // report only POLLHUP.
            if (watched[i].revents == 0) {
                continue;
            }
            Child& child = running[i];
            char buffer[4096];
            const ssize_t n = ::read(child.pipe, buffer, sizeof buffer);
            if (n > 0) {
                child.answer.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // The end of the answer: the child has closed its end or died.
            ::close(child.pipe);
            int status = 0;
            ::waitpid(child.pid, &status, 0);
            // A child that was killed or exited with another status may have left part of an
            // answer, which is dropped here.
            const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            done(child.job, finished ? child.answer : std::string());
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace aerilo::stagesolve
