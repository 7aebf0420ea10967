// The floor of tavorin.exe's size: a plain C++ program that opens the same dialog from a
// template in its resources, with the same list styles and columns, lists the rune names of
// the folder it starts in and ends when it is closed. Built with the same compiler, flags and
// static runtime as the program, with the standard library's strings, vectors and exceptions
// that any C++ program of this kind uses, and nothing else of it.

#include <windows.h>

#include <commctrl.h>

#include "resource.h"

#include <new>
#include <string>
#include <vector>

namespace {

void AddColumn(HWND hList, int nColumn, const wchar_t* pszHeading, int nWidth) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(pszHeading);
    column.cx = nWidth;
    SendMessageW(hList, LVM_INSERTCOLUMNW, static_cast<WPARAM>(nColumn),
                 reinterpret_cast<LPARAM>(&column));
}

// The lines of a file as wide text, in the system's code page; none when it cannot be read.
std::vector<std::wstring> ReadLines(const wchar_t* pszPath) {
    std::vector<std::wstring> lines;
    const HANDLE hFile = CreateFileW(pszPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return lines;
    std::string bytes(1 << 16, '\0');
    DWORD nRead = 0;
    ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &nRead, nullptr);
    CloseHandle(hFile);
    bytes.resize(nRead);
    for (size_t nStart = 0; nStart < bytes.size();) {
        size_t nEnd = bytes.find('\r', nStart);
        if (nEnd == std::string::npos)
            nEnd = bytes.size();
        std::wstring line(nEnd - nStart, L'\0');
        MultiByteToWideChar(CP_ACP, 0, bytes.data() + nStart, static_cast<int>(nEnd - nStart),
                            line.data(), static_cast<int>(line.size()));
        lines.push_back(std::move(line));
        nStart = nEnd + 2;
    }
    return lines;
}

void SetUp(HWND hDlg) {
    const HINSTANCE hInstance = GetModuleHandleW(nullptr);
    const HICON hIcon = LoadIconW(hInstance, MAKEINTRESOURCEW(IDI_MAIN_ICON));
    SendMessageW(hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    SendMessageW(hDlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));

    const HWND hRunes = GetDlgItem(hDlg, IDC_RUNE_LIST);
    SendMessageW(hRunes, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    AddColumn(hRunes, 0, L"Runes", 50);
    int nRow = 0;
    for (std::wstring& name : ReadLines(L".\\runenames.txt")) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = nRow++;
        item.pszText = name.data();
        SendMessageW(hRunes, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    const HWND hWords = GetDlgItem(hDlg, IDC_RUNEWORD_LIST);
    AddColumn(hWords, 0, L"Runeword", 110);
    AddColumn(hWords, 1, L"Rune Order", 120);
    AddColumn(hWords, 2, L"Allowed Items", 130);
    SendMessageW(hWords, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    const HWND hItems = GetDlgItem(hDlg, IDC_ITEM_LIST);
    AddColumn(hItems, 0, L"", 120);
    SendMessageW(hItems, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
}

INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG:
        try {
            SetUp(hDlg);
        } catch (const std::bad_alloc&) {
            MessageBoxW(hDlg, L"Out of memory.", L"Error", MB_ICONERROR);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    return static_cast<int>(
        DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_MAIN_DIALOG), nullptr, DialogProc, 0));
}
