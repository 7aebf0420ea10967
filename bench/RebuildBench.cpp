// One rebuild of the runeword list at capacity, headless: 168 valid runewords, all 33 runes
// checked, with every item type checked or none (then every token scans every row).

#include "RuneDlg.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path CapacityFolder() {
    static const std::filesystem::path dir = [] {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tavorin-rebuild-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream names(folder / "runenames.txt", std::ios::binary);
        for (int i = 0; i < 33; ++i)
            names << "R" << i << "\r\n";
        std::ofstream items(folder / "itemtypes.txt", std::ios::binary);
        for (int i = 0; i < 6; ++i)
            items << "Guard " << i << "\r\n";
        items << "*\r\n";
        for (int i = 0; i < 7; ++i)
            items << (i % 5 + 2) << "Blade " << i << "\r\n";
        items << "*\r\n";
        for (int i = 0; i < 5; ++i)
            items << (i % 5 + 2) << "Bow " << i << "\r\n";
        std::ofstream words(folder / "runewords.txt", std::ios::binary);
        const char* allowed[] = {"Guard 1/Weapons", "Melee Weapons/Guard 3", "Missile Weapons",
                                 "Blade 2/Bow 4/Guard 0", "Weapons"};
        for (int k = 0; k < 168; ++k) {
            words << "Word " << k << "\r\n" << allowed[k % 5] << "\r\n";
            for (int r = 0; r <= k % 6; ++r)
                words << (r ? " " : "") << "R" << (k * 7 + r * 5) % 33;
            words << "\r\nA description line\r\nand another\r\n\r\n";
        }
        return folder;
    }();
    return dir;
}

void Rebuild(benchmark::State& state, bool bAllItems) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(CapacityFolder());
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

void BM_RebuildAllItemsChecked(benchmark::State& state) { Rebuild(state, true); }
void BM_RebuildNoItemChecked(benchmark::State& state) { Rebuild(state, false); }

BENCHMARK(BM_RebuildAllItemsChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildNoItemChecked)->Unit(benchmark::kMicrosecond);

} // namespace
