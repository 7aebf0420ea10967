// The template the bridge writes, read back by the system: it makes the dialog and its controls
// with the classes, ids, texts and styles given, and maps dialog units with the font given.

#include "DialogTemplateBytes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

native::DialogLayout SampleLayout() {
    native::DialogLayout layout;
    layout.caption = u"Caption \u00e9";
    layout.dwStyle = WS_POPUP | WS_CAPTION | DS_SETFONT;
    layout.x = 0;
    layout.y = 0;
    layout.cx = 200;
    layout.cy = 100;
    layout.fontFace = u"MS Sans Serif";
    layout.nPointSize = 8;
    // An odd-length text first, so that the next item needs its padding. No accessible names.
    constexpr std::uint32_t kEdit = WS_CHILD | WS_VISIBLE | ES_MULTILINE;
    layout.controls = {
        {u"BUTTON", 7, u"&Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 5, 5, 50, 14, {}},
        {u"STATIC", -1, u"Label", WS_CHILD | WS_VISIBLE, 0, 5, 25, 50, 10, {}},
        {u"EDIT", 9, u"", kEdit, WS_EX_STATICEDGE, 60, 5, 100, 40, {}},
    };
    return layout;
}

INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring TextOf(HWND hWnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return text;
}

std::wstring ClassOf(HWND hWnd) {
    wchar_t name[64] = {};
    GetClassNameW(hWnd, name, 64);
    return name;
}

TEST(DialogTemplate, HeaderAndItemsAreWhereTheSystemReadsThem) {
    const std::vector<std::uint16_t> words = native::BuildDialogTemplate(SampleLayout());
    ASSERT_GE(words.size(), 13u);
    EXPECT_EQ(words[0], 1);      // version
    EXPECT_EQ(words[1], 0xFFFF); // the extended form
    EXPECT_EQ(words[8], 3);      // three controls
}

TEST(DialogTemplate, TheSystemMakesTheDialogAndItsControls) {
    const std::vector<std::uint16_t> words = native::BuildDialogTemplate(SampleLayout());
    HWND hDlg = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                           reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), nullptr,
                                           PlainProc, 0);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(TextOf(hDlg), L"Caption \u00e9");

    HWND hButton = GetDlgItem(hDlg, 7);
    ASSERT_NE(hButton, nullptr);
    EXPECT_EQ(ClassOf(hButton), L"Button");
    EXPECT_EQ(TextOf(hButton), L"&Go");
    EXPECT_TRUE(GetWindowLongW(hButton, GWL_STYLE) & WS_TABSTOP);

    HWND hEdit = GetDlgItem(hDlg, 9);
    ASSERT_NE(hEdit, nullptr);
    EXPECT_EQ(ClassOf(hEdit), L"Edit");
    EXPECT_TRUE(GetWindowLongW(hEdit, GWL_STYLE) & ES_MULTILINE);
    EXPECT_TRUE(GetWindowLongW(hEdit, GWL_EXSTYLE) & WS_EX_STATICEDGE);

    // The label: the second child in creation order.
    HWND hLabel = GetWindow(hButton, GW_HWNDNEXT);
    ASSERT_NE(hLabel, nullptr);
    EXPECT_EQ(TextOf(hLabel), L"Label");

    // The button sits where its dialog units map with the dialog's own font.
    RECT want{5, 5, 55, 19};
    MapDialogRect(hDlg, &want);
    RECT got{};
    GetWindowRect(hButton, &got);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&got), 2);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.bottom, want.bottom);
    DestroyWindow(hDlg);
}

} // namespace
