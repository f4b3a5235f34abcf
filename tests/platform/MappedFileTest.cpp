// A mapped file's bytes when the file changes under them: under its lease
// they stay as they were, every one; copied piece by piece (the file kept
// open for writing elsewhere, so that no lease is had), the pieces read
// before stay and a piece the file no longer holds is not read. Each case
// runs in a child process, whose death (a SIGBUS) the test would see.

#include "common/ChildProcess.h"
#include "platform/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace termora::posixio {
namespace {

namespace fs = std::filesystem;

std::string randomBytes(std::size_t size) {
    std::mt19937 random(5);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST(MappedFile, ItsBytesOutliveChangesOfTheFile) {
    const fs::path path = fs::temp_directory_path() / "mapped";
    const std::string before = randomBytes(1 << 20);
    const std::size_t half = before.size() / 2;
    const struct {
        const char* what;
        std::function<void()> change;
        const char* copiedOutcome;  // without a lease: the second half read, and as it was
    } cases[] = {
        {"cut to nothing", [&] { fs::resize_file(path, 0); }, "mapped no; first half kept; second half not read"},
        {"cut short", [&] { fs::resize_file(path, half + 100); }, "mapped no; first half kept; second half not read"},
        {"written in place",
         [&] {
             const int fd = ::open(path.c_str(), O_WRONLY);
             EXPECT_EQ(::pwrite(fd, "changed", 7, off_t(half + 1000)), 7);
             ::close(fd);
         },
         "mapped no; first half kept; second half read, changed"},
        {"removed", [&] { fs::remove(path); }, "mapped no; first half kept; second half read, kept"},
    };
    for (const auto& c : cases) {
        for (const bool keptOpenForWriting : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (keptOpenForWriting ? ", kept open for writing" : ""));
            std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
            const std::string outcome = testing::textFromChild([&] {
                // left open: the child ends with the outcome
                if (keptOpenForWriting) ::open(path.c_str(), O_WRONLY);
                const int fd = ::open(path.c_str(), O_RDONLY);
                const MappedFile file(fd, before.size());
                ::close(fd);
                if (!file.isOpen() || !file.read(0, half)) return std::string("not open");
                const std::string firstHalf(file.bytes().substr(0, half));
                c.change();
                std::string text = std::string("mapped ") + (file.isMapped() ? "yes" : "no") + "; first half " +
                                   (file.bytes().substr(0, half) == firstHalf ? "kept" : "changed");
                if (!file.read(half, before.size() - half)) return text + "; second half not read";
                return text + "; second half read, " +
                       (file.bytes().substr(half) == std::string_view(before).substr(half) ? "kept" : "changed");
            });
            EXPECT_EQ(outcome, keptOpenForWriting ? c.copiedOutcome : "mapped yes; first half kept; second half read, kept");
        }
    }
    fs::remove(path);
}

}  // namespace
}  // namespace termora::posixio
