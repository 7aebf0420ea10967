/*
 * Numbers the messages, commands and notifications that windows exchange, and defines the
 * structures that some of them carry. A sender packs two 16-bit values into one wParam with
 * MAKEWPARAM, and a handler takes them apart again with LOWORD and HIWORD. CRect adds sizes and
 * comparison to the plain RECT and holds no data of its own.
 */
#pragma once

#include "Types.h"

// Messages, notification codes and the structures they carry.

inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT BM_CLICK = 0x00F5;

inline constexpr UINT ICON_SMALL = 0;
inline constexpr UINT ICON_BIG = 1;

// Button notification carried in the high word of WM_COMMAND's wParam.
inline constexpr UINT BN_CLICKED = 0;

// Commands.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr UINT ID_HELP = 0xE146;
// The id of controls that no code addresses, such as labels.
inline constexpr int IDC_STATIC = -1;

// List-view messages.
inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
inline constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
inline constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
inline constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;

// List-view notifications.
inline constexpr UINT LVN_FIRST = static_cast<UINT>(-100);
// Notification codes count downwards: LVN_FIRST is 4294967196 as a UINT, so this is 4294967195,
// the 32-bit form of -101.
inline constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;

// Each half is masked so that a wide value cannot spill into the other. An id of -1 is kept as
// 0xFFFF, which LOWORD gives back as 65535, not as -1.
constexpr WPARAM MAKEWPARAM(UINT low, UINT high) {
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
constexpr UINT LOWORD(WPARAM w) {
    return static_cast<UINT>(w & 0xFFFF);
}
constexpr UINT HIWORD(WPARAM w) {
    return static_cast<UINT>((w >> 16) & 0xFFFF);
}

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

class CRect : public RECT {
public:
    constexpr CRect() = default;
    // The edges are stored as given, without sorting, so a right edge smaller than the left one
    // makes Width negative.
    constexpr CRect(LONG l, LONG t, LONG r, LONG b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    // The right edge lies outside the rectangle: edges 10 and 25 make a width of 15.
    [[nodiscard]] LONG Width() const { return right - left; }
    [[nodiscard]] LONG Height() const { return bottom - top; }
    friend bool operator==(const CRect& a, const CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// The header every WM_NOTIFY carries.
struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// What LVN_ITEMCHANGED reports about a row.
struct NMLISTVIEW {
    // Must stay the first member, so that the address of the header is also the address of the
    // whole structure.
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
