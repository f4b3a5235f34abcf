// "Did you mean" for a term that finds nothing: the suggestions over the
// built-in dictionary, alone and with 100 000 generated entries of the
// user's, for terms of every reach (one edit up to 4 characters, two
// beyond), and what the index of each set costs to build and to hold.

#include "common/GeneratedOwnEntries.h"
#include "search/NearKeys.h"
#include "search/Suggestions.h"
#include "store/AcronymTables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace termora;

const NearKeyIndex& builtInIndex() {
    static const NearKeyIndex index(data::kAcronymEntries);
    return index;
}

const NearKeyIndex& ownIndex() {
    static const NearKeyIndex index(bench::generatedOwnEntries().entries());
    return index;
}

// Misses: a typo of a common key, a short term, two neighbours swapped in a
// longer one, a term of two characters, a dotted one and two that nothing
// lies near.
const char* const kTerms[] = {"ASAPP", "ATMZ", "PCMICA", "XQ", "A.S.A.P.P", "QQQQZZZZ", "PROTOCOLX"};

void BM_Suggestions(benchmark::State& state) {
    const bool withUser = state.range(1) != 0;
    const OwnEntries* own = withUser ? &bench::generatedOwnEntries() : nullptr;
    const NearKeyIndex* userIndex = withUser ? &ownIndex() : nullptr;
    const NearKeyIndex& builtIn = builtInIndex();
    const char* term = kTerms[state.range(0)];
    std::size_t shown = 0;
    for (auto _ : state) shown = suggestKeys(term, builtIn, own, userIndex).size();
    state.SetLabel(std::string(term) + (withUser ? ", 100 000 user entries" : ""));
    state.counters["suggestions"] = static_cast<double>(shown);
}

void BM_IndexBuilt(benchmark::State& state) {
    const PackedEntries& entries = state.range(0) != 0 ? bench::generatedOwnEntries().entries() : data::kAcronymEntries;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const NearKeyIndex index(entries);
        bytes = index.bytes();
    }
    state.SetLabel(state.range(0) != 0 ? "100 000 user entries" : "built-in");
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_Suggestions)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexBuilt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
