/*
 * Numbers the dialog, its icon and its controls, so that the templates and the code name them
 * alike.
 */
#pragma once

// Resource and control ids of the program.

#define IDD_MAIN_DIALOG 102
#define IDI_MAIN_ICON 130

// 1 and 2 are the system's IDOK and IDCANCEL, so the buttons' own ids begin at 3.
#define IDC_NO_RUNES 3
#define IDC_COMMON 4
#define IDC_ALL_RUNES 5
#define IDC_SEMI_RARE 6
#define IDC_ALL_ITEMS 7
#define IDC_EXTREMELY_RARE 8
#define IDC_NO_ITEMS 9
#define IDC_ALL_WEAPONS 10
#define IDC_MELEE_WEAPONS 11
#define IDC_MISSILE_WEAPONS 12
#define IDC_ALL_DEFENCE 13

#define IDC_RUNE_LIST 1000
#define IDC_RUNEWORD_LIST 1001
#define IDC_DESCRIPTION 1002
#define IDC_ITEM_LIST 1003
