#include "AccessibleNames.h"

#include "DisplayText.h"
#include "resource.h"

#include <algorithm>

namespace {

struct PurposeName {
    int nID;
    // cppcheck-suppress unusedStructMember ; read through the find_if below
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
        const auto* purpose = std::find_if(
            std::begin(kPurposeNames), std::end(kPurposeNames),
            [&](const PurposeName& entry) { return entry.nID == control.GetDlgCtrlID(); });
        if (purpose != std::end(kPurposeNames))
            return QString::fromLatin1(purpose->pszName);
    }
    return withoutMnemonic(displayText(control.GetWindowText()));
}
