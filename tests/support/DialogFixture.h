/*
 * Gives the dialog tests a small made-up data set and a base class that runs the real main dialog
 * on it without a screen. CreateDialog has to come first: it writes the texts to a temporary
 * folder, makes that folder current and creates the dialog there. The other helpers then act
 * through the list controls and button messages, and read back what the lists and the description
 * box show.
 */
#pragma once

#include "RecordingPresenter.h"
#include "RuneDlg.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// 33 runes R0..R32.
inline std::string FixtureRuneNames() {
    std::string text;
    for (int i = 0; i < 33; ++i)
        text += testing_support::Numbered("R", i) + "\r\n";
    return text;
}

inline std::string FixtureItemTypes() {
    // The leading digit is not part of the name the list shows: 3Axe appears as Axe, and ItemRow
    // finds it by that name.
    return CrLf({"Helm", "Shield", "*", "3Axe", "5Sword", "*", "2Bow", "4Crossbow"});
}

inline std::string FixtureRunewords() {
    // Besides plain records there are edge cases: lower-case weapons, spaces around a name, an
    // items line of slashes only, unknown runes and a name used twice. Tests expect exact lists in
    // this order, so adding or moving a record can change them.
    struct W {
        const char *name, *items, *runes, *description;
    } const words[] = {
        {"One", "Helm", "R0", "First line\r\nSecond line"},
        {"Twin", "Axe/Bow", "R0 R1", "Twin desc"},
        {"Triad", "Weapons", "R0 R1 R2", "Triad desc"},
        {"Quad", "Melee Weapons", "R0 R1 R2 R3", "Quad desc"},
        {"Quint", "Missile Weapons", "R0 R1 R2 R3 R4", "Quint desc"},
        {"Six", "Shield", "R0 R1 R2 R3 R4 R5", "Six desc"},
        {"Case", "weapons", "R0", "Case desc"},
        {"Spaced", " Helm/Helm ", "R0", "Spaced desc"},
        {"Empty", "//", "R0", "Empty desc"},
        {"Gap", "Helm", "R6 Nix R7", "Gap desc"},
        {"Sword5", "Sword", "R0 R1 R2 R3 R4", "Sword5 desc"},
        {"Sword6", "Sword", "R0 R1 R2 R3 R4 R5", "Sword6 desc"},
        {"Mixed", "Axe/Sword", "R0 R1 R2 R3", "Mixed desc"},
        {"Dup", "Helm", "R8", "first dup"},
        {"Dup", "Helm", "R9", "second dup"},
        {"Bad", "Helm", "Nope", "never valid"},
        {"After", "Helm", "R0", "hidden behind Bad"},
    };
    std::string text;
    // A record is its name, items, runes and description, then an empty line. The description of
    // One holds a line break, so that record takes six lines instead of five.
    for (const W& w : words)
        text += CrLf({w.name, w.items, w.runes, w.description, ""});
    return text;
}

// A main dialog created on fixture files (or the ones given) in a temporary current folder.
class DialogFixture : public ::testing::Test {
protected:
    void CreateDialog(const std::optional<std::string>& runeNames = FixtureRuneNames(),
                      const std::optional<std::string>& runewords = FixtureRunewords(),
                      const std::optional<std::string>& itemTypes = FixtureItemTypes()) {
        dir.WriteDataFiles(runeNames, runewords, itemTypes);
        CreateDialogIn(dir.path());
    }

    void CreateDialogIn(const std::filesystem::path& folder) {
        // The dialog looks for its files in the current folder, so the switch must come before
        // Create.
        cwd.emplace(folder);
        ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
    }

    CListCtrl& List(int nID) { return *static_cast<CListCtrl*>(dlg.GetDlgItem(nID)); }
    CListCtrl& Runes() { return List(IDC_RUNE_LIST); }
    CListCtrl& Items() { return List(IDC_ITEM_LIST); }
    CListCtrl& Words() { return List(IDC_RUNEWORD_LIST); }
    std::string Description() {
        return std::string(dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().str());
    }

    int ItemRow(const std::string& text) {
        for (int row = 0; row < Items().GetItemCount(); ++row) {
            if (Items().GetItemText(row, 0) == text.c_str())
                return row;
        }
        ADD_FAILURE() << "no item row " << text;
        return -1;
    }
    void CheckRunes(const std::vector<int>& rows) {
        for (int row : rows)
            Runes().SetCheck(row);
    }
    void CheckItems(const std::vector<std::string>& names) {
        for (const auto& name : names)
            Items().SetCheck(ItemRow(name));
    }
    void Press(int nID) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    void SelectWord(int row) {
        Words().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int row = 0; row < Words().GetItemCount(); ++row)
            names.emplace_back(Words().GetItemText(row, 0).str());
        return names;
    }
    std::vector<int> CheckedRows(CListCtrl& list) {
        std::vector<int> rows;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.GetCheck(row) == 1)
                rows.push_back(row);
        }
        return rows;
    }
    // Counts the rebuilds from now on: each one ends by emptying the description box.
    int& CountRebuilds() {
        rebuilds = 0;
        // The caller keeps the reference and sees the count grow. Any empty text set into the box
        // counts; the text of a selected runeword does not.
        dlg.GetDlgItem(IDC_DESCRIPTION)->SetMessageSpy([this](const CMessage& msg) {
            if (msg.message == WM_SETTEXT &&
                reinterpret_cast<const CString*>(msg.lParam)->IsEmpty())
                ++rebuilds;
        });
        return rebuilds;
    }

    // The order matters: members are destroyed in reverse, so the dialog goes before the presenter
    // it reports to, and the previous current folder is restored before the temporary one is
    // deleted.
    TempDir dir;
    std::optional<CurrentDirScope> cwd;
    RecordingPresenter presenter;
    CRuneDlg dlg;
    int rebuilds = 0;
};

// Both ends are included: Range(0, 32) gives 33 rows. A first above last gives none.
inline std::vector<int> Range(int first, int last) {
    std::vector<int> rows;
    for (int i = first; i <= last; ++i)
        rows.push_back(i);
    return rows;
}

} // namespace testing_support
