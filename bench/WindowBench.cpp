// A complete search run into the dictionary page's widgets: matching, both
// presentations filled and sorted, the first key shown, the length buckets,
// and the page laid out and painted (offscreen). Over the built-in
// dictionary, and with 100 000 generated entries of the user's beside it,
// read from their cache as at a start. Then an entry whose meanings make
// 100 kB, 1 MB or 10 MB without a blank (a key a shared glossary repeats
// over lines of 10 000 characters) looked up and shown.

#include "common/GeneratedUserEntries.h"
#include "common/UserEntriesCacheMade.h"
#include "platform/UserDataFolder.h"
#include "store/AcronymTables.h"
#include "store/DictionarySource.h"
#include "views/DictionaryPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

using termora::DictionaryPage;
using termora::DictionarySource;

// A page over the source, shown. Never destroyed: a widget must not outlive
// the application object, which main destroys before the static objects.
DictionaryPage& shownPage(const DictionarySource& source) {
    auto* created = new DictionaryPage(source);
    created->show();
    return *created;
}

DictionaryPage& builtInPage() {
    static const DictionarySource source(termora::DictionaryReader(termora::data::kAcronymEntries));
    static DictionaryPage& page = shownPage(source);
    return page;
}

const std::string& userFolderWithCache() {
    static const std::string folder = [] {
        std::string written = termora::bench::writeGeneratedUserEntries(100000);
        termora::bench::makeUserEntriesCache();
        return written;
    }();
    return folder;
}

DictionaryPage& pageWithUserEntries() {
    static const DictionarySource source(termora::DictionaryReader(
        termora::data::kAcronymEntries, userFolderWithCache(), termora::paths::userCacheFolder()));
    static DictionaryPage& page = shownPage(source);
    return page;
}

void searchRun(benchmark::State& state, DictionaryPage& page, const char* method, const char* text) {
    page.findChild<QRadioButton*>(method)->setChecked(true);
    page.setSearchText(text);
    for (auto _ : state) {
        page.DoSearch();
        QCoreApplication::processEvents();
        page.repaint();
    }
    state.counters["hits"] = static_cast<double>(page.lengthBuckets().bucket(0).size());
}

// A user's folder whose one file holds the key BLOBS on lines of 10 000
// characters without a blank, bytes in all.
std::string longMeaningFolder(long bytes) {
    const QString folder = QDir::tempPath() + QStringLiteral("/long-meaning-%1/").arg(bytes);
    QDir().mkpath(folder + "dictionaries");
    QFile file(folder + "dictionaries/blobs.tsv");
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + file.fileName().toStdString());
    constexpr int kLine = 10000;
    for (long line = 0; line < bytes / kLine; ++line) {
        const QByteArray number = QByteArray::number(qlonglong(line));
        file.write("BLOBS\t" + QByteArray(kLine - number.size(), 'a' + char(line % 26)) + number + '\n');
    }
    return folder.toStdString();
}

DictionaryPage& pageWithLongMeaning(long bytes) {
    static std::map<long, std::pair<std::unique_ptr<DictionarySource>, DictionaryPage*>> pages;
    auto& [source, page] = pages[bytes];
    if (page == nullptr) {
        source = std::make_unique<DictionarySource>(termora::DictionaryReader(
            termora::data::kAcronymEntries, longMeaningFolder(bytes), termora::paths::userCacheFolder()));
        page = &shownPage(*source);
    }
    return *page;
}

void BM_LongMeaningShown(benchmark::State& s) { searchRun(s, pageWithLongMeaning(long(s.range(0))), "m1", "BLOBS"); }

void BM_TypicalExact(benchmark::State& s) { searchRun(s, builtInPage(), "m1", "ram"); }
void BM_ThousandsRelated(benchmark::State& s) { searchRun(s, builtInPage(), "m2", "a"); }
void BM_FullListing(benchmark::State& s) { searchRun(s, builtInPage(), "m1", "27041995"); }
void BM_UserEntriesTypicalExact(benchmark::State& s) { searchRun(s, pageWithUserEntries(), "m1", "ram"); }
void BM_UserEntriesRelatedA(benchmark::State& s) { searchRun(s, pageWithUserEntries(), "m2", "a"); }
void BM_UserEntriesContainingTextE(benchmark::State& s) { searchRun(s, pageWithUserEntries(), "m3", "e"); }
void BM_UserEntriesFullListing(benchmark::State& s) { searchRun(s, pageWithUserEntries(), "m1", "27041995"); }

BENCHMARK(BM_TypicalExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandsRelated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserEntriesTypicalExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserEntriesRelatedA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserEntriesContainingTextE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserEntriesFullListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongMeaningShown)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
