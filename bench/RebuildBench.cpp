// One rebuild of the runeword list at capacity, headless: 168 valid runewords, all 33 runes
// checked, with every item type checked or none (then every token scans every row).

#include "CapacityData.h"
#include "RuneDlg.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void Rebuild(benchmark::State& state, bool bAllItems) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(CapacityData("rebuild", 20));
    CRuneDlg dlg;
    dlg.Create(IDD_MAIN_DIALOG);
    std::filesystem::current_path(previous);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_RUNES, BN_CLICKED), 0);
    if (bAllItems)
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_ITEMS, BN_CLICKED), 0);
    const auto& words = *static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    for (auto _ : state) {
        dlg.RefreshRunewords();
        benchmark::DoNotOptimize(words.GetItemCount());
    }
    state.counters["rows"] = words.GetItemCount();
}

void BM_RebuildAllItemsChecked(benchmark::State& state) {
    Rebuild(state, true);
}
void BM_RebuildNoItemChecked(benchmark::State& state) {
    Rebuild(state, false);
}

BENCHMARK(BM_RebuildAllItemsChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildNoItemChecked)->Unit(benchmark::kMicrosecond);

} // namespace
