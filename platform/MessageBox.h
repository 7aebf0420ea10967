#pragma once

#include "Messages.h"

// Message box styles and the results a box can give.
inline constexpr UINT MB_OK = 0x00000000;
// The bits of a box type that choose its icon.
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;

// Shows a modal box and waits for it to be dismissed. With a presenter the box is a real window;
// headless, it prints "caption: text" on one line to standard error and answers IDOK.
int MessageBoxA(HWND hOwner, const char* pszText, const char* pszCaption, UINT nType);
