// The cache of the user's entries, through the real loader: whatever became
// of the files, the cache or its folder, a load finds what the files hold
// now, as a load without any cache does; the cache is read only while it
// matches them and is this user's own, and one that cannot be written costs
// nothing else. A forged cache is refused or read inside its bytes.

#include "common/ChildProcess.h"
#include "common/FixtureStore.h"
#include "search/DictionarySearch.h"
#include "search/SearchMethod.h"
#include "store/Checksum.h"
#include "store/Dictionary.h"
#include "store/MeaningSources.h"
#include "store/UserEntriesCache.h"
#include "store/UserEntriesCacheFormat.h"
#include "store/UserFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace termora {
namespace {

namespace fs = std::filesystem;
using usercache::CacheUse;

const PackedEntries& builtIn() { return fixture::store().entries(); }

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What a person finds: the number of hits of a few searches (counted
// first, so that a set read as searched is read for the count alone), their
// hits and those of the full listing (every entry), each with its
// expansion and where the user's meanings begin, and the lines named as not
// loaded.
std::string whatIsFound(const Dictionary& dictionary, const std::vector<BadLine>& badLines) {
    std::string found;
    const std::pair<const char*, SearchMethod> searches[] = {
        {"ram", SearchMethod::Exact},   {"zz", SearchMethod::Related},     {"alpha", SearchMethod::ContainingText},
        {"qzz", SearchMethod::Anagram}, {"27041995", SearchMethod::Exact},
    };
    for (const auto& [text, method] : searches) {
        found += std::string("count ") + text + " " +
                 std::to_string(findUnordered(dictionary, text, method, false).size()) + "\n";
    }
    for (const auto& [text, method] : searches) {
        found += std::string("search ") + text + "\n";
        for (const DictionaryHit hit : findInKeyOrder(dictionary, text, method, false)) {
            found.append(dictionary.key(hit)).append("\t").append(dictionary.expansion(hit));
            if (hit.own) found += "\t" + std::to_string(dictionary.ownMeaningsFrom(hit));
            found += "\n";
        }
    }
    for (const std::string& line : describeBadLines(badLines, badLines.size())) found += line + "\n";
    return found;
}

std::string whatIsFound(std::unique_ptr<const OwnEntries> own, const std::vector<BadLine>& badLines) {
    return whatIsFound(Dictionary(builtIn(), std::move(own)), badLines);
}

// The same without any cache: the files read, joined and packed.
std::string foundWithoutCache(const std::string& folder) {
    const UserEntries user = userfiles::load(folder);
    auto own = user.entries.empty() ? nullptr : std::make_unique<const OwnEntries>(builtIn(), user.entries);
    return whatIsFound(std::move(own), user.badLines);
}

// Waits until the files have settled (UserFiles.h), so that a cache can be
// made of them.
void waitUntilSettled(const std::string& folder) {
    while (!userfiles::survey(folder).settled()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The load's outcome as text, so that a child process can hand it over.
std::string outcomeOf(usercache::LoadedEntries loaded) {
    return std::to_string(static_cast<int>(loaded.cache)) + "\n" + whatIsFound(std::move(loaded.own), loaded.badLines);
}

// Runs the action in a child process, first made an ordinary process when
// it runs as the superuser (every capability dropped: the permissions hold
// for it as for anyone), and returns what the action returned.
std::string inOrdinaryChild(const std::function<std::string()>& action) {
    return termora::testing::textFromChild([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[2] = {};
        if (::geteuid() == 0 && ::syscall(SYS_capset, &header, none) != 0) ::_exit(1);
        return action();
    });
}

// The data folder and the cache folder in a fresh folder; public, for the
// changes of the cases.
class UserEntriesCacheTest : public ::testing::Test {
public:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("user-cache-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "data/dictionaries");
        write("New.txt", "(S:'ram';L:'Rapid Access Mine'),\r\n");
        write("dictionaries/a.tsv", "ZZQA\tAlpha one\nZZQB\tBeta from a\nno tab here\n");
        write("dictionaries/b.tsv", "ZZQB\tBeta from b\nASAP\tAlpha Soon\n");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(m_root / "cache/termora", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_root);
    }

    std::string data() const { return (m_root / "data").string() + "/"; }
    std::string cacheFolder() const { return (m_root / "cache/termora").string() + "/"; }
    fs::path cacheFile() const { return cacheFolder() + std::string(usercache::kFileName); }
    void write(const std::string& name, const std::string& bytes) const { writeWhole(m_root / "data" / name, bytes); }

    usercache::LoadedEntries load() const { return usercache::load(builtIn(), data(), cacheFolder()); }

    fs::path m_root;
};

// A cache that matches is read; after any of the changes below the load
// finds what the files hold now, and the cache it makes is read next time.
TEST_F(UserEntriesCacheTest, EveryLoadFindsWhatTheFilesHoldNow) {
    const auto edit = [](const char* name, const std::string& bytes) {
        return [=](UserEntriesCacheTest& t) { t.write(name, bytes); };
    };
    const auto inCache = [](const std::function<void(const fs::path& file, const fs::path& folder)>& change) {
        return [=](UserEntriesCacheTest& t) { change(t.cacheFile(), t.m_root / "cache/termora"); };
    };
    const struct {
        const char* what;
        std::function<void(UserEntriesCacheTest&)> change;
        CacheUse use;
        std::function<void()> inChild = nullptr;  // when set, the load runs in a child after it
    } cases[] = {
        {"nothing changed", [](UserEntriesCacheTest&) {}, CacheUse::Read},
        {"a file edited, the same size",
         edit("dictionaries/a.tsv", "ZZQA\tAlpha two\nZZQB\tBeta from a\nno tab here\n"), CacheUse::Written},
        {"a file edited, its times put back",
         [](UserEntriesCacheTest& t) {
             struct stat before {};
             const std::string path = t.data() + "dictionaries/a.tsv";
             ::stat(path.c_str(), &before);
             t.write("dictionaries/a.tsv", "ZZQA\tAlpha six\nZZQB\tBeta from a\nno tab here\n");
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         },
         CacheUse::Written},
        {"a file renamed, its meanings now first",
         [](UserEntriesCacheTest& t) { fs::rename(t.data() + "dictionaries/b.tsv", t.data() + "dictionaries/0.tsv"); },
         CacheUse::Written},
        {"a file replaced by one of the same size and times (another inode)",
         [](UserEntriesCacheTest& t) {
             const std::string path = t.data() + "dictionaries/b.tsv";
             struct stat before {};
             ::stat(path.c_str(), &before);
             writeWhole(path + ".new", "ZZQB\tBeta from c\nASAP\tAlpha Soon\n");
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0);
             fs::rename(path + ".new", path);
         },
         CacheUse::Written},
        {"a backup added, which is passed over", edit("dictionaries/c.tsv~", "ZZQC\tAlpha three\n"), CacheUse::Read},
        {"a file added", edit("dictionaries/c.tsv", "ZZQC\tAlpha three\n"), CacheUse::Written},
        {"a file removed", [](UserEntriesCacheTest& t) { fs::remove(t.data() + "dictionaries/a.tsv"); },
         CacheUse::Written},
        {"New.txt removed", [](UserEntriesCacheTest& t) { fs::remove(t.data() + "New.txt"); }, CacheUse::Written},
        {"a file closed to reading",
         [](UserEntriesCacheTest& t) { fs::permissions(t.data() + "dictionaries/a.tsv", fs::perms::none); },
         CacheUse::Written},
        {"the cache cut short",
         inCache([](const fs::path& file, const fs::path&) { fs::resize_file(file, fs::file_size(file) / 2); }),
         CacheUse::Written},
        {"the cache cut to nothing", inCache([](const fs::path& file, const fs::path&) { fs::resize_file(file, 0); }),
         CacheUse::Written},
        {"the cache random bytes", inCache([](const fs::path& file, const fs::path&) {
             std::mt19937 random(7);
             std::string bytes(fs::file_size(file), '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             writeWhole(file, bytes);
         }),
         CacheUse::Written},
        {"a byte of the cache changed", inCache([](const fs::path& file, const fs::path&) {
             std::string bytes = readWhole(file);
             const std::size_t at = bytes.find("Alpha one");
             bytes[at] = 'a';
             writeWhole(file, bytes);
         }),
         CacheUse::Written},
        {"the cache of the format before, its header whole",
         inCache([](const fs::path& file, const fs::path&) {
             std::string bytes = readWhole(file);
             usercache::format::Header header;
             std::memcpy(&header, bytes.data(), sizeof header);
             header.formatVersion = usercache::format::kVersion - 1;
             std::memcpy(bytes.data(), &header, sizeof header);
             header.checksum = checksum64(std::string_view(bytes).substr(
                 usercache::format::kChecksummedFrom, sizeof header - usercache::format::kChecksummedFrom));
             std::memcpy(bytes.data(), &header, sizeof header);
             writeWhole(file, bytes);
         }),
         CacheUse::Written},
        {"the cache made beside another built-in dictionary",
         [](UserEntriesCacheTest& t) { usercache::load(AcronymStore::builtIn().entries(), t.data(), t.cacheFolder()); },
         CacheUse::Written},
        {"the cache a link to a cache that matches", inCache([](const fs::path& file, const fs::path& folder) {
             fs::rename(file, folder / "elsewhere");
             fs::create_symlink(folder / "elsewhere", file);
         }),
         CacheUse::Written},
        {"the cache writable by others", inCache([](const fs::path& file, const fs::path&) {
             fs::permissions(file, fs::perms::others_write, fs::perm_options::add);
         }),
         CacheUse::Written},
        {"the cache another user's",
         inCache([](const fs::path& file, const fs::path&) { ::chown(file.c_str(), 65534, 65534); }),
         ::geteuid() == 0 ? CacheUse::Written : CacheUse::Read},
        {"the cache folder a link to a folder with a cache that matches",
         inCache([](const fs::path&, const fs::path& folder) {
             const fs::path target = folder.parent_path() / "elsewhere";
             fs::rename(folder, target);
             fs::create_directory_symlink(target, folder);
         }),
         CacheUse::NotWritten},
        {"the cache folder another user's",
         inCache([](const fs::path&, const fs::path& folder) { ::chown(folder.c_str(), 65534, 65534); }),
         ::geteuid() == 0 ? CacheUse::NotWritten : CacheUse::Read},
        {"a file where the cache folder belongs", inCache([](const fs::path&, const fs::path& folder) {
             fs::remove_all(folder);
             writeWhole(folder, "not a folder");
         }),
         CacheUse::NotWritten},
        {"the cache folder read-only, the files changed",
         [](UserEntriesCacheTest& t) {
             t.write("dictionaries/c.tsv", "ZZQC\tAlpha three\n");
             fs::permissions(t.cacheFolder(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         CacheUse::NotWritten, [] {}},
        {"a full disk: the file size limit below the cache's size, the files changed",
         edit("dictionaries/c.tsv", "ZZQC\tAlpha three\n"), CacheUse::NotWritten,
         [] {
             const rlimit limit{100, 100};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        waitUntilSettled(data());
        ASSERT_EQ(load().cache, CacheUse::Written);
        c.change(*this);
        waitUntilSettled(data());
        const std::string expected = std::to_string(static_cast<int>(c.use)) + "\n" + foundWithoutCache(data());
        const auto loadHere = [&] {
            if (c.inChild) c.inChild();
            return outcomeOf(load());
        };
        EXPECT_EQ(c.inChild ? inOrdinaryChild(loadHere) : loadHere(), expected);
        // A cache made now is read next time.
        if (c.use == CacheUse::Written) {
            EXPECT_EQ(load().cache, CacheUse::Read);
        }
    }
}

// A change in the clock's last tick, or within the last two seconds where
// the file system keeps whole seconds, may be followed by one that leaves
// every time as it was: no cache is made of such files.
TEST(FileSurvey, SettledOnceTheClockHasPassedTheLastChange) {
    constexpr std::int64_t kMs = 1000000;
    constexpr std::int64_t kSecond = 1000 * kMs;
    const std::int64_t changed = 1700000000 * kSecond + 123 * kMs;
    const struct {
        std::int64_t lastChange;
        std::int64_t takenAt;
        bool settled;
    } cases[] = {
        {changed, changed, false},
        {changed, changed + 4 * kMs, false},
        {changed, changed + 30 * kMs, true},
        {1700000000 * kSecond, 1700000000 * kSecond + 1500 * kMs, false},
        {1700000000 * kSecond, 1700000000 * kSecond + 2100 * kMs, true},
    };
    for (const auto& c : cases) {
        userfiles::FileSurvey survey;
        survey.lastChange = c.lastChange;
        survey.takenAt = c.takenAt;
        EXPECT_EQ(survey.settled(), c.settled) << c.lastChange << " " << c.takenAt;
    }
}

TEST_F(UserEntriesCacheTest, WithoutFilesNothingIsReadOrKept) {
    fs::remove_all(m_root / "data");
    const auto loaded = load();
    EXPECT_EQ(loaded.cache, CacheUse::None);
    EXPECT_EQ(loaded.own, nullptr);
    EXPECT_FALSE(fs::exists(m_root / "cache"));
}

TEST_F(UserEntriesCacheTest, FilesWithoutEntriesKeepTheirBadLinesInTheCache) {
    fs::remove(m_root / "data/New.txt");
    write("dictionaries/a.tsv", "no tab here\n");
    fs::remove(m_root / "data/dictionaries/b.tsv");
    waitUntilSettled(data());
    ASSERT_EQ(load().cache, CacheUse::Written);
    auto loaded = load();
    EXPECT_EQ(loaded.cache, CacheUse::Read);
    EXPECT_EQ(loaded.own, nullptr);
    EXPECT_EQ(outcomeOf(std::move(loaded)), std::to_string(static_cast<int>(CacheUse::Read)) + "\n" + foundWithoutCache(data()));
}

TEST_F(UserEntriesCacheTest, TheCacheFolderIsPrivateAndTheFilesStayAsTheyWere) {
    const std::string before = readWhole(data() + "New.txt");
    fs::create_directories(m_root / "cache/termora");
    fs::permissions(m_root / "cache/termora", fs::perms::all);
    // What writers stopped before their rename left: an hour old, and just now.
    const fs::path stopped = cacheFile().string() + ".Ab12Cd";
    const fs::path writing = cacheFile().string() + ".Ef34Gh";
    writeWhole(stopped, "half");
    writeWhole(writing, "half");
    const timespec hoursAgo[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    ::utimensat(AT_FDCWD, stopped.c_str(), hoursAgo, 0);
    waitUntilSettled(data());
    ASSERT_EQ(load().cache, CacheUse::Written);
    EXPECT_FALSE(fs::exists(stopped));
    ASSERT_TRUE(fs::exists(writing));
    fs::remove(writing);
    EXPECT_EQ(fs::status(m_root / "cache/termora").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(cacheFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readWhole(data() + "New.txt"), before);
    // Only the cache itself: no new file of its own left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root / "cache/termora"), fs::directory_iterator()), 1);
}

// The cache's bytes in a file of their own, read back as load reads them.
std::optional<usercache::CachedEntries> readBack(const std::string& bytes, const std::string& fingerprint,
                                                 usercache::Reading reading) {
    const int fd = ::memfd_create("cache", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) ADD_FAILURE() << "no memfd";
    auto read = usercache::readCache(fd, builtIn(), fingerprint, reading);
    ::close(fd);
    return read;
}

// Someone who means harm may give the cache any bytes and checksums that
// fit them: each byte changed in turn, the cache is refused, or read (whole
// at once, or as the searches come to it), and reading it never leaves its
// bytes (the sanitizers watch).
TEST_F(UserEntriesCacheTest, AForgedCacheIsReadInsideItsBytesOrRefused) {
    const usercache::LoadedEntries made = load();
    const std::string fingerprint = userfiles::survey(data()).fingerprint;
    const std::string valid = usercache::cacheBytes(builtIn(), fingerprint, made.own.get(), made.badLines);
    for (const auto reading : {usercache::Reading::Whole, usercache::Reading::AsSearched}) {
        auto read = readBack(valid, fingerprint, reading);
        ASSERT_TRUE(read && read->own);
        EXPECT_EQ(whatIsFound(std::move(read->own), read->badLines), foundWithoutCache(data()));
    }
    int refused = 0;
    for (std::size_t at = 16; at < valid.size(); ++at) {
        for (const unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string bytes = valid;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            bytes = usercache::withChecksums(std::move(bytes));
            for (const auto reading : {usercache::Reading::Whole, usercache::Reading::AsSearched}) {
                auto read = readBack(bytes, fingerprint, reading);
                try {
                    if (!read) {
                        ++refused;
                    } else if (read->own) {
                        whatIsFound(std::move(read->own), read->badLines);
                    }
                } catch (const OwnEntriesUnreadable&) {
                    ++refused;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// The files and domains of the user's meanings are kept in the cache: a set
// read from it whole names them as the set made from the files; one read as
// searched (termora-lookup, which filters by no source) knows none.
TEST_F(UserEntriesCacheTest, TheMeaningsKeepTheirFilesAndDomainsThroughTheCache) {
    write("dictionaries/med.csv", "key,meaning,domain\nZZQB,Beta Blocker,medicine\n");
    waitUntilSettled(data());
    const auto sourcesOf = [](const std::unique_ptr<const OwnEntries>& own) {
        const Dictionary dictionary(builtIn(), std::make_unique<const OwnEntries>(builtIn(), own->parts(), nullptr));
        std::string text;
        for (const sources::MeaningSource& source : sources::meaningSources(dictionary, *dictionary.findKey("ZZQB")))
            text.append(source.file).append(" [").append(source.domain).append("] ");
        return text;
    };
    const std::string expected =
        "dictionaries/a.tsv [] dictionaries/b.tsv [] dictionaries/med.csv [medicine] ";
    usercache::LoadedEntries loaded = load();
    ASSERT_EQ(loaded.cache, CacheUse::Written);
    EXPECT_EQ(sourcesOf(loaded.own), expected);
    loaded = load();
    ASSERT_EQ(loaded.cache, CacheUse::Read);
    EXPECT_EQ(sourcesOf(loaded.own), expected);
    loaded = usercache::load(builtIn(), data(), cacheFolder(), usercache::Reading::AsSearched);
    ASSERT_EQ(loaded.cache, CacheUse::Read);
    EXPECT_TRUE(loaded.own->files().empty());
}

// Entries enough for a cache of many blocks, which a search reads a few at a time.
std::string manyLines() {
    std::string lines;
    for (int i = 0; i < 2000; ++i) {
        lines += (i % 2 == 0 ? "AAQ" : "ZZQ") + std::to_string(i) + "\tMeaning number " + std::to_string(i) +
                 " of a glossary long enough to fill many blocks of its cache\n";
    }
    return lines;
}

// A cache cut short, changed, removed or replaced while a program holds the
// set it read (cleaning tools cut files to nothing in place): the program
// goes on and finds what it found. The cache's bytes stay as they were
// (MappedFile.h), unless some process keeps it open for writing; then a set
// read as searched fails the search that reads what the cache no longer
// holds with OwnEntriesUnreadable, and the cache is removed. The next load
// finds what the files hold. Each case runs in a child process, whose death
// (a SIGBUS) the test would see.
TEST_F(UserEntriesCacheTest, ACacheChangedUnderARunningProgramCostsNoEntry) {
    const struct {
        const char* what;
        std::function<void(const fs::path& file)> change;
        bool noticed;  // by a set read as searched, without a lease
    } cases[] = {
        {"cut to nothing", [](const fs::path& file) { fs::resize_file(file, 0); }, true},
        {"cut in half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }, true},
        // in the middle of the texts, in a block that the first search does not read
        {"a meaning changed in place",
         [](const fs::path& file) {
             const int fd = ::open(file.c_str(), O_WRONLY);
             const auto at = static_cast<off_t>(readWhole(file).find("number 1001"));
             EXPECT_EQ(::pwrite(fd, "N", 1, at), 1);
             ::close(fd);
         },
         true},
        {"removed", [](const fs::path& file) { fs::remove(file); }, false},
        {"replaced by another cache", [](const fs::path& file) {
             writeWhole(file.string() + ".new", "other");
             fs::rename(file.string() + ".new", file);
         },
         false},
    };
    write("dictionaries/many.tsv", manyLines());
    waitUntilSettled(data());
    const std::string expected = foundWithoutCache(data());
    for (const auto& c : cases) {
        for (const auto reading : {usercache::Reading::Whole, usercache::Reading::AsSearched}) {
            for (const bool keptOpenForWriting : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (reading == usercache::Reading::Whole ? ", read whole" : ", as searched") +
                             (keptOpenForWriting ? ", kept open for writing" : ""));
                fs::remove(cacheFile());
                ASSERT_EQ(load().cache, CacheUse::Written);
                ASSERT_GT(fs::file_size(cacheFile()), 20 * 16 * 1024);
                const std::string outcome = termora::testing::textFromChild([&] {
                    // left open: the child ends with the outcome
                    if (keptOpenForWriting) ::open(cacheFile().c_str(), O_WRONLY);
                    auto loaded = usercache::load(builtIn(), data(), cacheFolder(), reading);
                    if (loaded.cache != CacheUse::Read) return std::string("not read");
                    const Dictionary dictionary(builtIn(), std::move(loaded.own));
                    // A search of one table reads a few blocks before the change.
                    findInKeyOrder(dictionary, "aaq10", SearchMethod::Exact, false);
                    c.change(cacheFile());
                    try {
                        return whatIsFound(dictionary, loaded.badLines);
                    } catch (const OwnEntriesUnreadable&) {
                        return std::string(fs::exists(cacheFile()) ? "unreadable, the cache kept" : "unreadable");
                    }
                });
                const bool fails = c.noticed && reading == usercache::Reading::AsSearched && keptOpenForWriting;
                EXPECT_TRUE(outcome == (fails ? "unreadable" : expected)) << outcome.substr(0, 200);
                auto next = load();
                EXPECT_EQ(next.cache, CacheUse::Written);
                EXPECT_TRUE(whatIsFound(std::move(next.own), next.badLines) == expected);
            }
        }
    }
}

}  // namespace
}  // namespace termora
