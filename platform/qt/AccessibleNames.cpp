#include "AccessibleNames.h"

#include "QtDisplayText.h"

QString accessibleNameFor(const CWnd& control, const DialogItemTemplate* pItem) {
    if (pItem && pItem->pszAccessibleName)
        return displayText(pItem->pszAccessibleName);
    return displayTextWithoutMnemonic(control.GetWindowText());
}
