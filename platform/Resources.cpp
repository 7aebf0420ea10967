#include "Resources.h"

#include <algorithm>

// Weak, so that the resource library linked into a program replaces it.
__attribute__((weak)) const ResourceTable& AfxGetModuleResources() {
    static const ResourceTable empty{{}, {}, nullptr};
    return empty;
}

namespace {

// The entry of that id in one of the table's lists, or null.
template <typename List, typename Id> auto FindById(const List& list, Id nID) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [nID](const auto& entry) { return entry.nID == nID; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

const DialogTemplate* AfxFindDialogTemplate(UINT nID) {
    return FindById(AfxGetModuleResources().dialogs, nID);
}

const IconResource* AfxFindIcon(HICON hIcon) {
    return FindById(AfxGetModuleResources().icons, hIcon);
}
