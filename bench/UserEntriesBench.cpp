// The user's own entries at a size far beyond a hand-kept list: generated
// lines in a file of dictionaries/ (100 000 by default, or as many as the
// first argument names: user_entries_bench 1000000), read, merged and packed
// as the window does at start without its cache (cold: the cache is made),
// and read back from the cache (warm): whole, as the window and the search
// provider read it, or as far as one search needs, as termora-lookup reads
// it; and the watch the window sets on the files. With "files"
// (user_entries_bench 100000 files) each line is a file of its own, as in a
// synced folder of many small glossaries. Search runs with them: window_bench.

#include "common/GeneratedUserEntries.h"
#include "platform/UserDataFolder.h"
#include "search/DictionarySearch.h"
#include "store/AcronymTables.h"
#include "store/Dictionary.h"
#include "store/DictionarySource.h"
#include "store/OwnEntries.h"
#include "store/UserEntriesCache.h"
#include "store/UserFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace usercache = termora::usercache;

int g_lines = 100000;
bool g_oneFilePerLine = false;

const std::string& userFolder() {
    static const std::string folder = g_oneFilePerLine ? termora::bench::writeGeneratedUserFiles(g_lines)
                                                       : termora::bench::writeGeneratedUserEntries(g_lines);
    return folder;
}

std::string cacheFolder() { return termora::paths::userCacheFolder(); }

// Removes the cache outside the timed work, so that the next load makes it.
void removeCacheUntimed(benchmark::State& state) {
    state.PauseTiming();
    std::filesystem::remove(cacheFolder() + std::string(usercache::kFileName));
    state.ResumeTiming();
}

void BM_ReadAndParseFiles(benchmark::State& state) {
    const std::string& folder = userFolder();  // written before the timing
    std::size_t entries = 0;
    for (auto _ : state) entries = termora::userfiles::load(folder).entries.size();
    state.counters["entries"] = static_cast<double>(entries);
}

void BM_MergeAndPack(benchmark::State& state) {
    const termora::UserEntries user = termora::userfiles::load(userFolder());
    int keys = 0;
    // With each meaning's file and domain, as a load makes the set.
    for (auto _ : state) keys = termora::OwnEntries(termora::data::kAcronymEntries, user, userFolder()).addedKeys();
    state.counters["added keys"] = keys;
}

// The user's set through the cache: cold makes the cache each time (files
// read, merged, packed, the cache written), warm reads the one made before,
// whole, or as termora-lookup does for one Exact search of "ram": the
// header, then what the search reads.
void loadThroughCache(benchmark::State& state, bool cold, usercache::Reading reading) {
    const std::string& folder = userFolder();
    const termora::PackedEntries& builtIn = termora::data::kAcronymEntries;
    usercache::CacheUse use = usercache::CacheUse::None;
    for (auto _ : state) {
        if (cold) removeCacheUntimed(state);
        auto loaded = usercache::load(builtIn, folder, cacheFolder(), reading);
        use = loaded.cache;
        benchmark::DoNotOptimize(loaded.own.get());
        if (reading == usercache::Reading::AsSearched) {
            const termora::Dictionary dictionary(builtIn, std::move(loaded.own));
            benchmark::DoNotOptimize(termora::findInKeyOrder(dictionary, "ram", termora::SearchMethod::Exact, false));
        }
    }
    if (use != (cold ? usercache::CacheUse::Written : usercache::CacheUse::Read)) state.SkipWithError("cache not used");
}
void BM_LoadCold(benchmark::State& state) { loadThroughCache(state, true, usercache::Reading::Whole); }
void BM_LoadWarm(benchmark::State& state) { loadThroughCache(state, false, usercache::Reading::Whole); }
void BM_LoadWarmAsSearchedAndLookUp(benchmark::State& state) {
    loadThroughCache(state, false, usercache::Reading::AsSearched);
}

// All of it as a window gets it at start: the set and the key indexes.
void loadAtStart(benchmark::State& state, bool cold) {
    const std::string& folder = userFolder();
    for (auto _ : state) {
        if (cold) removeCacheUntimed(state);
        const termora::DictionarySource source(
            termora::DictionaryReader(termora::data::kAcronymEntries, folder, cacheFolder()));
        benchmark::DoNotOptimize(source.current().get());
    }
}
void BM_LoadAtStartCold(benchmark::State& state) { loadAtStart(state, true); }
void BM_LoadAtStartWarm(benchmark::State& state) { loadAtStart(state, false); }

// The watch a window sets on the files once it is shown.
void BM_WatchFiles(benchmark::State& state) {
    const std::string& folder = userFolder();
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<termora::DictionarySource>(
            termora::DictionaryReader(termora::data::kAcronymEntries, folder, cacheFolder()));
        state.ResumeTiming();
        source->watchUserFiles();
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ReadAndParseFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeAndPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWarmAsSearchedAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStartCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStartWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatchFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The watch needs Qt's event dispatcher.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 1) g_lines = std::atoi(argv[1]);
    g_oneFilePerLine = argc > 2 && std::strcmp(argv[2], "files") == 0;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
