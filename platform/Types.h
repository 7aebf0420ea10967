#pragma once

// The scalar types and constants that code written against the window layer spells the
// platform's way, so that handlers and results read as they would there.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

class CWnd;
// A window is addressed by its object; there are no separate handles in this layer.
using HWND = CWnd*;

// An icon is a resource id resolved by whoever draws it; 0 means no icon.
using HICON = UINT_PTR;
using HCURSOR = HICON;
