// The page's comparison of a list filled again with what it shows, at growing sizes: every
// other row gone and as many new, the worst for a search of the old rows from each new one.
// The fitted complexity is printed beside the times; it should read N.

#include "KeptRows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_KeptRows(benchmark::State& state) {
    const auto nRows = static_cast<int>(state.range(0));
    std::vector<DrawnRow> before;
    std::vector<DrawnRow> after;
    for (int i = 0; i < nRows; ++i) {
        before.push_back({"Word " + std::to_string(i) + "\x1fR1 R2\x1fHelm"});
        after.push_back(
            {"Word " + std::to_string(i % 2 == 0 ? i : nRows + i) + "\x1fR1 R2\x1fHelm"});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(KeptRows(before, after));
    state.SetComplexityN(nRows);
}

BENCHMARK(BM_KeptRows)
    ->RangeMultiplier(4)
    ->Range(256, 65536)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace
