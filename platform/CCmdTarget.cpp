#include "CCmdTarget.h"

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
    // A walk an entry at a time, not the library's search, which sets up for long tables: most
    // are short or empty, and a control's every message passes through them before its default.
    for (const CMessageMap* map = GetMessageMap(); map; map = map->pBaseMap) {
        for (const CMessageMapEntry& entry : map->entries) {
            // cppcheck-suppress useStlAlgorithm
            if (Matches(entry, msg)) {
                result = entry.pfnCall(*this, msg);
                return true;
            }
        }
    }
    return false;
}
