#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Another process's windows, driven from outside as a user's tools would: the program started
// in a folder, its top-level windows found by caption, and memory in it for the messages that
// carry pointers.
namespace remote {

// A list-view row's state image while its box is ticked.
constexpr UINT kCheckedImage = 2u << 12;

// Waits until the condition holds or patience (30 s) runs out.
bool WaitFor(const std::function<bool()>& condition);

// SendMessage that gives up after 10 s, so that a hung program fails a test instead of
// stopping it.
LRESULT Send(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Memory in the program's process, for the list-view messages that carry pointers.
class RemoteBuffer {
public:
    RemoteBuffer(HANDLE hProcess, size_t nBytes)
        : m_hProcess(hProcess),
          m_pMemory(VirtualAllocEx(hProcess, nullptr, nBytes, MEM_COMMIT, PAGE_READWRITE)) {}
    ~RemoteBuffer() {
        if (m_pMemory)
            VirtualFreeEx(m_hProcess, m_pMemory, 0, MEM_RELEASE);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    [[nodiscard]] void* Address() const { return m_pMemory; }
    [[nodiscard]] char* At(size_t nOffset) const { return static_cast<char*>(m_pMemory) + nOffset; }
    void Write(size_t nOffset, const void* pData, size_t nBytes) const {
        WriteProcessMemory(m_hProcess, At(nOffset), pData, nBytes, nullptr);
    }
    void Read(size_t nOffset, void* pData, size_t nBytes) const {
        ReadProcessMemory(m_hProcess, At(nOffset), pData, nBytes, nullptr);
    }

private:
    HANDLE m_hProcess;
    void* m_pMemory;
};

class RunningProgram {
public:
    RunningProgram(const std::wstring& exe, const std::wstring& folder);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    [[nodiscard]] bool IsStarted() const { return m_bStarted; }
    [[nodiscard]] HANDLE Process() const { return m_process.hProcess; }
    // A visible top-level window of the program's with this caption, or null.
    [[nodiscard]] HWND FindTopWindow(const wchar_t* pszCaption) const;
    [[nodiscard]] bool WaitForExit(DWORD& dwExitCode) const;

private:
    bool m_bStarted = false;
    PROCESS_INFORMATION m_process{};
};

} // namespace remote
