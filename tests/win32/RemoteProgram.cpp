/*
 * Starts a program and watches it from outside. RunningProgram owns the process from constructor
 * to destructor, while WaitFor and Send put time limits on polling and messages, so a program that
 * hangs cannot hold up the caller for good. FindTopWindow looks once and does not wait, so callers
 * wrap it in WaitFor.
 */
#include "RemoteProgram.h"

#include <chrono>
#include <thread>

namespace remote {

namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr DWORD kMessageTimeoutMs = 10000;

} // namespace

bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last look, for a condition that came true during the final sleep.
    return condition();
}

// A message that times out returns 0, which the caller cannot tell from a real result of 0.
LRESULT Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hWnd, message, wParam, lParam, SMTO_NORMAL, kMessageTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

RunningProgram::RunningProgram(const std::wstring& exe, const std::wstring& folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // CreateProcessW may write to its command line, so it needs a buffer of its own; the quotes
    // keep a path with spaces in one piece.
    std::wstring commandLine = L"\"" + exe + L"\"";
    m_bStarted = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                nullptr, folder.c_str(), &startup, &m_process) != FALSE;
}

RunningProgram::~RunningProgram() {
    if (!m_bStarted)
        return;
    // A program still running here is ended by force, so a failed test leaves none behind.
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_process.hProcess, 99);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

HWND RunningProgram::FindTopWindow(const wchar_t* pszCaption) const {
    struct Search {
        DWORD dwProcess;
        const wchar_t* pszCaption;
        HWND hFound;
    } search{m_process.dwProcessId, pszCaption, nullptr};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(lParam);
            DWORD dwProcess = 0;
            GetWindowThreadProcessId(hWnd, &dwProcess);
            wchar_t caption[128] = {};
            GetWindowTextW(hWnd, caption, 128);
            if (dwProcess == s.dwProcess && IsWindowVisible(hWnd) &&
                std::wstring(caption) == s.pszCaption) {
                s.hFound = hWnd;
                // FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

bool RunningProgram::WaitForExit(DWORD& dwExitCode) const {
    if (WaitForSingleObject(m_process.hProcess, 30000) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(m_process.hProcess, &dwExitCode) != FALSE;
}

} // namespace remote
