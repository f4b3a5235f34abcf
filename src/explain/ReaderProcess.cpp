/*
 * Runs a program with the given descriptor as its standard input and collects its standard output
 * and standard error through two close-on-exec pipes. One poll loop reads both pipes until both
 * close, the deadline passes, a stop is asked for, or the output grows past its bound. The child
 * is killed if the loop stopped early, and it is always reaped. Its exit status then picks the
 * ending, and the text is kept only when the ending is Done.
 */
#include "explain/ReaderProcess.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace termora::explain {
namespace {

using Clock = std::chrono::steady_clock;

// A pipe's two ends, closed at the end; -1 when it could not be made.
struct Pipe {
    Pipe() {
        int fds[2] = {-1, -1};
        // Close-on-exec keeps these ends out of the child except as the descriptors duplicated
        // onto its standard output and error; on failure both ends are -1.
        if (::pipe2(fds, O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
        read = std::make_unique<posixio::FileDescriptor>(fds[0]);
        write = std::make_unique<posixio::FileDescriptor>(fds[1]);
    }
    std::unique_ptr<posixio::FileDescriptor> read;
    std::unique_ptr<posixio::FileDescriptor> write;
};

// The first line of what the reader said, without its line break.
std::string firstLine(const std::string& said) { return said.substr(0, said.find('\n')); }

}  // namespace

ReaderOutcome runReader(const std::string& program, const std::vector<std::string>& arguments, int input,
                        std::size_t maxText, std::chrono::milliseconds timeout,
                        const std::function<bool()>& stopRequested) {
    ReaderOutcome outcome;
    Pipe out, err;
    if (!out.read->isOpen() || !err.read->isOpen()) {
        outcome.ending = ReaderOutcome::Ending::NotStarted;
        outcome.message = std::strerror(errno);
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write->get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write->get(), STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or the pipes never reach end of file and the loop runs
    // until the timeout even after the child exits.
    out.write->close();
    err.write->close();
    if (spawned != 0) {
        outcome.ending = ReaderOutcome::Ending::NotStarted;
        outcome.message = std::strerror(spawned);
        return outcome;
    }

    const Clock::time_point deadline = Clock::now() + timeout;
    std::string said;
    bool outOpen = true, errOpen = true, stopped = false;
    char buffer[64 * 1024];
    while ((outOpen || errOpen) && !stopped) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            outcome.ending = ReaderOutcome::Ending::TooLong;
            stopped = true;
            break;
        }
        if (stopRequested && stopRequested()) {
            outcome.ending = ReaderOutcome::Ending::Stopped;
            stopped = true;
            break;
        }
        // poll ignores an entry whose descriptor is negative, so a pipe already closed is no
        // longer watched.
        pollfd fds[2] = {{outOpen ? out.read->get() : -1, POLLIN, 0}, {errOpen ? err.read->get() : -1, POLLIN, 0}};
        // A stop asked for is seen within a tenth of a second.
        const auto wait = stopRequested ? std::min<long long>(left, 100) : left;
        const int ready = ::poll(fds, 2, static_cast<int>(wait));
        if (ready < 0 && errno != EINTR) {
            outcome.ending = ReaderOutcome::Ending::Crashed;
            outcome.signal = SIGKILL;
            stopped = true;
            break;
        }
        // A timeout or an interruption only loops back, where the deadline and the stop request
        // are checked again.
        if (ready <= 0) continue;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].revents == 0) continue;
            const ssize_t got = ::read(fds[k].fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            // End of file, including after POLLHUP, or a read error other than EINTR closes that
            // stream.
            if (got <= 0) {
                (k == 0 ? outOpen : errOpen) = false;
                continue;
            }
            std::string& into = k == 0 ? outcome.text : said;
            const std::size_t bound = k == 0 ? maxText : 4096;
            // At most bound + 1 bytes are kept, so overflow still shows. With maxText 10, 8 bytes
            // held and 5 read, min(5, 11 - 8) = 3 are appended, giving 11 > 10 and so TooMuchText.
            // Standard error is only capped, at 4097 bytes.
            into.append(buffer, std::min(static_cast<std::size_t>(got), bound + 1 - std::min(bound + 1, into.size())));
            if (k == 0 && into.size() > maxText) {
                outcome.ending = ReaderOutcome::Ending::TooMuchText;
                stopped = true;
            }
        }
    }
    if (stopped) ::kill(pid, SIGKILL);
    int status = 0;
    // Reaping happens on every path, after a kill too, so no zombie is left.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (stopped) {
        outcome.text.clear();
        return outcome;
    }
    outcome.ending = ReaderOutcome::Ending::Done;
    // The signal is checked first because WEXITSTATUS means something only after a normal exit.
    if (WIFSIGNALED(status)) {
        outcome.ending = ReaderOutcome::Ending::Crashed;
        outcome.signal = WTERMSIG(status);
    } else if (WEXITSTATUS(status) != 0) {
        outcome.ending = ReaderOutcome::Ending::Refused;
        outcome.message = firstLine(said);
    }
    if (outcome.ending != ReaderOutcome::Ending::Done) outcome.text.clear();
    return outcome;
}

}  // namespace termora::explain
