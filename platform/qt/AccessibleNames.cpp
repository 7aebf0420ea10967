/*
 * Names a control for assistive technology, falling back to its window text when pItem or its
 * pszAccessibleName is null.
 */
#include "AccessibleNames.h"

#include "QtDisplayText.h"

QString accessibleNameFor(const CWnd& control, const DialogItemTemplate* pItem) {
    if (pItem && pItem->pszAccessibleName)
        return displayText(std::string_view(pItem->pszAccessibleName));
    return displayTextWithoutMnemonic(control.GetWindowText());
}
