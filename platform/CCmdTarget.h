#pragma once

#include "MessageMap.h"

// Anything that has a message map: windows and the application.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Finds the handler for the message in this class's map or a base class's, runs it and
    // stores its result. False when no map names the message.
    bool DispatchToMap(const CMessage& msg, LRESULT& result);

    [[nodiscard]] virtual const CMessageMap* GetMessageMap() const { return GetThisMessageMap(); }

protected:
    static const CMessageMap* GetThisMessageMap();
};
