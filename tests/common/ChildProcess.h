#pragma once
// Runs a piece of a test in a child process of its own, for what must not
// touch the test itself: another user's rights, fewer privileges, lower
// limits.

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace termora::testing {

// The text the action returns in a forked child, or "(the child failed)"
// when the child ends otherwise (the action may end it with _exit(1)).
inline std::string textFromChild(const std::function<std::string()>& action) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "(no pipe)";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string text = action();
        ::_exit(::write(pipe[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "(the child failed)";
}

}  // namespace termora::testing
