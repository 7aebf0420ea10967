#include "MessageBox.h"

#include <cstdio>
#include <string>

int MessageBoxA(HWND /*hOwner*/, const char* pszText, const char* pszCaption, UINT /*nType*/) {
    std::string line = pszCaption ? pszCaption : "";
    line += ": ";
    line += pszText ? pszText : "";
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return IDOK;
}
