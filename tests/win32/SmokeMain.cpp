// The on-screen smoke test of the real tavorin.exe: starts it on the sample data, clicks check
// boxes and buttons with the messages a mouse sends, reads back what the real controls show
// and compares it with the same dialog run headless on the same files. Then an empty folder:
// three error boxes, one after another, before the dialog. Prints "N passed, N failed".
// Usage: tavorin-smoke.exe TAVORIN.EXE SAMPLE_FOLDER EMPTY_FOLDER

#include "ArgumentText.h"
#include "CheckTally.h"
#include "ProgramCaption.h"
#include "RemoteProgram.h"
#include "SmokeOracle.h"
#include "resource.h"

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using remote::kCheckedImage;
using remote::RemoteBuffer;
using remote::RunningProgram;
using remote::Send;
using remote::WaitFor;

// One tally shared by both runs; main returns what its End gives.
CheckTally Check(CheckTally::Shown::Every);

// For console output only: each UTF-16 unit outside ASCII becomes one '?', so a surrogate pair
// prints two.
std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t ch : text)
        out += ch < 0x80 ? static_cast<char>(ch) : '?';
    return out;
}

// A list view in the running program. The system does not carry list-view structures across
// processes, so Text and RowPoint place theirs in m_buffer, which lies in the program's memory,
// and read the answer back from there. They share that one buffer, and each call overwrites what
// the last one left.
class RemoteList {
public:
    // The 4096 bytes leave room to spare: Text reaches furthest, to 512 + 256 * 2 = 1024.
    RemoteList(HANDLE hProcess, HWND hList) : m_hList(hList), m_buffer(hProcess, 4096) {}

    [[nodiscard]] int Count() const { return static_cast<int>(Send(m_hList, LVM_GETITEMCOUNT)); }

    // Writes the request at offset 0 and has the list put the text at offset 512, clear of the
    // structure.
    [[nodiscard]] std::u16string Text(int nRow, int nColumn) const {
        constexpr size_t kTextOffset = 512;
        constexpr int kTextChars = 256;
        LVITEMW item{};
        item.iSubItem = nColumn;
        item.cchTextMax = kTextChars;
        // This address means something only in the program's process and must not be followed
        // here.
        item.pszText = reinterpret_cast<wchar_t*>(m_buffer.At(kTextOffset));
        m_buffer.Write(0, &item, sizeof(item));
        // The message returns the number of characters copied, without the terminator. An empty
        // cell gives 0, as does a message that timed out, and both end as an empty string.
        const auto n =
            static_cast<size_t>(Send(m_hList, LVM_GETITEMTEXTW, static_cast<WPARAM>(nRow),
                                     reinterpret_cast<LPARAM>(m_buffer.Address())));
        std::u16string text(n, u'\0');
        m_buffer.Read(kTextOffset, text.data(), n * sizeof(char16_t));
        return text;
    }

    [[nodiscard]] bool IsChecked(int nRow) const {
        // The mask leaves only the state image bits, so the whole value can be compared with 2 <<
        // 12.
        const auto state = static_cast<UINT>(
            Send(m_hList, LVM_GETITEMSTATE, static_cast<WPARAM>(nRow), LVIS_STATEIMAGEMASK));
        return state == kCheckedImage;
    }

    [[nodiscard]] bool IsSelected(int nRow) const {
        return (Send(m_hList, LVM_GETITEMSTATE, static_cast<WPARAM>(nRow), LVIS_SELECTED) &
                LVIS_SELECTED) != 0;
    }

    // Where a row's check box, or the start of its text, is, in the list's client area.
    [[nodiscard]] POINT RowPoint(int nRow, bool bCheckBox) const {
        RECT bounds{};
        // The message reads left as the part of the row that is wanted, then overwrites the whole
        // structure with that part's rectangle. It must therefore be written before the send and
        // read back after it.
        bounds.left = bCheckBox ? LVIR_BOUNDS : LVIR_LABEL;
        m_buffer.Write(0, &bounds, sizeof(bounds));
        Send(m_hList, LVM_GETITEMRECT, static_cast<WPARAM>(nRow),
             reinterpret_cast<LPARAM>(m_buffer.Address()));
        m_buffer.Read(0, &bounds, sizeof(bounds));
        // Half the row's height: a top of 40 and a bottom of 57 give y 48.
        const LONG y = (bounds.top + bounds.bottom) / 2;
        return bCheckBox ? POINT{bounds.left + 8, y} : POINT{bounds.left + 6, y};
    }

