#pragma once
// termora-lookup run as a user runs it, for the tests of its processes: its
// output, errors and exit status, and the user's files it reads. The test
// defines TERMORA_LOOKUP, the program's path.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

namespace termora::testing {

namespace fs = std::filesystem;

struct LookupRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A word for the shell, quoted.
inline std::string quoted(const std::string& word) {
    std::string out = "'";
    for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs termora-lookup with the arguments (shell words) and standard input
// from the input text, or from the given file; standard output and error
// are kept apart.
inline LookupRun lookup(const std::string& arguments, const std::string& input = "", const char* inputFile = nullptr) {
    const fs::path dir = fs::temp_directory_path();
    const fs::path in = dir / "lookup-input";
    const fs::path err = dir / "lookup-errors";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = quoted(TERMORA_LOOKUP) + " " + arguments + " < " +
                                quoted(inputFile != nullptr ? inputFile : in.string()) + " 2> " + quoted(err.string());
    LookupRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[64 * 1024];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
    const int status = ::pclose(pipe);
    // A process ended by a signal reads as the shell shows it (128 + the
    // signal's number), so that a failing check says which signal it was.
    if (status != -1) run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream errors(err, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(errors), {});
    return run;
}

// The user's files in the process's own data folder, removed again at the end.
class UserFiles {
public:
    UserFiles() : m_folder(fs::path(std::getenv("XDG_DATA_HOME")) / "termora") {
        fs::create_directories(m_folder / "dictionaries");
    }
    ~UserFiles() { fs::remove_all(m_folder); }
    UserFiles(const UserFiles&) = delete;
    UserFiles& operator=(const UserFiles&) = delete;

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

private:
    fs::path m_folder;
};

}  // namespace termora::testing
