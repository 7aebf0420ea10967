// A folder whose name is outside the system's code page (Cyrillic and CJK letters): the layer
// opens files there by full and by relative path, the program's folder and its help page are
// found from an executable started there, and tavorin.exe started there shows the sample's
// runes with no error box. Prints "N passed, N failed".
// Usage: tavorin-wide-folder.exe TAVORIN.EXE SAMPLE_FOLDER

#include "ArgumentText.h"
#include "CheckTally.h"
#include "ProgramCaption.h"
#include "WideFolderLayer.h"
#include "resource.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

CheckTally Check(CheckTally::Shown::Every);

// The first call only measures and the second fills the buffer. The length is passed explicitly,
// so no terminator is counted. U+0422 takes two bytes, for example, and U+7B26 three. An empty
// text gives an empty string.
std::string Utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n,
                        nullptr, nullptr);
    return bytes;
}

// Replaces a file that is already there, and succeeds only when every byte was written.
bool WriteText(const std::wstring& path, const std::string& text) {
    const HANDLE hFile =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD nWritten = 0;
    WriteFile(hFile, text.data(), static_cast<DWORD>(text.size()), &nWritten, nullptr);
    CloseHandle(hFile);
    return nWritten == text.size();
}

// Runs a program in a folder and returns its process, or none.
PROCESS_INFORMATION Start(const std::wstring& exe, const std::wstring& arguments,
                          const std::wstring& folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // The program's path is quoted because the folder's name has a space in it. CreateProcessW may
    // write to the command line, so it gets a buffer of its own.
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process))
        return {};
    return process;
}

// Accepts the empty result of a failed Start. Otherwise it gives the process ten seconds before
// ending it, then closes both handles. The handles stay in the structure, so call it once for each
// process and read the exit code first.
void Finish(PROCESS_INFORMATION& process) {
    if (!process.hProcess)
        return;
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// Carries the search into the EnumWindows callback and the window back out, as the callback can
// capture nothing.
struct Found {
    DWORD dwProcess;
    const wchar_t* pszCaption;
    HWND hWnd;
};

// Looks first and checks its patience afterwards, so a patience of 0 still makes one full pass
// over the windows. Otherwise it looks again every 50 ms and returns null when the time is up.
HWND WaitForWindow(DWORD dwProcess, const wchar_t* pszCaption, DWORD dwPatienceMs) {
    for (DWORD waited = 0;; waited += 50) {
        Found found{dwProcess, pszCaption, nullptr};
        EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL {
                auto& f = *reinterpret_cast<Found*>(lParam);
                DWORD dwOwner = 0;
                GetWindowThreadProcessId(hWnd, &dwOwner);
                wchar_t caption[128] = {};
                GetWindowTextW(hWnd, caption, 128);
                // TRUE goes on to the next window and FALSE ends the search, so the first visible
                // match is the one returned.
                if (dwOwner != f.dwProcess || !IsWindowVisible(hWnd) ||
                    std::wstring(caption) != f.pszCaption)
                    return TRUE;
                f.hWnd = hWnd;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found.hWnd || waited >= dwPatienceMs)
            return found.hWnd;
        Sleep(50);
    }
}

// Run from the folder itself: writes where the executable finds itself and its help page.
int ReportWhere() {
    const std::string folder = wide_folder::ExecutableFolder();
    const bool bHelp = wide_folder::HelpPageBeside(folder);
    // The relative name puts the file in the working directory, which Start set to the test
    // folder.
    return WriteText(L"where.txt", folder + (bHelp ? "\nhelp found" : "\nno help")) ? 0 : 1;
}

} // namespace

