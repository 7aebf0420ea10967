#pragma once

#include <windows.h>

#include <string>

// A command-line argument, which the C runtime hands over in the system's code page, as the
// wide text the system's calls take.
inline std::wstring Wide(const char* psz) {
    const int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    std::wstring text(static_cast<size_t>(n > 0 ? n - 1 : 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, psz, -1, text.data(), n);
    return text;
}
