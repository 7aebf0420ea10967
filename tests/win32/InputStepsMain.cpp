// The table of input steps every presenter plays (tests/support/input-steps.json), with the
// system's own keyboard input on the real tavorin.exe under wine, and what its window shows
// after each step: the control with the focus, the rune list's focused row, the ticked runes.
// Prints "N passed, N failed".
// Usage: tavorin-input-steps.exe TAVORIN.EXE SAMPLE_FOLDER STEPS.json

#include "CheckTally.h"
#include "ProgramCaption.h"
#include "RemoteProgram.h"
#include "resource.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using remote::kCheckedImage;
using remote::RemoteBuffer;
using remote::RunningProgram;
using remote::Send;
using remote::WaitFor;

// One tally for the whole run. Calling it returns the condition it was given, so main can chain
// checks and stop at the first that fails.
CheckTally Check(CheckTally::Shown::Failures);

// Keys to press in order, then the state expected after the last of them. A field the table's line
// lacks keeps its default: empty text, or 0 ticked.
struct Step {
    std::vector<std::string> keys;
    std::string focus;
    std::string focusedRune;
    int nTicked = 0;
};

// The table's steps, one object a line as the file writes them.
std::vector<Step> ReadSteps(const std::string& path) {
    std::ifstream in(path);
    std::vector<Step> steps;
    const std::regex keys(R"re("keys": \[([^\]]*)\])re");
    const std::regex quoted(R"re("([^"]*)")re");
    const std::regex focus(R"re("focus": "([^"]*)")re");
    const std::regex rune(R"re("focusedRune": "([^"]*)")re");
    const std::regex ticked(R"re("ticked": ([0-9]+))re");
    // Each pattern is searched within a single line, so a step's keys and expectations must stand
    // together on it. A file that can't be opened gives no steps, which main counts as a failure.
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, keys))
            continue;
        Step step;
        // The iterators below point into this string, so it needs a name and must outlive the
        // loop.
        const std::string list = m[1];
        for (std::sregex_iterator it(list.begin(), list.end(), quoted), end; it != end; ++it)
            step.keys.push_back((*it)[1]);
        if (std::regex_search(line, m, focus))
            step.focus = m[1];
        if (std::regex_search(line, m, rune))
            step.focusedRune = m[1];
        if (std::regex_search(line, m, ticked))
            step.nTicked = std::stoi(m[1]);
        steps.push_back(step);
    }
    return steps;
}

void Key(WORD wKey, bool bUp) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wKey;
    // The codes from VK_PRIOR to VK_DOWN are contiguous: Page Up, Page Down, End, Home and the
    // four arrows. Without the extended flag they would count as the numeric keypad's keys.
    const bool bExtended = (wKey >= VK_PRIOR && wKey <= VK_DOWN);
    input.ki.dwFlags = (bExtended ? KEYEVENTF_EXTENDEDKEY : 0) | (bUp ? KEYEVENTF_KEYUP : 0);
    SendInput(1, &input, sizeof(INPUT));
}

// A key of the table, as the browsers' drivers name them, pressed through the system's input.
void Press(const std::string& name) {
    static const std::map<std::string, WORD> keys{
        {"ArrowDown", VK_DOWN},   {"ArrowUp", VK_UP},    {"ArrowLeft", VK_LEFT},
        {"ArrowRight", VK_RIGHT}, {"PageDown", VK_NEXT}, {"PageUp", VK_PRIOR},
        {"Home", VK_HOME},        {"End", VK_END},       {"Space", VK_SPACE},
        {"Tab", VK_TAB},
    };
    std::string rest = name;
    std::vector<WORD> held;
    // Prefixes are taken off in this order, so Shift must come before Alt in a name with both.
    // "Shift+Tab" leaves VK_SHIFT held and "Tab" to look up.
    for (const auto& [prefix, wModifier] :
         {std::pair<std::string, WORD>{"Shift+", VK_SHIFT}, {"Alt+", VK_MENU}}) {
        if (rest.rfind(prefix, 0) == 0) {
            held.push_back(wModifier);
            rest = rest.substr(prefix.size());
        }
    }
    WORD wKey = 0;
    if (const auto it = keys.find(rest); it != keys.end())
        wKey = it->second;
    else if (rest.size() == 1)
        wKey = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
    for (WORD wModifier : held)
        Key(wModifier, false);
    Key(wKey, false);
    Key(wKey, true);
    // Modifiers go up in reverse order, after the key itself. One left down would change the
    // meaning of the keys that follow.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        Key(*it, true);
}

// Drops the ampersands that mark a caption's access keys, so "&Go" becomes "Go", and turns each
// non-ASCII unit into "?". The table's texts have to be written the same way.
std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t ch : text) {
        if (ch != L'&')
            narrow += static_cast<char>(ch < 0x80 ? ch : '?');
    }
    return narrow;
}

