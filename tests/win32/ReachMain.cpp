// Every rune and every item type reached as a user reaches them: starts the real tavorin.exe on
// the sample data and clicks each row's check box where the list draws it, with the system's
// own mouse input. After each click exactly that row has changed and no row has moved; every
// rune row stands wholly inside its list; no control covers another or leaves the dialog; the
// dialog's text has grown with the screen's DPI. Prints "N passed, N failed".
// Usage: tavorin-reach.exe TAVORIN.EXE SAMPLE_FOLDER

#include "ArgumentText.h"
#include "CheckTally.h"
#include "ProgramCaption.h"
#include "RemoteProgram.h"
#include "resource.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using remote::kCheckedImage;
using remote::RemoteBuffer;
using remote::RunningProgram;
using remote::Send;
using remote::WaitFor;

// The template's buttons are 12 dialog units tall: 20 pixels with the classic dialog font at
// 96 dpi, and in proportion when the text grows with the screen.
constexpr int kButtonHeightAt96 = 20;
constexpr int kStandardDpi = 96;

CheckTally Check(CheckTally::Shown::Failures);

std::string Describe(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != FALSE;
}

// Coordinates in real pixels whatever the screen's scale, as the program's own are.
void BecomeDpiAware() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const HMODULE hUser = GetModuleHandleW(L"user32.dll");
    const auto pSet = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(hUser, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (!pSet || !pSet(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))))
        SetProcessDPIAware();
}

int ScreenDpi() {
    const HDC hdc = GetDC(nullptr);
    const int nDpi = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    return nDpi;
}

// One list of the running program, read through memory in its process.
class RemoteRows {
public:
    RemoteRows(HANDLE hProcess, HWND hList) : m_hList(hList), m_buffer(hProcess, 256) {}

    [[nodiscard]] HWND Handle() const { return m_hList; }
    [[nodiscard]] int Count() const { return static_cast<int>(Send(m_hList, LVM_GETITEMCOUNT)); }

    [[nodiscard]] std::vector<bool> Checks() const {
        std::vector<bool> checks;
        for (int nRow = 0; nRow < Count(); ++nRow)
            checks.push_back(Send(m_hList, LVM_GETITEMSTATE, static_cast<WPARAM>(nRow),
                                  LVIS_STATEIMAGEMASK) == kCheckedImage);
        return checks;
    }

    [[nodiscard]] RECT Bounds(int nRow) const {
        RECT bounds{};
        bounds.left = LVIR_BOUNDS;
        m_buffer.Write(0, &bounds, sizeof(bounds));
        Send(m_hList, LVM_GETITEMRECT, static_cast<WPARAM>(nRow),
             reinterpret_cast<LPARAM>(m_buffer.Address()));
        m_buffer.Read(0, &bounds, sizeof(bounds));
        return bounds;
    }

    [[nodiscard]] std::vector<RECT> AllBounds() const {
        std::vector<RECT> all;
        for (int nRow = 0; nRow < Count(); ++nRow)
            all.push_back(Bounds(nRow));
        return all;
    }

    [[nodiscard]] RECT Client() const {
        RECT client{};
        GetClientRect(m_hList, &client);
        return client;
    }

    // What the list itself says is at a point of its client area.
    [[nodiscard]] LVHITTESTINFO HitTest(POINT point) const {
        LVHITTESTINFO hit{};
        hit.pt = point;
        m_buffer.Write(0, &hit, sizeof(hit));
        Send(m_hList, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(m_buffer.Address()));
        m_buffer.Read(0, &hit, sizeof(hit));
        return hit;
    }

    // The middle of the row's check box as the list draws it, found by asking the list along
    // the row's middle line; x -1 when no point of the row is its box.
    [[nodiscard]] POINT CheckBoxPoint(int nRow) const {
        const RECT bounds = Bounds(nRow);
        const LONG y = (bounds.top + bounds.bottom) / 2;
        LONG first = -1;
        LONG last = -1;
        for (LONG x = bounds.left; x < bounds.right; ++x) {
            const LVHITTESTINFO hit = HitTest({x, y});
            const bool bOnBox = hit.iItem == nRow && (hit.flags & LVHT_ONITEMSTATEICON) != 0;
            if (bOnBox && first < 0)
                first = x;
            if (bOnBox)
                last = x;
            if (!bOnBox && first >= 0)
                break;
        }
        return {first < 0 ? -1 : (first + last) / 2, y};
    }

    void EnsureVisible(int nRow) const {
        Send(m_hList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(nRow), FALSE);
    }

private:
    HWND m_hList;
    RemoteBuffer m_buffer;
};

