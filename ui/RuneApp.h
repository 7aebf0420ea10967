#pragma once

#include "CWinApp.h"

// The application: opens the main dialog and ends when it closes.
class CRuneApp : public CWinApp {
public:
    CRuneApp() = default;
    ~CRuneApp() override = default;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
