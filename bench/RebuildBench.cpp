// One rebuild of the runeword list at capacity, headless: 168 valid runewords, all 33 runes
// checked, with every item type checked or none.

#include "BareFilter.h"
#include "CapacityData.h"
#include "RuneDlg.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

void Rebuild(benchmark::State& state, bool bAllItems) {
    const auto previous = std::filesystem::current_path();
    // The current folder is the data folder only while the dialog is created; it is put back
    // before anything is timed.
    std::filesystem::current_path(CapacityData("rebuild", 20));
    CRuneDlg dlg;
    dlg.Create(IDD_MAIN_DIALOG);
    std::filesystem::current_path(previous);
    // Sends the notification a click on the button would send, so the checks are set by the
    // dialog's own handler.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_RUNES, BN_CLICKED), 0);
    if (bAllItems)
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_ITEMS, BN_CLICKED), 0);
    const auto& words = *static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    for (auto _ : state) {
        // Called directly, so the time holds the rebuild without the message that would normally
        // lead to it.
        dlg.RefreshRunewords();
        benchmark::DoNotOptimize(words.GetItemCount());
    }
    state.counters["rows"] = words.GetItemCount();
}

// The floor: the same rows out, from masks worked out once, over plain arrays.
void BareFilter(benchmark::State& state, bool bAllItems) {
    // The same tag and length as in Rebuild, so both sides work on the same files. Loading stays
    // outside the timed loop.
    const bare::Data data = bare::Load(CapacityData("rebuild", 20).string());
    const std::vector<std::uint8_t> runes(kRuneCapacity, 1);
    const std::vector<std::uint8_t> items(kItemTypeCapacity, bAllItems ? 1 : 0);
    // Kept across iterations: Filter clears it but its storage is reused, so later rounds need not
    // grow it again.
    std::vector<bare::Row> rows;
    for (auto _ : state) {
        bare::Filter(data, runes, items, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    // Reported under the same counter name as in Rebuild, so that the two row counts can be
    // compared.
    state.counters["rows"] = static_cast<double>(rows.size());
}

void BM_RebuildAllItemsChecked(benchmark::State& state) {
    Rebuild(state, true);
}
void BM_RebuildNoItemChecked(benchmark::State& state) {
    Rebuild(state, false);
}
void BM_BareFilterAllItemsChecked(benchmark::State& state) {
    BareFilter(state, true);
}
void BM_BareFilterNoItemChecked(benchmark::State& state) {
    BareFilter(state, false);
}

// Each rebuild is registered beside its floor; RatioMain.cpp pairs the four by these names.
BENCHMARK(BM_RebuildAllItemsChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFilterAllItemsChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildNoItemChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFilterNoItemChecked)->Unit(benchmark::kMicrosecond);

} // namespace
