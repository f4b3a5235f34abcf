// The user's own entries at a size far beyond a hand-kept list: generated
// lines in a file of dictionaries/ (100 000 by default, or as many as the
// first argument names: user_entries_bench 1000000), read, merged and packed
// as the window does at start without its cache (cold: the cache is made),
// and read back from the cache (warm): whole, as the window and the search
// provider read it, or as far as one search needs, as termora-lookup reads
// it. Search runs with them: window_bench.

#include "common/GeneratedUserEntries.h"
#include "platform/UserDataFolder.h"
#include "search/DictionarySearch.h"
#include "store/AcronymStore.h"
#include "store/OwnEntries.h"
#include "store/UserEntriesCache.h"
#include "store/UserFiles.h"
#include "views/DictionarySource.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using termora::AcronymStore;
namespace usercache = termora::usercache;

int g_lines = 100000;

const std::string& userFolder() {
    static const std::string folder = termora::bench::writeGeneratedUserEntries(g_lines);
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
    std::size_t entries = 0;
    for (auto _ : state) entries = termora::userfiles::load(userFolder()).entries.size();
    state.counters["entries"] = static_cast<double>(entries);
}

void BM_MergeAndPack(benchmark::State& state) {
    const termora::UserEntries user = termora::userfiles::load(userFolder());
    int keys = 0;
    for (auto _ : state) keys = termora::OwnEntries(AcronymStore::builtIn().entries(), user.entries).addedKeys();
    state.counters["added keys"] = keys;
}

// The user's set through the cache: cold makes the cache each time (files
// read, merged, packed, the cache written), warm reads the one made before,
// whole, or as termora-lookup does for one Exact search of "ram": the
// header, then what the search reads.
void loadThroughCache(benchmark::State& state, bool cold, usercache::Reading reading) {
    const std::string& folder = userFolder();
    const termora::PackedEntries& builtIn = AcronymStore::builtIn().entries();
    usercache::CacheUse use = usercache::CacheUse::None;
    for (auto _ : state) {
        if (cold) removeCacheUntimed(state);
        const auto loaded = usercache::load(builtIn, folder, cacheFolder(), reading);
        use = loaded.cache;
        if (reading == usercache::Reading::AsSearched) {
            benchmark::DoNotOptimize(
                termora::findInKeyOrder(builtIn, loaded.own.get(), "ram", termora::SearchMethod::Exact, false));
        }
        benchmark::DoNotOptimize(loaded.own.get());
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
        const termora::DictionarySource source(AcronymStore::builtIn(), folder, cacheFolder());
        benchmark::DoNotOptimize(source.current().get());
    }
}
void BM_LoadAtStartCold(benchmark::State& state) { loadAtStart(state, true); }
void BM_LoadAtStartWarm(benchmark::State& state) { loadAtStart(state, false); }

BENCHMARK(BM_ReadAndParseFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeAndPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWarmAsSearchedAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStartCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStartWarm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1) g_lines = std::atoi(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
