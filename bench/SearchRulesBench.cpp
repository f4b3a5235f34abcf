// Each match rule over the whole compiled-in dictionary in its worst cases:
// the most hits (Related "a", Containing Text "e", the full listing) and a
// scan of every text that finds little or nothing; wildcards with a run of
// letters to scan for, with none (every key tried) and first in Exact
// (every table visited).

#include "common/AcronymStore.h"
#include "search/DictionarySearch.h"
#include "search/EntrySearch.h"

#include <benchmark/benchmark.h>

namespace {

using termora::AcronymStore;
using termora::SearchMethod;

void runMethod(benchmark::State& state, const char* text, SearchMethod method, bool same) {
    const termora::PackedEntries& entries = AcronymStore::builtIn().entries();
    std::size_t hits = 0;
    for (auto _ : state) {
        auto result = termora::findRecords(entries, text, method, same);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}

void BM_RelatedA(benchmark::State& s) { runMethod(s, "a", SearchMethod::Related, true); }
void BM_RelatedRare(benchmark::State& s) { runMethod(s, "zq", SearchMethod::Related, true); }
void BM_ContainingTextE(benchmark::State& s) { runMethod(s, "e", SearchMethod::ContainingText, true); }
void BM_ContainingTextMemory(benchmark::State& s) { runMethod(s, "memory", SearchMethod::ContainingText, true); }
void BM_ContainingTextNowhere(benchmark::State& s) { runMethod(s, "qqqqzzzz", SearchMethod::ContainingText, true); }
void BM_Anagram12SameLength(benchmark::State& s) { runMethod(s, "computerdata", SearchMethod::Anagram, true); }
void BM_Anagram12AnyLength(benchmark::State& s) { runMethod(s, "computerdata", SearchMethod::Anagram, false); }
void BM_ExactTypical(benchmark::State& s) { runMethod(s, "ram", SearchMethod::Exact, true); }
void BM_ExactWildcard(benchmark::State& s) { runMethod(s, "r?m*", SearchMethod::Exact, true); }
void BM_ExactWildcardFirst(benchmark::State& s) { runMethod(s, "*ram", SearchMethod::Exact, true); }
void BM_RelatedWildcardCommon(benchmark::State& s) { runMethod(s, "a*e", SearchMethod::Related, true); }
void BM_RelatedWildcardsOnly(benchmark::State& s) { runMethod(s, "?", SearchMethod::Related, true); }
void BM_FullListing(benchmark::State& s) { runMethod(s, termora::kFullListingCode.data(), SearchMethod::Exact, true); }

// The full listing as the window and termora-lookup get it: in key order.
void BM_FullListingSorted(benchmark::State& state) {
    const termora::Dictionary builtInAlone(AcronymStore::builtIn().entries());
    for (auto _ : state) {
        auto result = termora::findInKeyOrder(builtInAlone, termora::kFullListingCode, SearchMethod::Exact, true);
        benchmark::DoNotOptimize(result.data());
    }
}

// Packing the whole dictionary at run time, as for entries read from a file.
void BM_PackedAtRunTime(benchmark::State& state) {
    const AcronymStore& builtIn = AcronymStore::builtIn();
    AcronymStore::Tables tables{};
    for (int b = 0; b < termora::kLetterBucketCount; ++b) tables[static_cast<std::size_t>(b)] = builtIn.table(b);
    for (auto _ : state) {
        AcronymStore store(tables);
        benchmark::DoNotOptimize(&store);
    }
}

BENCHMARK(BM_RelatedA)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelatedRare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainingTextE)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainingTextMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainingTextNowhere)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Anagram12SameLength)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Anagram12AnyLength)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactWildcard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactWildcardFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelatedWildcardCommon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelatedWildcardsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullListingSorted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackedAtRunTime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
