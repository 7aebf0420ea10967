#pragma once

#include "CString.h"
#include "Types.h"

class CDialog;
class CWnd;

// Draws the layer's windows on a real screen and turns the user's actions into the layer's own
// calls. The layer runs headless while the application has none.
class CPresenter {
public:
    virtual ~CPresenter() = default;

    // Shows a modal box and returns the button pressed.
    virtual int MessageBox(CWnd* pOwner, const CString& strText, const CString& strCaption,
                           UINT nType) = 0;
    // Shows the created dialog and runs its modal loop until EndModalLoop.
    virtual void RunModalLoop(CDialog& dlg) = 0;
    virtual void EndModalLoop(CDialog& dlg) = 0;
    // Opens the application's help.
    virtual void ShowHelp(const CString& strHelpFile) = 0;
};
