// Start-up to the shown main window: wall-clock and CPU time from main, and
// resident memory afterwards. Run it under `time` (or hyperfine) for the
// whole process including loading. With a number of lines
// (startup_bench 100000) the user has a generated dictionary file of that
// many lines (GeneratedUserEntries.h); "warm" (the default) has the cache of
// the user's entries made first, as an earlier start leaves it, "cold" has
// none: startup_bench 100000 cold. With "files" each line is a file of its
// own: startup_bench 100000 files, startup_bench 100000 files cold.
// TERMORA_BENCH_SMAPS=FILE copies /proc/self/smaps there when it measures.

#include "app/TermoraApplication.h"
#include "app/TSAFrm.h"
#include "base/TermoraConstants.h"
#include "common/GeneratedUserEntries.h"
#include "common/UserEntriesCacheMade.h"
#include "platform/Registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

QByteArray residentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return "unknown";
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed();
    }
    return "unknown";
}

// User and system time of the process so far, in milliseconds.
double cpuMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    // The benchmark runs in a fresh configuration of its own, where the
    // donation window would open first and wait for a click.
    termora::registry::WriteUserRegString(QString::fromLatin1(termora::constants::kSupportRegistryKey),
                                          QString::fromLatin1(termora::constants::kProductNumber), QStringLiteral("0"));
    const auto given = [&](const char* word) {
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], word) == 0) return true;
        }
        return false;
    };
    const bool cold = given("cold");
    const bool files = given("files");
    if (argc > 1) {
        const int lines = std::atoi(argv[1]);
        if (files) {
            termora::bench::writeGeneratedUserFiles(lines);
        } else {
            termora::bench::writeGeneratedUserEntries(lines);
        }
        if (!cold) termora::bench::makeUserEntriesCache();
        std::printf("%s lines of the user's%s, %s\n", argv[1], files ? " in one-line files" : "",
                    cold ? "cold (no cache)" : "warm (cache made before)");
    }
    const double cpuBefore = cpuMilliseconds();
    QElapsedTimer clock;
    clock.start();
    termora::TermoraApplication app(argc, argv);
    termora::TSAFrm window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QCoreApplication::processEvents();
    std::printf("start-up to shown window: %lld ms, CPU %.1f ms (from main)\nresident memory: %s\n",
                static_cast<long long>(clock.elapsed()), cpuMilliseconds() - cpuBefore, residentMemory().constData());
    // What the resident memory is made of, mapping by mapping, at the same
    // moment: TERMORA_BENCH_SMAPS=FILE keeps a copy of /proc/self/smaps.
    if (const char* copy = std::getenv("TERMORA_BENCH_SMAPS")) {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QFile out(QFile::decodeName(copy));
        if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(smaps.readAll());
    }
    return 0;
}
