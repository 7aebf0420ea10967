/*
 * Drives a TestDialog by messages alone and checks what comes back: clicks counted by its
 * handlers, boxes caught by a recording presenter, texts and return codes. Nearly every test calls
 * Create first, since the controls exist only while the window does; the modal test leaves that to
 * DoModal.
 */
#include "CWinApp.h"
#include "MessageBox.h"
#include "RecordingPresenter.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLayer, ButtonClickReachesTheParentsMap) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTestDialog));
    dlg.GetDlgItem(kButton)->SendMessage(BM_CLICK);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kButton, BN_CLICKED), 0);
    // The click and the hand-made BN_CLICKED count one each and this message none, which gives 2.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kButton, 5), 0); // another code: not the entry's
    EXPECT_EQ(dlg.clicks, 2);
}

TEST(WindowLayer, AnExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTestDialog));
    const CWinApp app("Program");
    // Has to be in place before the click, because it records the box the exception leads to.
    testing_support::RecordingPresenter presenter;
    dlg.GetDlgItem(kThrowingButton)->SendMessage(BM_CLICK);
    // Stops the test here if no box came, as the next lines read boxes[0].
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].caption, "Program");
    EXPECT_NE(presenter.boxes[0].text.find("broken.txt"), std::string::npos)
        << presenter.boxes[0].text;
    EXPECT_EQ(presenter.boxes[0].type, MB_ICONERROR);
    // A second, ordinary click shows that the dialog still handles messages after the exception.
    dlg.GetDlgItem(kButton)->SendMessage(BM_CLICK);
    EXPECT_EQ(dlg.clicks, 1);
}

TEST(WindowLayer, DestroyingTheWindowLeavesNoControls) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTestDialog));
    EXPECT_FALSE(dlg.Create(kTestDialog)); // one window per object
    EXPECT_EQ(dlg.GetChildren().size(), 6u);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(dlg.IsCreated());
    EXPECT_EQ(dlg.GetDlgItem(kButton), nullptr);
    // Without a window the message returns 0 and does not reach the map, so the click count stays
    // 0.
    EXPECT_EQ(dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kButton, BN_CLICKED), 0), 0);
    EXPECT_EQ(dlg.clicks, 0);
    EXPECT_TRUE(dlg.Create(kTestDialog)); // and can be made again
}

TEST(WindowLayer, WindowTextKeepsEveryByte) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTestDialog));
    CWnd* edit = dlg.GetDlgItem(kEdit);
    // The length is given because a string made from the bare literal would end at the zero byte,
    // after "a".
    const CString text(std::string("a\0b\r\nc", 6));
    edit->SetWindowText(text);
    CString back;
    edit->GetWindowText(back);
    EXPECT_EQ(back, text);
}

TEST(WindowLayer, HeadlessModalRunEndsAtOnce) {
    TestDialog dlg;
    // With nobody there to end the dialog, the run returns as if it had been cancelled.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg.IsCreated());
}

} // namespace
