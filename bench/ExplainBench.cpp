// The explain rules over documentation: finding a plain text's
// abbreviations and its definitions (target: 100 MB/s per core), and a
// 1 MB text's whole glossary over the built-in dictionary, ranking included
// (target: under 20 ms). The text is the evaluation set's passages of
// Debian's documentation, repeated to the size wanted.

#include "common/EvaluationPassages.h"
#include "explain/Definitions.h"
#include "explain/ShortFormScan.h"
#include "explain/TextExplanation.h"
#include "meanings/DictionaryMeanings.h"
#include "store/AcronymTables.h"
#include "store/Dictionary.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string documentation(std::size_t bytes) {
    std::string text = termora::bench::evaluationPassages(TERMORA_EXPLAIN_PASSAGES, bytes);
    text.resize(bytes);
    return text;
}

void FindShortFormsAndDefinitions(benchmark::State& state) {
    const std::string text = documentation(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const auto occurrences = termora::explain::findShortForms(text);
        benchmark::DoNotOptimize(termora::explain::findDefinitions(text, occurrences));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(FindShortFormsAndDefinitions)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void GlossaryOverTheDictionary(benchmark::State& state) {
    const std::string text = documentation(static_cast<std::size_t>(state.range(0)));
    const termora::DictionaryMeanings meanings(
        std::make_shared<const termora::Dictionary>(termora::data::kAcronymEntries));
    for (auto _ : state) benchmark::DoNotOptimize(termora::explain::explainText(text, meanings));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(GlossaryOverTheDictionary)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