// A press and release of the left button at a point of the screen, through the system's input.
void ClickAt(POINT screen) {
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(screen.x, 65536, cx) + 32768 / cx;
        input.mi.dy = MulDiv(screen.y, 65536, cy) + 32768 / cy;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

void PressKey(WORD wKey) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = wKey;
    inputs[0].ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    inputs[1].ki.dwFlags = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

void ExpectRowsInside(const RemoteRows& list, const std::string& what) {
    const RECT client = list.Client();
    for (int nRow = 0; nRow < list.Count(); ++nRow) {
        const RECT bounds = list.Bounds(nRow);
        Check(Inside(bounds, client), what + ": row " + std::to_string(nRow) + " at " +
                                          Describe(bounds) + " inside " + Describe(client));
    }
}

// Clicks each row's box in turn: exactly that row toggles, and no row of the list moves.
void ClickEveryBox(const RemoteRows& list, const std::string& name, bool bMayScroll) {
    for (int nRow = 0; nRow < list.Count(); ++nRow) {
        if (bMayScroll)
            list.EnsureVisible(nRow);
        const std::vector<RECT> before = list.AllBounds();
        const POINT point = list.CheckBoxPoint(nRow);
        const std::string what = name + " row " + std::to_string(nRow);
        if (!Check(point.x >= 0, what + ": the list shows a check box on the row"))
            continue;
        Check(Inside(list.Bounds(nRow), list.Client()), what + ": wholly in view");
        std::vector<bool> expected = list.Checks();
        expected[static_cast<size_t>(nRow)] = !expected[static_cast<size_t>(nRow)];
        POINT screen = point;
        ClientToScreen(list.Handle(), &screen);
        ClickAt(screen);
        WaitFor([&] { return list.Checks()[static_cast<size_t>(nRow)] == expected[nRow]; });
        Check(list.Checks() == expected, what + ": a click on its box toggles it and no other");
        const std::vector<RECT> after = list.AllBounds();
        bool bSame = after.size() == before.size();
        for (size_t i = 0; bSame && i < after.size(); ++i)
            bSame = EqualRect(&after[i], &before[i]) != FALSE;
        Check(bSame, what + ": no row moved");
    }
}

RECT RectInDialog(HWND hDlg, HWND hControl) {
    RECT rect{};
    GetWindowRect(hControl, &rect);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void ExpectControlsApart(HWND hDlg) {
    RECT client{};
    GetClientRect(hDlg, &client);
    std::vector<std::pair<HWND, RECT>> controls;
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
        controls.emplace_back(hChild, RectInDialog(hDlg, hChild));
    for (size_t i = 0; i < controls.size(); ++i) {
        const RECT& rect = controls[i].second;
        Check(Inside(rect, client), "control " + std::to_string(i) + " at " + Describe(rect) +
                                        " inside the dialog " + Describe(client));
        for (size_t j = i + 1; j < controls.size(); ++j)
            Check(!Overlap(rect, controls[j].second),
                  "controls " + std::to_string(i) + " and " + std::to_string(j) +
                      " apart: " + Describe(rect) + " and " + Describe(controls[j].second));
    }
}

void Run(const std::wstring& exe, const std::wstring& folder) {
    RunningProgram program(exe, folder);
    if (!Check(program.IsStarted(), "tavorin.exe starts"))
        return;
    HWND hDlg = nullptr;
    if (!Check(WaitFor([&] { return (hDlg = program.FindTopWindow(kCaption.c_str())) != nullptr; }),
               "the dialog appears"))
        return;
    const int nDpi = ScreenDpi();
    RemoteRows runes(program.Process(), GetDlgItem(hDlg, IDC_RUNE_LIST));
    RemoteRows items(program.Process(), GetDlgItem(hDlg, IDC_ITEM_LIST));
    WaitFor([&] { return runes.Count() == 33 && items.Count() == 18; });
    SetForegroundWindow(hDlg);

    const RECT exitButton = RectInDialog(hDlg, GetDlgItem(hDlg, IDOK));
    const int nButtonHeight = exitButton.bottom - exitButton.top;
    Check(nButtonHeight * 10 >= MulDiv(kButtonHeightAt96, nDpi, kStandardDpi) * 9,
          "the dialog's text grows with the screen: buttons " + std::to_string(nButtonHeight) +
              " pixels tall at " + std::to_string(nDpi) + " dpi");
    ExpectControlsApart(hDlg);
    ExpectRowsInside(runes, "runes at the start");
    const RECT first = runes.Bounds(0);
    // Top to bottom, then the next column: as many rows a column as the list's height holds.
    int nColumns = 1;
    for (int nRow = 1; nRow < runes.Count(); ++nRow) {
        const RECT above = runes.Bounds(nRow - 1);
        const RECT row = runes.Bounds(nRow);
        if (row.left != above.left)
            ++nColumns;
        Check(row.left == above.left ? row.top > above.top : row.left > above.left,
              "rune " + std::to_string(nRow) + " follows rune " + std::to_string(nRow - 1));
    }
    Check(nColumns == 3, "the runes stand in three columns, not " + std::to_string(nColumns));
    if (nDpi == kStandardDpi) {
        ExpectRowsInside(items, "items at the start");
    }

    ClickEveryBox(runes, "runes", false);
    ClickEveryBox(items, "items", nDpi != kStandardDpi);

    // The keys that move furthest leave every rune where it was.
    const std::vector<RECT> before = runes.AllBounds();
    POINT text = runes.CheckBoxPoint(0);
    text.x = (runes.Bounds(0).right + text.x) / 2;
    ClientToScreen(runes.Handle(), &text);
    ClickAt(text);
    for (const auto& [wKey, nRow] : {std::pair<WORD, int>{VK_END, 32}, {VK_HOME, 0}}) {
        PressKey(wKey);
        Check(WaitFor([&, nRow = nRow] {
                  return Send(runes.Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                              LVNI_FOCUSED) == nRow;
              }),
              "a key moves the focus to rune " + std::to_string(nRow));
        const std::vector<RECT> after = runes.AllBounds();
        bool bSame = true;
        for (size_t i = 0; i < after.size(); ++i)
            bSame = bSame && EqualRect(&after[i], &before[i]) != FALSE;
        Check(bSame, "no rune moved with the focus on rune " + std::to_string(nRow));
    }

    std::printf("summary at %d dpi: runes %s in %s, first row %s\n", nDpi,
                Describe(RectInDialog(hDlg, runes.Handle())).c_str(),
                Describe(runes.Client()).c_str(), Describe(first).c_str());
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    DWORD dwExit = 1;
    Check(program.WaitForExit(dwExit) && dwExit == 0, "Escape ends the program");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavorin-reach TAVORIN.EXE SAMPLE_FOLDER\n");
        return 2;
    }
    BecomeDpiAware();
    Run(Wide(argv[1]), Wide(argv[2]));
    return Check.End();
}
