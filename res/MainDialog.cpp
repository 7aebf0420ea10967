// The main dialog's template: its frame and its 18 controls in tab order, in dialog units.

#include "ResourceData.h"
#include "VersionFields.h"
#include "WindowStyles.h"
#include "resource.h"

#include <array>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// BS_PUSHBUTTON is 0 and adds no bits; it only names the kind of button. The default button is
// given BS_DEFPUSHBUTTON in its own entry.
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER;
// Labels lack WS_TABSTOP, so Tab passes over them.
constexpr DWORD kLabel = kChild | SS_CENTER | SS_CENTERIMAGE;

// The order matters twice: it is the tab order, and the Win32 view matches the n-th child window
// with the n-th item. Four numbers give left, top, width and height, so the rune list spans 5 to
// 106 across and 5 to 123 down. The letter after an ampersand is the button's access key and is
// used once in the dialog: "N&o Items" takes O because "&No Runes" has N.
constexpr std::array<DialogItemTemplate, 18> kMainDialogItems{{
    {WC_LISTVIEW, IDC_RUNE_LIST, "List1", 5, 5, 101, 118,
     kChild | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL, WS_EX_CLIENTEDGE, "Runes"},
    {WC_LISTVIEW, IDC_ITEM_LIST, "List1", 5, 132, 101, 193,
     kChild | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SORTASCENDING | LVS_NOCOLUMNHEADER,
     WS_EX_CLIENTEDGE, "Item types"},
    {WC_LISTVIEW, IDC_RUNEWORD_LIST, "List1", 114, 5, 253, 187,
     kChild | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
     WS_EX_CLIENTEDGE, "Runewords"},
    {WC_EDIT, IDC_DESCRIPTION, "", 114, 201, 253, 124,
     kChild | WS_TABSTOP | ES_CENTER | ES_MULTILINE | ES_READONLY, WS_EX_STATICEDGE,
     "Runeword description"},
    {WC_STATIC, IDC_STATIC, "Runes", 374, 5, 71, 12, kLabel, WS_EX_STATICEDGE},
    {WC_BUTTON, IDC_ALL_RUNES, "&All Runes", 374, 21, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_NO_RUNES, "&No Runes", 374, 37, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_COMMON, "&Common", 374, 53, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_SEMI_RARE, "&Semi-Rare", 374, 68, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_EXTREMELY_RARE, "&Extremely Rare", 374, 84, 71, 12, kButton, 0},
    {WC_STATIC, IDC_STATIC, "Items", 374, 131, 71, 12, kLabel, WS_EX_STATICEDGE},
    {WC_BUTTON, IDC_ALL_ITEMS, "All &Items", 374, 147, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_NO_ITEMS, "N&o Items", 374, 163, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_ALL_WEAPONS, "All &Weapons", 374, 179, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_MELEE_WEAPONS, "&Melee Weapons", 374, 195, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_MISSILE_WEAPONS, "Missile Wea&pons", 374, 211, 71, 12, kButton, 0},
    {WC_BUTTON, IDC_ALL_DEFENCE, "All &Defence", 374, 227, 71, 12, kButton, 0},
    {WC_BUTTON, IDOK, "E&xit", 374, 313, 71, 12, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
}};

} // namespace

// The frame of 450 by 330 leaves a margin of 5 units: the right column ends at 374 + 71 = 445 and
// the Exit button at 313 + 12 = 325. Dialog units derive from the font, so another face or size
// rescales every place in the template.
const DialogTemplate kMainDialogTemplate{
    IDD_MAIN_DIALOG,
    TAVORIN_CAPTION,
    0,
    0,
    450,
    330,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
    WS_EX_APPWINDOW,
    "MS Sans Serif",
    8,
    kMainDialogItems,
};
