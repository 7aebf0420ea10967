#pragma once

// How the system's dialog fits the design's fixed numbers to the real screen: a dialog font
// that grows with the DPI, and a list-mode list that cannot scroll shaped so that all its rows
// show. Only the Native*.cpp files include this, since it names the system's types.

#include <windows.h>

#include <string>

namespace native {

// The design's pixels are those of a 96-dpi screen.
inline constexpr int kDesignDpi = 96;

// The window's DPI: its monitor's for a program that follows each monitor's scale.
[[nodiscard]] int DpiOf(HWND hWnd);

// The face to make the dialog font with on this screen: the template's own, or a scalable
// stand-in when the template's is a bitmap face that cannot reach the size the DPI asks for.
[[nodiscard]] std::u16string ScalableDialogFace(const std::u16string& face, int nPointSize);

// A list-mode list without scrolling: as many columns as its outer width holds at the column
// width given, each column narrowed to the client area's share and, where the rows the
// system lays out per column are too few for the rows, the check boxes (a row's tallest part)
// drawn smaller until they fit. Returns the column width the list got.
int FitListModeRows(HWND hList, int nColumnWidth);

} // namespace native
