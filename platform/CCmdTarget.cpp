#include "CCmdTarget.h"

#include <algorithm>

namespace {

bool Matches(const CMessageMapEntry& entry, const CMessage& msg) {
    if (entry.nMessage != msg.message)
        return false;
    switch (msg.message) {
    case WM_COMMAND:
        return entry.nCode == HIWORD(msg.wParam) && entry.nID == LOWORD(msg.wParam);
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(msg.lParam);
        return header && entry.nCode == header->code && entry.nID == header->idFrom;
    }
    default:
        return true;
    }
}

} // namespace

const CMessageMap* CCmdTarget::GetThisMessageMap() {
    static const CMessageMap map{nullptr, {}};
    return &map;
}

bool CCmdTarget::DispatchToMap(const CMessage& msg, LRESULT& result) {
    // The ranges search walks an entry at a time, with no set-up for long tables: most are
    // short or empty, and a control's every message passes through them before its default.
    for (const CMessageMap* map = GetMessageMap(); map; map = map->pBaseMap) {
        const auto entry = std::ranges::find_if(
            map->entries, [&msg](const CMessageMapEntry& e) { return Matches(e, msg); });
        if (entry != map->entries.end()) {
            result = entry->pfnCall(*this, msg);
            return true;
        }
    }
    return false;
}