    // The messages a left click sends, one after the other as the mouse would.
    void Click(POINT point) const {
        // Unlike a rectangle, a point fits in the message parameter itself, so no remote memory is
        // needed.
        const LPARAM lParam = MAKELPARAM(point.x, point.y);
        Send(m_hList, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        Send(m_hList, WM_LBUTTONUP, 0, lParam);
    }

    [[nodiscard]] std::vector<std::u16string> Column(int nColumn) const {
        std::vector<std::u16string> texts;
        // The count is asked again before each row, so the loop follows the list's current length.
        for (int nRow = 0; nRow < Count(); ++nRow)
            texts.push_back(Text(nRow, nColumn));
        return texts;
    }

private:
    HWND m_hList;
    RemoteBuffer m_buffer;
};

// Built in the same shape as RemoteList::Column, so that one == compares the number of rows, their
// order and their texts.
std::vector<std::u16string> OracleColumn(const SmokeOracle& oracle, int nListID, int nColumn) {
    std::vector<std::u16string> texts;
    for (int nRow = 0; nRow < oracle.RowCount(nListID); ++nRow)
        texts.push_back(oracle.RowText(nListID, nRow, nColumn));
    return texts;
}

std::u16string WindowText(HWND hWnd) {
    wchar_t text[4096] = {};
    // The system itself copies WM_GETTEXT's text between processes, so a local buffer will do
    // here. GetWindowTextW would not fetch the text of a control in another process.
    Send(hWnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
    return reinterpret_cast<const char16_t*>(text);
}

// Takes the first row whose first column matches exactly, case included, or gives -1.
int RowNamed(const RemoteList& list, const std::u16string& name) {
    for (int nRow = 0; nRow < list.Count(); ++nRow) {
        if (list.Text(nRow, 0) == name)
            return nRow;
    }
    return -1;
}

void CompareRunewords(const RemoteList& shown, const SmokeOracle& oracle, const std::string& when) {
    // The rebuild runs inside the click's handler, so the list is complete when it returns.
    const std::vector<std::u16string> want = OracleColumn(oracle, IDC_RUNEWORD_LIST, 0);
    const std::vector<std::u16string> got = shown.Column(0);
    Check(got == want, when + ": " + std::to_string(got.size()) + " runewords listed, " +
                           std::to_string(want.size()) + " expected");
    // Row 0 is read only when both sides have one. With differing counts the check above has
    // already failed, and comparing first rows would add nothing.
    if (!want.empty() && got.size() == want.size())
        Check(shown.Text(0, 1) == oracle.RowText(IDC_RUNEWORD_LIST, 0, 1) &&
                  shown.Text(0, 2) == oracle.RowText(IDC_RUNEWORD_LIST, 0, 2),
              when + ": the first runeword's rune order and items");
}

// Makes each change twice, once in the program and once in the oracle, and compares the runeword
// lists after each pair. The two must stay in step: a step made on one side only would make the
// later comparisons fail. The folder comes in two forms, wide for the program and as bytes for the
// oracle.
void SampleFolderRun(const std::wstring& exe, const std::wstring& folder,
                     const std::string& folderBytes) {
    SmokeOracle oracle(folderBytes);
    RunningProgram program(exe, folder);
    Check(program.IsStarted(), "tavorin.exe starts");
    if (!program.IsStarted())
        return;
    HWND hDlg = nullptr;
    Check(WaitFor([&] { return (hDlg = program.FindTopWindow(kCaption.c_str())) != nullptr; }),
          "the window titled by the caption appears");
    // The lambda above sets hDlg on each try, so it is still null if the window never appeared,
    // and no control could be found.
    if (!hDlg)
        return;
    RemoteList runes(program.Process(), GetDlgItem(hDlg, IDC_RUNE_LIST));
    RemoteList items(program.Process(), GetDlgItem(hDlg, IDC_ITEM_LIST));
    RemoteList words(program.Process(), GetDlgItem(hDlg, IDC_RUNEWORD_LIST));
    Check(runes.Column(0) == OracleColumn(oracle, IDC_RUNE_LIST, 0), "the rune list's rows");
    Check(items.Column(0) == OracleColumn(oracle, IDC_ITEM_LIST, 0), "the item list's rows");

    runes.Click(runes.RowPoint(0, true));
    oracle.ToggleCheck(IDC_RUNE_LIST, 0);
    Check(runes.IsChecked(0), "a click on the first rune's check box ticks it");
    CompareRunewords(words, oracle, "after ticking the first rune");

    const int nHelm = RowNamed(items, u"Helm");
    Check(nHelm >= 0, "the item list has a Helm");
    // Without a Helm the row would be -1, so both sides skip the click and stay in step.
    if (nHelm >= 0) {
        items.Click(items.RowPoint(nHelm, true));
        oracle.ToggleCheck(IDC_ITEM_LIST, nHelm);
        Check(items.IsChecked(nHelm), "a click on Helm's check box ticks it");
        CompareRunewords(words, oracle, "after ticking Helm");
    }

    // BM_CLICK makes the button notify its dialog before Send returns, so the list can be compared
    // at once.
    Send(GetDlgItem(hDlg, IDC_ALL_RUNES), BM_CLICK);
    oracle.Press(IDC_ALL_RUNES);
    CompareRunewords(words, oracle, "after All Runes");
    Send(GetDlgItem(hDlg, IDC_ALL_ITEMS), BM_CLICK);
    oracle.Press(IDC_ALL_ITEMS);
    CompareRunewords(words, oracle, "after All Items");
    Check(words.Count() > 0, "All Runes and All Items list runewords");

    // Row 1 exists only from two runewords up.
    if (words.Count() > 1) {
        // The click lands on the label, as a runeword is to be selected here, not ticked.
        words.Click(words.RowPoint(1, false));
        oracle.Select(IDC_RUNEWORD_LIST, 1);
        Check(words.IsSelected(1), "a click on the second runeword selects it");
        Check(WindowText(GetDlgItem(hDlg, IDC_DESCRIPTION)) == oracle.Description(),
              "the description box shows its description");
    }

    // Escape reaches the dialog manager through the modal loop, as a key press does.
    PostMessageW(GetDlgItem(hDlg, IDC_RUNEWORD_LIST), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageW(GetDlgItem(hDlg, IDC_RUNEWORD_LIST), WM_KEYUP, VK_ESCAPE, 0xC0010001);
    DWORD dwExit = 1;
    Check(program.WaitForExit(dwExit) && dwExit == 0, "Escape ends the program with exit code 0");
}

// Goes through three error boxes that share one caption, closing each before looking for the next,
// and then expects the dialog. A box that does not appear ends the run early, and the destructor
// of program then ends the process.
void EmptyFolderRun(const std::wstring& exe, const std::wstring& folder) {
    RunningProgram program(exe, folder);
    if (!program.IsStarted()) {
        Check(false, "tavorin.exe starts in an empty folder");
        return;
    }
    std::vector<std::u16string> texts;
    for (int nBox = 0; nBox < 3; ++nBox) {
        HWND hBox = nullptr;
        const bool bShown =
            WaitFor([&] { return (hBox = program.FindTopWindow(L"Error...")) != nullptr; });
        Check(bShown, "error box " + std::to_string(nBox + 1) + " appears");
        if (!bShown)
            return;
        Check(program.FindTopWindow(kCaption.c_str()) == nullptr,
              "the dialog is not shown while error box " + std::to_string(nBox + 1) + " is");
        // The box's text is its static control's.
        HWND hText = FindWindowExW(hBox, nullptr, L"Static", nullptr);
        // Passes over Static controls without text, as one that holds an icon may be. Each search
        // goes on after the last control found, and hText ends null when none has text.
        while (hText && WindowText(hText).empty())
            hText = FindWindowExW(hBox, hText, L"Static", nullptr);
        texts.push_back(hText ? WindowText(hText) : std::u16string());
        std::printf("  box %d: %s\n", nBox + 1, Narrow(texts.back()).c_str());
        // The same command a click on the box's OK button gives.
        Send(hBox, WM_COMMAND, IDOK, 0);
        // The next box has the same caption, so the next turn could find this one again if it were
        // still there.
        WaitFor([&] { return !IsWindow(hBox); });
    }
    // All three pairs are compared, since texts A, B, A would pass a test of neighbours alone.
    Check(texts.size() == 3 && texts[0] != texts[1] && texts[1] != texts[2] && texts[0] != texts[2],
          "each box names a different file");
    HWND hDlg = nullptr;
    Check(WaitFor([&] { return (hDlg = program.FindTopWindow(kCaption.c_str())) != nullptr; }),
          "then the dialog appears");
    if (!hDlg)
        return;
    // IDCANCEL is the command that the dialog manager makes of the Escape key. It is posted, so
    // this call does not wait for the dialog to close.
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    DWORD dwExit = 1;
    Check(program.WaitForExit(dwExit) && dwExit == 0, "it ends with exit code 0");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tavorin-smoke TAVORIN.EXE SAMPLE_FOLDER EMPTY_FOLDER\n");
        return 2;
    }
    // The second run takes place even when the first one stopped early, and both add to the same
    // tally.
    SampleFolderRun(Wide(argv[1]), Wide(argv[2]), argv[2]);
    EmptyFolderRun(Wide(argv[1]), Wide(argv[3]));
    return Check.End();
}
