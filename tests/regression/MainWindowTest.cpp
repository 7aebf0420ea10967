#include "CDialog.h"
#include "CWinApp.h"

#include <gtest/gtest.h>

namespace {

// The application records its dialog as the main window before opening it. A dialog whose
// template is missing never gets a window, so nothing clears that record when the window goes;
// the object going must, or the entry point would later destroy a dialog that no longer exists.
TEST(MainWindow, IsForgottenWhenADialogThatNeverOpenedGoes) {
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(pApp, nullptr);
    {
        CDialog dlg(9999); // no template of that id
        pApp->m_pMainWnd = &dlg;
        EXPECT_EQ(dlg.DoModal(), -1);
        EXPECT_EQ(pApp->m_pMainWnd, &dlg);
    }
    EXPECT_EQ(pApp->m_pMainWnd, nullptr);
}

} // namespace
