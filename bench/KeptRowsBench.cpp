// The page's comparison of a list filled again with what it shows, at growing sizes: every
// other row gone and as many new, the worst for a search of the old rows from each new one.
// The rows are three columns, as the runeword list's, each text made apart, so that every
// comparison reads the bytes.
// The fitted complexity is printed beside the times; it should read N.

#include "KeptRows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void AddRow(RowTexts& rows, int nName) {
    rows.texts.emplace_back("Word " + std::to_string(nName));
    rows.texts.emplace_back("R1 R2 R3 R4 R5 R6");
    rows.texts.emplace_back("Helm, Shield, Body Armor");
}

void BM_KeptRows(benchmark::State& state) {
    const auto nRows = static_cast<int>(state.range(0));
    RowTexts before{3, {}, {}};
    RowTexts after{3, {}, {}};
    for (int i = 0; i < nRows; ++i) {
        AddRow(before, i);
        AddRow(after, i % 2 == 0 ? i : nRows + i);
    }
    // The rows shown before carry their hashes from the refill that drew them; the new ones do
    // not, as on the page.
    (void)KeptRows(RowTexts{}, before);
    for (auto _ : state) {
        after.hashes.clear();
        benchmark::DoNotOptimize(KeptRows(before, after));
    }
    state.SetComplexityN(nRows);
}

BENCHMARK(BM_KeptRows)
    ->RangeMultiplier(4)
    ->Range(256, 65536)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace
