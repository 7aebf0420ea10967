// From a click on a rune's check box to the runeword list's view holding the rows of the
// rebuild, at capacity: 168 runewords, every rune and item type checked. Offscreen.

#include "CWinApp.h"
#include "CapacityData.h"
#include "ListCtrlView.h"
#include "QtDialogView.h"
#include "QtPresenter.h"
#include "RuneDlg.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kClickedRune = 0;

// The dialog on capacity data, on screen, with everything checked through its buttons.
class CapacityDialog {
public:
    CapacityDialog() : m_previousDir(std::filesystem::current_path()) {
        std::filesystem::current_path(CapacityData("qt-click", 40));
        AfxGetApp()->SetPresenter(&m_presenter);
        m_dlg.Create(IDD_MAIN_DIALOG);
        m_window = std::make_unique<QtDialogView>(
            m_dlg, dialogFont(*AfxFindDialogTemplate(IDD_MAIN_DIALOG)));
        m_window->showCentred();
        (void)QTest::qWaitForWindowExposed(m_window.get());
        QTest::mouseClick(m_window->controlWidget(IDC_ALL_RUNES), Qt::LeftButton);
        QTest::mouseClick(m_window->controlWidget(IDC_ALL_ITEMS), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    ~CapacityDialog() {
        m_window.reset();
        m_dlg.DestroyWindow();
        AfxGetApp()->SetPresenter(nullptr);
        std::filesystem::current_path(m_previousDir);
    }
    CapacityDialog(const CapacityDialog&) = delete;
    CapacityDialog& operator=(const CapacityDialog&) = delete;

    ListModeView& runes() const {
        return *static_cast<ListModeView*>(m_window->controlWidget(IDC_RUNE_LIST));
    }
    ReportModeView& words() const {
        return *static_cast<ReportModeView*>(m_window->controlWidget(IDC_RUNEWORD_LIST));
    }
    CListCtrl& runeList() { return *static_cast<CListCtrl*>(m_dlg.GetDlgItem(IDC_RUNE_LIST)); }

    // A real click on the check box, then whatever the event loop has to do before the
    // runeword list shows the new rows: the delayed item layout and the paint.
    void clickRune(int row) {
        QTest::mouseClick(runes().viewport(), Qt::LeftButton, {},
                          runes().checkBoxRect(row).center());
        QCoreApplication::processEvents();
    }
    [[nodiscard]] int shownRunewords() const { return words().model()->rowCount(); }

private:
    std::filesystem::path m_previousDir;
    QtPresenter m_presenter;
    CRuneDlg m_dlg;
    std::unique_ptr<QtDialogView> m_window;
};

// Checking the rune brings the list back to all 168 runewords.
void ClickToCheckAtCapacity(benchmark::State& state) {
    CapacityDialog dialog;
    if (dialog.shownRunewords() != 168) {
        state.SkipWithError("the capacity data does not list 168 runewords");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        dialog.clickRune(kClickedRune);
        state.ResumeTiming();
        dialog.clickRune(kClickedRune);
    }
    state.counters["rows"] = dialog.shownRunewords();
}
BENCHMARK(ClickToCheckAtCapacity)->Unit(benchmark::kMillisecond);

// Clearing it drops the runewords that need it.
void ClickToClearAtCapacity(benchmark::State& state) {
    CapacityDialog dialog;
    for (auto _ : state) {
        dialog.clickRune(kClickedRune);
        state.PauseTiming();
        state.counters["rows"] = dialog.shownRunewords();
        dialog.clickRune(kClickedRune);
        state.ResumeTiming();
    }
}
BENCHMARK(ClickToClearAtCapacity)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
