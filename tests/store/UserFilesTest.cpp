// The user's files as they lie in the data folder: which are read, in which
// order, and what is reported for those that cannot be; none is changed.

#include "common/ChildProcess.h"
#include "common/HangGuard.h"
#include "store/UserFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora {
namespace {

namespace fs = std::filesystem;

class UserFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("user-files-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "dictionaries");
    }
    void TearDown() override {
        std::error_code gone;
        fs::permissions(m_folder / "dictionaries", fs::perms::owner_all, fs::perm_options::add, gone);
        fs::remove_all(m_folder);
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    UserEntries load() const { return userfiles::load(m_folder.string() + "/"); }

    fs::path m_folder;
};

std::vector<std::string> keysOf(const UserEntries& loaded) {
    std::vector<std::string> keys;
    for (const UserEntry& entry : loaded.entries) keys.emplace_back(entry.key);
    return keys;
}

std::vector<std::string> reasonsOf(const UserEntries& loaded) {
    std::vector<std::string> reasons;
    for (const BadLine& bad : loaded.badLines) reasons.push_back(bad.file + ": " + bad.reason);
    return reasons;
}

TEST_F(UserFilesTest, NothingThereIsNothingToReport) {
    fs::remove_all(m_folder);
    const UserEntries loaded = load();
    EXPECT_TRUE(loaded.entries.empty());
    EXPECT_TRUE(loaded.badLines.empty());
}

TEST_F(UserFilesTest, NewTxtFirstThenTheDictionariesByName) {
    write("New.txt", "(S:'N1';L:'n'),\r\n(S:'N2';L:'n'),\r\n");
    write("dictionaries/b.tsv", "B\tb\n");
    write("dictionaries/a.txt", "(S:'A';L:'a'),\r\nA2\ta\n");
    write("dictionaries/Z", "Z\tz\n");  // upper case sorts first, byte by byte
    write("dictionaries/.hidden", "H\th\n");
    write("dictionaries/c.tsv~", "C\tc\n");
    fs::create_directories(m_folder / "dictionaries/sub");
    write("dictionaries/sub/d.tsv", "D\td\n");
    fs::create_directory_symlink(m_folder / "dictionaries/sub", m_folder / "dictionaries/sublink");
    const std::string before = std::to_string(fs::file_size(m_folder / "New.txt"));

    const UserEntries loaded = load();
    EXPECT_EQ(keysOf(loaded), (std::vector<std::string>{"N1", "N2", "Z", "A", "A2", "B"}));
    EXPECT_TRUE(loaded.badLines.empty()) << reasonsOf(loaded).front();
    EXPECT_EQ(std::to_string(fs::file_size(m_folder / "New.txt")), before);
}

// What a watcher looks at: the files load() reads and the folders they lie
// in, the nearest folder while the data folder is missing, and the folders
// alone beyond the bound on files.
TEST_F(UserFilesTest, TheWatchedPathsAreTheFilesReadAndTheirFolders) {
    const std::string folder = m_folder.string();
    const struct {
        const char* what;
        std::function<void()> make;
        std::size_t mostFiles;
        std::vector<std::string> paths;
    } cases[] = {
        {"no data folder", [&] { fs::remove_all(m_folder); }, 10, {m_folder.parent_path().string()}},
        {"an empty data folder", [&] { fs::remove_all(m_folder / "dictionaries"); }, 10, {folder}},
        {"the files read, not those passed over",
         [&] {
             write("New.txt", "N\tn\n");
             write("dictionaries/b.tsv", "B\tb\n");
             write("dictionaries/a.csv", "A,a\n");
             write("dictionaries/.hidden", "H\th\n");
             write("dictionaries/c.tsv~", "C\tc\n");
             fs::create_directories(m_folder / "dictionaries/sub");
         },
         10,
         {folder, folder + "/dictionaries", folder + "/dictionaries/a.csv", folder + "/dictionaries/b.tsv",
          folder + "/New.txt"}},
        {"more files than the bound: the folders alone",
         [&] {
             for (const char* name : {"a", "b", "c"}) write(std::string("dictionaries/") + name, "K\tm\n");
         },
         2, {folder, folder + "/dictionaries"}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.make();
        EXPECT_EQ(userfiles::pathsToWatch(folder + "/", c.mostFiles), c.paths) << c.what;
    }
}

// A sync tool or an editor renames a new file into place, a thousand times
// a second: a file listed and gone before it is read was no file of the
// user's to name. (The renamer links whole files, so that nothing is ever
// read half written; the files before it in name order give it time to go.)
TEST_F(UserFilesTest, AFileGoneBeforeItIsReadIsNoBadLine) {
    for (int i = 0; i < 100; ++i) write("dictionaries/a" + std::to_string(1000 + i) + ".tsv", "K\tm\n");
    write("one.tsv", "CHURN\tone\n");
    write("two.tsv", "CHURN\ttwo\n");
    const std::string sources[] = {path("one.tsv"), path("two.tsv")};
    const std::string temporary = path("dictionaries/churn.tsv.tmp");
    const std::string placed = path("dictionaries/churn.tsv");
    const pid_t renamer = ::fork();
    if (renamer == 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
            ::link(sources[i % 2].c_str(), temporary.c_str());
            ::usleep(500);
            ::rename(temporary.c_str(), placed.c_str());
            ::usleep(500);
        }
        ::_exit(0);
    }
    std::vector<std::string> named;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (named.empty() && std::chrono::steady_clock::now() < end) named = reasonsOf(load());
    ::kill(renamer, SIGKILL);
    ::waitpid(renamer, nullptr, 0);
    EXPECT_EQ(named, std::vector<std::string>{});
}

TEST_F(UserFilesTest, FilesThatCannotBeReadAreNamedAndTheRestLoads) {
    const termora::testing::HangGuard guard;
    write("dictionaries/good.tsv", "G\tg\n");
    write("dictionaries/target.tsv", "L\tl\n");
    fs::create_symlink(m_folder / "dictionaries/target.tsv", m_folder / "dictionaries/link.tsv");
    fs::create_symlink(m_folder / "missing.tsv", m_folder / "dictionaries/dangling.tsv");
    ASSERT_EQ(::mkfifo(path("dictionaries/fifo.tsv").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_folder / "dictionaries/device.tsv");
    fs::create_directories(m_folder / "New.txt");  // a folder where New.txt belongs
    { std::ofstream huge(m_folder / "dictionaries/huge.tsv", std::ios::binary); }
    fs::resize_file(m_folder / "dictionaries/huge.tsv", userfiles::kFileLimit + 1);  // sparse: no disk used

    const UserEntries loaded = load();
    EXPECT_EQ(keysOf(loaded), (std::vector<std::string>{"G", "L", "L"}));
    EXPECT_EQ(reasonsOf(loaded), (std::vector<std::string>{
                                     path("New.txt") + ": cannot be read: Is a directory",
                                     path("dictionaries/dangling.tsv") + ": cannot be read: No such file or directory",
                                     path("dictionaries/device.tsv") + ": not a regular file",
                                     path("dictionaries/fifo.tsv") + ": not a regular file",
                                     path("dictionaries/huge.tsv") + ": larger than 64 MiB",
                                 }));
}

// Read in a child process that, started by the superuser, becomes the user
// nobody first (the superuser reads any file): the reasons it reports.
std::string reasonsOfAnOrdinaryUser(const std::function<UserEntries()>& load) {
    return termora::testing::textFromChild([&] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(1);
        std::string reasons;
        for (const std::string& reason : reasonsOf(load())) reasons += reason + "\n";
        return reasons;
    });
}

TEST_F(UserFilesTest, AnUnreadableFileAndFolderAreNamed) {
    write("New.txt", "N\tn\n");
    write("dictionaries/secret.tsv", "S\ts\n");
    fs::permissions(m_folder / "New.txt", fs::perms::none);
    fs::permissions(m_folder / "dictionaries", fs::perms::none);
    EXPECT_EQ(reasonsOfAnOrdinaryUser([this] { return load(); }),
              path("New.txt") + ": cannot be read: Permission denied\n" + path("dictionaries/") +
                  ": cannot be read: Permission denied\n");
}

}  // namespace
}  // namespace termora
