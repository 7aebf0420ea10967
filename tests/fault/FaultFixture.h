#pragma once

#include "DataFixture.h"
#include "DialogFixture.h"
#include "MessageBox.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline std::string SampleBytes(const char* pszName) {
    std::ifstream in(SampleDir() / pszName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline constexpr std::array kShortcutButtons{
    IDC_ALL_RUNES,      IDC_NO_RUNES,        IDC_COMMON,     IDC_SEMI_RARE,
    IDC_EXTREMELY_RARE, IDC_ALL_ITEMS,       IDC_NO_ITEMS,   IDC_ALL_WEAPONS,
    IDC_MELEE_WEAPONS,  IDC_MISSILE_WEAPONS, IDC_ALL_DEFENCE};

// What a user can still do with the dialog: every shortcut, a click on each check box and on
// each runeword row that exists.
inline void UseEveryControl(CDialog& dlg) {
    for (int id : kShortcutButtons)
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    for (int id : {IDC_RUNE_LIST, IDC_ITEM_LIST}) {
        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(id));
        for (int row = 0; row < list->GetItemCount(); ++row)
            list->SetCheck(row, list->GetCheck(row) != 1);
    }
    auto* words = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    for (int row = 0; row < words->GetItemCount(); ++row)
        words->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// After a set-up cut short by a fault: every control is still safe and costs no further report,
// rebuilding is back on, nothing is listed, and "Exit" ends the dialog.
inline void ExpectSafeAfterFailedSetUp(CDialog& dlg, const RecordingPresenter& presenter) {
    UseEveryControl(dlg);
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_TRUE(static_cast<CRuneDlg&>(dlg).IsRefreshEnabled());
    EXPECT_EQ(static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST))->GetItemCount(), 0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(dlg.IsEnded());
}

// Runs the whole program through its entry point; the user uses every control and then
// presses "Exit". Returns the program's exit code.
inline int RunProgram(RecordingPresenter& presenter) {
    presenter.script = [](CDialog& dlg) {
        UseEveryControl(dlg);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
    char name[] = "tavorin";
    char* argv[] = {name, nullptr};
    return AfxWinMain(1, argv);
}

inline const char* const kDataFiles[] = {kRuneNamesFile, kRunewordsFile, kItemTypesFile};

} // namespace testing_support
