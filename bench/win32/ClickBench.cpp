// From a click on a rune's check box to the runeword list painted, at capacity (168 runewords,
// every rune and item type checked), on the real Win32 dialog. Prints the median and the worst
// of the clicks that check the rune (the list refills) and of those that clear it.
// Usage: tavorin-click-bench.exe [CLICKS]   (default 50 of each)

#include "CWinApp.h"
#include "CapacityData.h"
#include "NativeClick.h"
#include "RuneDlg.h"
#include "Win32DialogView.h"
#include "Win32Presenter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kClickedRune = 0;

void Report(const char* pszWhat, const std::vector<bench_native::ClickTimes>& clicks, int nRows) {
    std::vector<double> handled;
    std::vector<double> painted;
    for (const bench_native::ClickTimes& click : clicks) {
        handled.push_back(click.handled);
        painted.push_back(click.painted);
    }
    std::sort(handled.begin(), handled.end());
    std::sort(painted.begin(), painted.end());
    std::printf("%s (%d runewords listed), median of %zu: %.2f ms to handled, %.2f ms to "
                "painted (worst %.2f ms)\n",
                pszWhat, nRows, clicks.size(), handled[handled.size() / 2],
                painted[painted.size() / 2], painted.back());
}

} // namespace

int main(int argc, char* argv[]) {
    const int nClicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    std::filesystem::current_path(CapacityData("win32-click", 40));
    Win32Presenter presenter;
    AfxGetApp()->SetPresenter(&presenter);
    {
        CRuneDlg dlg;
        dlg.Create(IDD_MAIN_DIALOG);
        Win32DialogView bridge(dlg, nullptr);
        void* hDlg = bridge.Native().Handle();
        bench_native::Show(hDlg);
        dlg.GetDlgItem(IDC_ALL_RUNES)->SendMessage(BM_CLICK);
        dlg.GetDlgItem(IDC_ALL_ITEMS)->SendMessage(BM_CLICK);
        if (bench_native::RowCount(hDlg, IDC_RUNEWORD_LIST) != 168) {
            std::fprintf(stderr, "the capacity data does not list 168 runewords\n");
            return 1;
        }
        std::vector<bench_native::ClickTimes> clearing;
        std::vector<bench_native::ClickTimes> checking;
        int nRowsCleared = 0;
        for (int i = 0; i < nClicks; ++i) {
            clearing.push_back(bench_native::TimeCheckBoxClick(hDlg, IDC_RUNE_LIST, kClickedRune,
                                                               IDC_RUNEWORD_LIST));
            nRowsCleared = bench_native::RowCount(hDlg, IDC_RUNEWORD_LIST);
            checking.push_back(bench_native::TimeCheckBoxClick(hDlg, IDC_RUNE_LIST, kClickedRune,
                                                               IDC_RUNEWORD_LIST));
        }
        Report("click to check", checking, bench_native::RowCount(hDlg, IDC_RUNEWORD_LIST));
        Report("click to clear", clearing, nRowsCleared);
        dlg.DestroyWindow();
    }
    AfxGetApp()->SetPresenter(nullptr);
    return 0;
}