// Plays two parts: started with --where it is the copy inside the folder and only reports,
// otherwise it builds the folder and runs the checks.
int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "--where")
        return ReportWhere();
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: tavorin-wide-folder TAVORIN.EXE SAMPLE_FOLDER TAVORIN-CHECK.EXE\n");
        return 2;
    }
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // The temporary path ends in a backslash, so the name follows directly. The process id keeps
    // runs going on at the same time in separate folders.
    const std::wstring folder = std::wstring(temp) +
                                L"\u0422\u0430\u0432\u043e\u0440 \u7b26\u6587 " +
                                std::to_wstring(GetCurrentProcessId());
    // The same path in two forms: wide for the system's calls, UTF-8 for the layer's.
    const std::string folderBytes = Utf8(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\help").c_str(), nullptr);
    const std::wstring sample = Wide(argv[2]);
    bool bCopied = WriteText(folder + L"\\help\\index.html", "<html></html>");
    for (const wchar_t* pszName : {L"runenames.txt", L"runewords.txt", L"itemtypes.txt"}) {
        // The copy stands left of the && so that it runs even after an earlier one failed, while a
        // failure still sticks in bCopied.
        bCopied = CopyFileW((sample + L"\\" + pszName).c_str(), (folder + L"\\" + pszName).c_str(),
                            FALSE) &&
                  bCopied;
    }
    const std::wstring program = folder + L"\\tavorin.exe";
    bCopied = CopyFileW(Wide(argv[1]).c_str(), program.c_str(), FALSE) && bCopied;
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring selfCopy = folder + L"\\tavorin-wide-folder.exe";
    bCopied = CopyFileW(self, selfCopy.c_str(), FALSE) && bCopied;
    Check(bCopied, "the folder is made with the sample, the help page and both programs");

    using wide_folder::FirstLine;
    const std::string sampleBytes = argv[2];
    Check(FirstLine(folderBytes + "\\runenames.txt") == FirstLine(sampleBytes + "\\runenames.txt"),
          "a file there opens by its full path");
    // Asked in capitals and answered in small letters, so the name must come from the folder and
    // not from the request.
    Check(wide_folder::CaseMatches(folderBytes + "\\RUNENAMES.TXT") ==
              std::vector<std::string>{"runenames.txt"},
          "the folder's names are read");
    SetCurrentDirectoryW(folder.c_str());
    Check(FirstLine(".\\runewords.txt") == FirstLine(sampleBytes + "\\runewords.txt"),
          "a file there opens by a path relative to it");
    // A folder that is some process's working directory cannot be removed, so this one is left
    // before the clean-up.
    SetCurrentDirectoryW(temp);

    PROCESS_INFORMATION where = Start(selfCopy, L"--where", folder);
    // Waits for the child to end, so that where.txt is complete before it is read.
    Finish(where);
    Check(wide_folder::WholeFile(folderBytes + "\\where.txt") == folderBytes + "\\\nhelp found",
          "an executable there finds its folder and its help page");

    PROCESS_INFORMATION run = Start(program, L"", folder);
    const HWND hDlg = WaitForWindow(run.dwProcessId, kCaption.c_str(), 30000);
    Check(hDlg != nullptr, "tavorin.exe started there shows its dialog");
    // The dialog's wait is over by now, so a single look is enough.
    Check(WaitForWindow(run.dwProcessId, L"Error...", 0) == nullptr, "with no error box");
    if (hDlg) {
        const HWND hRunes = GetDlgItem(hDlg, IDC_RUNE_LIST);
        // This message carries no pointers, so it works on a list in another process.
        Check(SendMessageW(hRunes, LVM_GETITEMCOUNT, 0, 0) == 33, "and the sample's 33 runes");
        // Posted, so that this program does not wait inside the dialog's closing.
        PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    }
    // Starts as a failure, so a program that never started or did not end in time fails the check
    // below.
    DWORD dwExit = 1;
    if (run.hProcess && WaitForSingleObject(run.hProcess, 10000) == WAIT_OBJECT_0)
        GetExitCodeProcess(run.hProcess, &dwExit);
    Finish(run);
    Check(dwExit == 0, "it ends with exit code 0");

    // The checker named the folder on its command line, started elsewhere.
    PROCESS_INFORMATION check = Start(Wide(argv[3]), L"\"" + folder + L"\"", temp);
    // Again a failure until the checker has ended by itself and given its code.
    DWORD dwCheckExit = 1;
    if (check.hProcess && WaitForSingleObject(check.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(check.hProcess, &dwCheckExit);
    Finish(check);
    Check(dwCheckExit == 0, "tavorin-check.exe given the folder's name checks its files clean");

    // RemoveDirectoryW takes only empty folders, so the files go first, then the help folder, then
    // the folder itself.
    for (const wchar_t* pszName :
         {L"\\runenames.txt", L"\\runewords.txt", L"\\itemtypes.txt", L"\\tavorin.exe",
          L"\\tavorin-wide-folder.exe", L"\\where.txt", L"\\help\\index.html"})
        DeleteFileW((folder + pszName).c_str());
    RemoveDirectoryW((folder + L"\\help").c_str());
    RemoveDirectoryW(folder.c_str());
    return Check.End();
}
