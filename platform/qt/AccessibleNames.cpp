#include "AccessibleNames.h"

#include "DisplayText.h"
#include "resource.h"

namespace {

struct PurposeName {
    int nID;
    const char* pszName;
};

// The lists' window texts are placeholders nobody sees, and the text box shows changing
// descriptions, so these name what the controls are for.
constexpr PurposeName kPurposeNames[] = {
    {IDC_RUNE_LIST, "Runes"},
    {IDC_ITEM_LIST, "Item types"},
    {IDC_RUNEWORD_LIST, "Runewords"},
    {IDC_DESCRIPTION, "Runeword description"},
};

} // namespace

QString accessibleNameFor(const CWnd& control) {
    // Labels carry no id of their own.
    if (control.GetDlgCtrlID() != IDC_STATIC) {
        for (const PurposeName& purpose : kPurposeNames) {
            if (purpose.nID == control.GetDlgCtrlID())
                return QString::fromLatin1(purpose.pszName);
        }
    }
    return withoutMnemonic(displayText(control.GetWindowText()));
}
