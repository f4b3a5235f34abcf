// What the desktop's search costs the search provider per call, the D-Bus
// round trip aside (bench/search_provider_round_trip.py measures that):
// the results for typical and worst-case words over the built-in
// dictionary, alone and with 100 000 generated entries of the user's, a
// result's key looked up again, and a request far too long.

#include "common/GeneratedOwnEntries.h"
#include "desktopsearch/DesktopRequests.h"
#include "desktopsearch/QuickLookup.h"
#include "store/AcronymTables.h"
#include "store/Dictionary.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>

namespace {

using namespace termora;

const Dictionary& builtInAlone() {
    static const Dictionary dictionary(data::kAcronymEntries);
    return dictionary;
}

const Dictionary& entries(bool withUser) { return withUser ? bench::generatedDictionary() : builtInAlone(); }

// Words typed: a typical key, the worst case for Related (every key holds
// "e" or "a"), a longer word, one that finds nothing near or far, a plural
// found as its singular and a typo answered with suggestions.
const char* const kTyped[] = {"ram", "a", "e", "network", "qqqq", "ATMs", "ASAPP"};

void BM_QuickResults(benchmark::State& state) {
    // The provider holds the dictionary it searches; the benchmark's live
    // for the whole run.
    const std::shared_ptr<const Dictionary> searched(&entries(state.range(1) != 0), [](const Dictionary*) {});
    const char* typed = kTyped[state.range(0)];
    // The indexes are made at the first miss, as in the provider, and kept.
    DictionarySuggestions suggestions;
    desktopsearch::quickResults(searched, suggestions, "qqqq");
    std::size_t results = 0;
    for (auto _ : state) results = desktopsearch::quickResults(searched, suggestions, typed).results.size();
    state.SetLabel(std::string(typed) + (state.range(1) != 0 ? ", 100 000 user entries" : ""));
    state.counters["results"] = static_cast<double>(results);
}

void BM_ResultForKey(benchmark::State& state) {
    const Dictionary& searched = entries(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(desktopsearch::resultForKey(searched, "RAM"));
}

// GNOME Shell's words of a request that no person types: refused before
// they are converted or searched.
void BM_TenThousandWords(benchmark::State& state) {
    const QStringList words(10000, QStringLiteral("ram"));
    for (auto _ : state) benchmark::DoNotOptimize(typedText(words));
}

BENCHMARK(BM_QuickResults)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultForKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenThousandWords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
