#pragma once

#include "Messages.h"

#include <iterator>
#include <span>
#include <type_traits>

class CCmdTarget;

// One message as it is being delivered.
struct CMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// A handler bound to one message, notification code and control id. The call thunk knows the
// handler's class and form, so the table itself holds plain data.
struct CMessageMapEntry {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    LRESULT (*pfnCall)(CCmdTarget& target, const CMessage& msg);
};

// A class's table of handlers; messages it does not name go on to the base class's table.
struct CMessageMap {
    const CMessageMap* pBaseMap;
    std::span<const CMessageMapEntry> entries;
};

namespace message_map_detail {

template <typename> struct MemberOf;
template <typename R, typename C, typename... A> struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

template <typename R, typename C, typename... A> struct MemberOf<R (C::*)(A...) const> {
    using Class = C;
};

template <auto Handler> using ClassOf = typename MemberOf<decltype(Handler)>::Class;

template <auto Handler> ClassOf<Handler>& Target(CCmdTarget& target) {
    return static_cast<ClassOf<Handler>&>(target);
}

} // namespace message_map_detail

// WM_COMMAND with a notification code from one control, to a handler without arguments.
template <auto Handler> constexpr CMessageMapEntry OnCommandEntry(UINT nCode, UINT nID) {
    return {WM_COMMAND, nCode, nID, [](CCmdTarget& target, const CMessage&) -> LRESULT {
                (message_map_detail::Target<Handler>(target).*Handler)();
                return 0;
            }};
}

// WM_NOTIFY with a notification code from one control, to a handler that takes the header and
// a result the dispatcher has set to 0.
template <auto Handler> constexpr CMessageMapEntry OnNotifyEntry(UINT nCode, UINT nID) {
    return {WM_NOTIFY, nCode, nID, [](CCmdTarget& target, const CMessage& msg) -> LRESULT {
                LRESULT result = 0;
                (message_map_detail::Target<Handler>(target).*
                 Handler)(reinterpret_cast<NMHDR*>(msg.lParam), &result);
                return result;
            }};
}

// A window message, to a handler without arguments whose result, if any, is the message's.
template <auto Handler> constexpr CMessageMapEntry OnMessageEntry(UINT nMessage) {
    return {nMessage, 0, 0, [](CCmdTarget& target, const CMessage&) -> LRESULT {
                auto& object = message_map_detail::Target<Handler>(target);
                if constexpr (std::is_void_v<decltype((object.*Handler)())>) {
                    (object.*Handler)();
                    return 0;
                } else {
                    return static_cast<LRESULT>((object.*Handler)());
                }
            }};
}

namespace message_map_detail {

// Closes every table, so that each entry macro can end in a comma and a table can be empty.
inline constexpr CMessageMapEntry kEndOfMap{0, 0, 0, nullptr};

} // namespace message_map_detail

// A class's message map is declared by one line in its body, which declares the table and the
// virtual that finds it together, and defined in its source file:
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//         ON_BN_CLICKED(IDC_GO, &CMyDialog::OnGo)
//     END_MESSAGE_MAP()
// A declaration without a definition does not link; a definition without one does not compile.
// What follows the declaration in the class body is protected.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const CMessageMap* GetThisMessageMap();                                                 \
    [[nodiscard]] const CMessageMap* GetMessageMap() const override {                              \
        return GetThisMessageMap();                                                                \
    }

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const CMessageMap* theClass::GetThisMessageMap() {                                             \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static constexpr CMessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    message_map_detail::kEndOfMap                                                                  \
    }                                                                                              \
    ;                                                                                              \
    static const CMessageMap map{TheBaseClass::GetThisMessageMap(),                                \
                                 std::span(entries).first(std::size(entries) - 1)};                \
    return &map;                                                                                   \
    }

// The entries, each for one message, notification code and control id.
#define ON_BN_CLICKED(id, memberFxn) OnCommandEntry<memberFxn>(BN_CLICKED, id),
#define ON_COMMAND(id, memberFxn) OnCommandEntry<memberFxn>(0, id),
#define ON_NOTIFY(code, id, memberFxn) OnNotifyEntry<memberFxn>(code, id),
#define ON_MESSAGE_HANDLER(message, memberFxn) OnMessageEntry<memberFxn>(message),
#define ON_WM_PAINT() OnMessageEntry<&ThisClass::OnPaint>(WM_PAINT),
#define ON_WM_QUERYDRAGICON() OnMessageEntry<&ThisClass::OnQueryDragIcon>(WM_QUERYDRAGICON),
