#pragma once

#include "CWinApp.h"

// The application: opens the main dialog and ends when it closes.
class CRuneApp : public CWinApp {
public:
    CRuneApp() = default;
    ~CRuneApp() override = default;

    BOOL InitInstance() override;

    [[nodiscard]] const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    static const CMessageMap* GetThisMessageMap();
};