// The name a user hears for the control with the focus: the lists' and the box's from the
// template, a button's its caption.
std::string FocusName(HWND hDlg) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    // The focus belongs to another process's thread, where GetFocus would not see it. No focus
    // gives an empty name, so a caller that polls simply tries again.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hDlg, nullptr), &info) || !info.hwndFocus)
        return "";
    switch (GetDlgCtrlID(info.hwndFocus)) {
    case IDC_RUNE_LIST:
        return "Runes";
    case IDC_ITEM_LIST:
        return "Item types";
    case IDC_RUNEWORD_LIST:
        return "Runewords";
    case IDC_DESCRIPTION:
        return "Runeword description";
    default:
        break;
    }
    wchar_t text[128] = {};
    GetWindowTextW(info.hwndFocus, text, 128);
    return Narrow(text);
}

// The list view fills in a structure through pointers, which must be valid in its own process. The
// item and its text therefore live in a buffer there: LVITEMW at 0, up to 256 characters at byte
// 512, ending at 1024 of 4096. Both processes need the same pointer size for the structure to
// match.
std::string RowText(HANDLE hProcess, HWND hList, int nRow) {
    if (nRow < 0)
        return "";
    const RemoteBuffer buffer(hProcess, 4096);
    constexpr size_t kTextOffset = 512;
    LVITEMW item{};
    item.cchTextMax = 256;
    item.pszText = reinterpret_cast<wchar_t*>(buffer.At(kTextOffset));
    buffer.Write(0, &item, sizeof(item));
    const auto n = static_cast<size_t>(Send(hList, LVM_GETITEMTEXTW, static_cast<WPARAM>(nRow),
                                            reinterpret_cast<LPARAM>(buffer.Address())));
    std::wstring text(n, L'\0');
    // The message returned the length without the terminator, so exactly that much is copied back:
    // 2 characters are 4 bytes.
    buffer.Read(kTextOffset, text.data(), n * sizeof(wchar_t));
    return Narrow(text);
}

int Ticked(HWND hList) {
    int nTicked = 0;
    const auto nRows = static_cast<int>(Send(hList, LVM_GETITEMCOUNT));
    // The state comes back as the message's result, so no remote buffer is needed. Each row whose
    // state image equals the ticked one adds 1.
    for (int nRow = 0; nRow < nRows; ++nRow)
        nTicked += Send(hList, LVM_GETITEMSTATE, static_cast<WPARAM>(nRow), LVIS_STATEIMAGEMASK) ==
                   kCheckedImage;
    return nTicked;
}

// Joins focus, focused row and tick count into one string, such as "Runes |  | 0" when no row is
// focused. main builds its expected string in the same form, so the two must change together.
std::string Shown(HANDLE hProcess, HWND hDlg) {
    const HWND hRunes = GetDlgItem(hDlg, IDC_RUNE_LIST);
    // Starting at -1 searches from the first row. The result is -1 if none has the focus, which
    // RowText turns into empty text.
    const auto nFocused =
        static_cast<int>(Send(hRunes, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    return FocusName(hDlg) + " | " + RowText(hProcess, hRunes, nFocused) + " | " +
           std::to_string(Ticked(hRunes));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::printf("usage: tavorin-input-steps TAVORIN.EXE SAMPLE_FOLDER STEPS.json\n");
        return 2;
    }
    const std::vector<Step> steps = ReadSteps(argv[3]);
    // Without this an empty table would play nothing and still pass.
    Check(!steps.empty(), "the table has steps");
    const std::string exe = argv[1];
    const std::string folder = argv[2];
    RunningProgram program(std::wstring(exe.begin(), exe.end()),
                           std::wstring(folder.begin(), folder.end()));
    HWND hDlg = nullptr;
    // The wait's condition stores the window in hDlg as it polls, so the steps run only once the
    // program has started and its dialog was found.
    if (Check(program.IsStarted(), "tavorin.exe starts") &&
        Check(WaitFor([&] { return (hDlg = program.FindTopWindow(kCaption.c_str())) != nullptr; }),
              "the dialog appears")) {
        SetForegroundWindow(hDlg);
        // Keys sent before the rune list has the focus would go elsewhere. The result isn't
        // checked here; the first step's comparison would show the difference.
        WaitFor([&] { return FocusName(hDlg) == "Runes"; });
        int nStep = 0;
        for (const Step& step : steps) {
            ++nStep;
            // SendInput goes to whatever window is in the foreground, so the dialog is brought
            // back there before each step.
            SetForegroundWindow(hDlg);
            for (const std::string& key : step.keys) {
                Press(key);
                WaitForInputIdle(program.Process(), 5000);
                Sleep(50);
            }
            const std::string expected =
                step.focus + " | " + step.focusedRune + " | " + std::to_string(step.nTicked);
            // The program may still be drawing what the key changed.
            WaitFor([&] { return Shown(program.Process(), hDlg) == expected; });
            // Read afresh, so that a failure reports what was there when the wait gave up. Steps
            // carry on from the state the previous one left, so one failure can bring on later
            // ones.
            const std::string shown = Shown(program.Process(), hDlg);
            Check(shown == expected, "after step " + std::to_string(nStep) + ": shown \"" + shown +
                                         "\", expected \"" + expected + "\"");
        }
        // Posted rather than sent, so this program goes on to wait for the exit instead of waiting
        // for the dialog to handle the command.
        PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
        DWORD dwExit = 1;
        Check(program.WaitForExit(dwExit), "the program ends");
    }
    return Check.End();
}
