#include "Resources.h"

// Weak, so that the resource library linked into a program replaces it.
__attribute__((weak)) const ResourceTable& AfxGetModuleResources() {
    static const ResourceTable empty{{}, {}, nullptr};
    return empty;
}

const DialogTemplate* AfxFindDialogTemplate(UINT nID) {
    for (const DialogTemplate& dlg : AfxGetModuleResources().dialogs) {
        if (dlg.nID == nID)
            return &dlg;
    }
    return nullptr;
}

const IconResource* AfxFindIcon(HICON hIcon) {
    for (const IconResource& icon : AfxGetModuleResources().icons) {
        if (icon.nID == hIcon)
            return &icon;
    }
    return nullptr;
}
