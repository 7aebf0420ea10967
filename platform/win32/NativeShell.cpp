// Message boxes, the shell, the executable's folder and the common controls: the system's
// services that are not the dialog.

#include "NativeDialog.h"
#include "os/FileSystem.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

namespace native {

int ShowMessageBox(const NativeDialog* pOwner, const std::u16string& text,
                   const std::u16string& caption, unsigned nType) {
    const HWND hOwner = pOwner ? static_cast<HWND>(pOwner->Handle()) : nullptr;
    return MessageBoxW(hOwner, reinterpret_cast<const wchar_t*>(text.c_str()),
                       reinterpret_cast<const wchar_t*>(caption.c_str()), nType | MB_SETFOREGROUND);
}

void OpenWithShell(const std::string& path) {
    // Some of the handlers the shell may pick are COM objects, which need an apartment.
    const HRESULT hrCom =
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ShellExecuteW(nullptr, L"open", os::WidePath(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(hrCom))
        CoUninitialize();
}

std::string ExecutableFolder() {
    // Wide, so that a folder named outside the system's code page is found all the same.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    return os::Utf8Path(path);
}

bool FileExists(const std::string& path) {
    return GetFileAttributesW(os::WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void InitialiseControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

} // namespace native
