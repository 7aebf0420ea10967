#pragma once

#include "Types.h"

#include <span>

// The module's resources as data: dialog templates, icons and the version record. The program
// links exactly one table, defined by its resource library.

struct DialogItemTemplate {
    const char* pszClass;
    int nID;
    const char* pszCaption;
    int x, y, cx, cy; // dialog units
    DWORD dwStyle;
    DWORD dwExStyle;
    // What assistive technology calls the control when its text does not say what it is for
    // (a list's placeholder text, a text box's changing contents); null: its text.
    const char* pszAccessibleName = nullptr;
};

struct DialogTemplate {
    UINT nID;
    const char* pszCaption;
    int x, y, cx, cy; // dialog units
    DWORD dwStyle;
    DWORD dwExStyle;
    const char* pszFontFace;
    int nPointSize;
    std::span<const DialogItemTemplate> items;
};

// A picture in XPM form: at most 256 colours, transparent where the colour is "None".
struct IconResource {
    UINT nID;
    std::span<const char* const> xpm;
};

struct VersionResource {
    UINT nFileVersion[4];
    UINT nProductVersion[4];
    const char* pszComments;
    const char* pszFileVersion;
    const char* pszFileDescription;
    const char* pszLegalCopyright;
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs;
    std::span<const IconResource> icons;
    const VersionResource* pVersion;
};

// The program's resource library defines this; a module without one has an empty table.
const ResourceTable& AfxGetModuleResources();

[[nodiscard]] const DialogTemplate* AfxFindDialogTemplate(UINT nID);
[[nodiscard]] const IconResource* AfxFindIcon(HICON hIcon);
