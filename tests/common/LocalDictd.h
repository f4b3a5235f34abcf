#pragma once
// Debian's dictd serving databases on 127.0.0.1 for one test: a free port,
// a configuration of its own in a folder of the test's, no system service.
// dictd started as root changes to its own user, so the folder (and the
// test's private folders above it) let others pass, and the databases are
// readable by all, as exports write them.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace termora::testing {

// dictd and its client live in /usr/sbin and /usr/bin, which a user's PATH
// may lack.
inline std::string programPath(const std::string& name) {
    for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
        if (::access((folder + name).c_str(), X_OK) == 0) return folder + name;
    }
    return name;
}

// A word for a shell command line (runCommand), in single quotes.
inline std::string shellWord(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace fs = std::filesystem;

// True when others may pass through the folder and every one above it.
inline bool othersMayPass(fs::path folder) {
    for (;; folder = folder.parent_path()) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
        if (folder == folder.parent_path()) return true;
    }
}

// A port on 127.0.0.1 that nothing listens on (until someone takes it).
inline int unusedLocalPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(probe);
    return port;
}

class LocalDictd {
public:
    // Makes the folder that databases for the server are exported into:
    // in the test's temporary folder, whose folders (made 0700 by
    // TestIsolation) then let dictd's user pass without listing them, or,
    // when a folder above them keeps others out (a sentinel folder of
    // run_by_hand.sh), in /tmp; it is removed at the end.
    LocalDictd() {
        const fs::path tmp = std::getenv("TMPDIR");
        const fs::path privateRoot = tmp.parent_path();
        std::string pattern = (othersMayPass(privateRoot.parent_path()) ? tmp : fs::path("/tmp")) / "dictd-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) return;
        m_folder = pattern;
        if (m_folder.starts_with(tmp.string())) {
            for (const fs::path& own : {privateRoot, tmp}) ::chmod(own.c_str(), 0711);
        }
        ::chmod(m_folder.c_str(), 0755);
    }
    ~LocalDictd() {
        stop();
        std::error_code ignored;
        if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
    }
    LocalDictd(const LocalDictd&) = delete;
    LocalDictd& operator=(const LocalDictd&) = delete;

    const std::string& folder() const { return m_folder; }
    int port() const { return m_port; }

    // Serves the databases NAME.index and NAME.dict.dz of the folder; false
    // (with the server's output in problem()) when dictd does not answer.
    bool start(const std::vector<std::string>& databases) {
        for (int attempt = 0; attempt < 3 && m_pid <= 0; ++attempt) {
            m_port = unusedLocalPort();
            writeConfiguration(databases);
            launch();
            if (!waitForBanner()) stop();
        }
        return m_pid > 0;
    }

    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    std::string problem() const {
        std::ifstream log(m_folder + "/dictd.log");
        return "dictd did not answer on 127.0.0.1:" + std::to_string(m_port) + ": " +
               std::string(std::istreambuf_iterator<char>(log), {});
    }

    // The command line of Debian's dict client asking this server.
    std::string dictCommand(const std::string& arguments) const {
        return programPath("dict") + " -h 127.0.0.1 -p " + std::to_string(m_port) + " " + arguments;
    }

private:
    void writeConfiguration(const std::vector<std::string>& databases) const {
        std::ofstream conf(m_folder + "/dictd.conf");
        conf << "global {\n listen_to 127.0.0.1\n port " << m_port << "\n}\naccess {\n allow 127.0.0.1\n}\n";
        for (const std::string& name : databases) {
            conf << "database " << name << " {\n data \"" << m_folder << "/" << name << ".dict.dz\"\n index \""
                 << m_folder << "/" << name << ".index\"\n}\n";
        }
    }

    void launch() {
        const std::string program = programPath("dictd");
        const std::string conf = m_folder + "/dictd.conf";
        const std::string log = m_folder + "/dictd.log";
        m_pid = ::fork();
        if (m_pid != 0) return;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        // In the foreground, so the test ends it; it logs to its standard error.
        ::execl(program.c_str(), program.c_str(), "-c", conf.c_str(), "-d", "nodetach", static_cast<char*>(nullptr));
        ::_exit(127);
    }

    // True once the server greets a connection; false when it ends first
    // (its port was taken in the meantime) or stays silent for ten seconds.
    bool waitForBanner() {
        for (int tries = 0; tries < 200; ++tries) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            if (greets()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool greets() const {
        const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(m_port));
        const timeval patience{1, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char banner[4] = {};
        const bool greeted = ::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                             ::recv(connection, banner, 3, MSG_WAITALL) == 3 && std::string(banner, 3) == "220";
        ::close(connection);
        return greeted;
    }

    std::string m_folder;
    int m_port = 0;
    pid_t m_pid = -1;
};

}  // namespace termora::testing
