/*
 * Drives the rune dialog by window messages and checks what comes of them: its message table, its
 * controls, its modal result, its painting and a whole modal run. Tests on the fixture call
 * CreateDialog before they send messages, then read the answer from dlg, from a paint observer or
 * from the fixture's presenter. The application's test goes another way: InitInstance makes the
 * dialog itself, and a script handed to the presenter plays the user inside the modal loop.
 */
#include "DialogFixture.h"
#include "Gdi.h"
#include "RuneApp.h"
#include "VersionFields.h"

#include <tuple>

namespace {

using namespace testing_support;

// Reads the dialog's own table, most derived first.
class MapReader : public CRuneDlg {
public:
    // GetThisMessageMap is static, so the table is read without making a dialog or a window.
    static const CMessageMap* Map() { return GetThisMessageMap(); }
};

TEST(MessageMap, NamesTheSixteenEntriesInOrder) {
    using Entry = std::tuple<UINT, UINT, UINT>;
    // Each entry is message, notification code and control id. Comparing whole vectors checks
    // number and order too, so an entry added, dropped or moved in the dialog's map must be
    // changed here as well. IDOK, IDCANCEL and ID_HELP have no entry, so those commands are
    // answered outside this table.
    const std::vector<Entry> expected{
        {WM_PAINT, 0, 0},
        {WM_QUERYDRAGICON, 0, 0},
        {WM_NOTIFY, LVN_ITEMCHANGED, IDC_RUNEWORD_LIST},
        {WM_NOTIFY, LVN_ITEMCHANGED, IDC_RUNE_LIST},
        {WM_COMMAND, BN_CLICKED, IDC_ALL_RUNES},
        {WM_COMMAND, BN_CLICKED, IDC_NO_RUNES},
        {WM_COMMAND, BN_CLICKED, IDC_COMMON},
        {WM_COMMAND, BN_CLICKED, IDC_SEMI_RARE},
        {WM_COMMAND, BN_CLICKED, IDC_EXTREMELY_RARE},
        {WM_COMMAND, BN_CLICKED, IDC_ALL_ITEMS},
        {WM_COMMAND, BN_CLICKED, IDC_NO_ITEMS},
        {WM_COMMAND, BN_CLICKED, IDC_ALL_WEAPONS},
        {WM_COMMAND, BN_CLICKED, IDC_MELEE_WEAPONS},
        {WM_COMMAND, BN_CLICKED, IDC_MISSILE_WEAPONS},
        {WM_NOTIFY, LVN_ITEMCHANGED, IDC_ITEM_LIST},
        {WM_COMMAND, BN_CLICKED, IDC_ALL_DEFENCE},
    };
    std::vector<Entry> actual;
    for (const CMessageMapEntry& e : MapReader::Map()->entries)
        actual.emplace_back(e.nMessage, e.nCode, e.nID);
    EXPECT_EQ(actual, expected);
}

class MainDialog : public DialogFixture {};

TEST_F(MainDialog, IsBuiltFromItsTemplate) {
    CreateDialog();
    EXPECT_EQ(dlg.GetWindowText(), TAVORIN_CAPTION);
    const auto children = dlg.GetChildren();
    // Stops the test on a mismatch, since the loop below uses the children's count to index the 18
    // ids.
    ASSERT_EQ(children.size(), 18u);
    // The order is checked by place because IDC_STATIC stands here twice and an id could not tell
    // the two apart. The web view's tests use the same places as handles, such as 0 for the rune
    // list and 17 for IDOK.
    const int ids[] = {IDC_RUNE_LIST,       IDC_ITEM_LIST,   IDC_RUNEWORD_LIST,
                       IDC_DESCRIPTION,     IDC_STATIC,      IDC_ALL_RUNES,
                       IDC_NO_RUNES,        IDC_COMMON,      IDC_SEMI_RARE,
                       IDC_EXTREMELY_RARE,  IDC_STATIC,      IDC_ALL_ITEMS,
                       IDC_NO_ITEMS,        IDC_ALL_WEAPONS, IDC_MELEE_WEAPONS,
                       IDC_MISSILE_WEAPONS, IDC_ALL_DEFENCE, IDOK};
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->GetDlgCtrlID(), ids[i]) << i;
    CString caption;
    dlg.GetDlgItem(IDC_COMMON)->GetWindowText(caption);
    EXPECT_EQ(caption, "&Common");
    EXPECT_TRUE(dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_ITEM_LIST)) != nullptr);
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->GetStyle() & BS_DEFPUSHBUTTON);
}

// The dialog keeps its controls from its set-up: made again on the same object, it rebuilds
// into its new ones, and a rebuild asked of it while its window is gone harms nothing.
TEST_F(MainDialog, RebuildsIntoTheControlsOfItsLatestWindow) {
    CreateDialog();
    ASSERT_TRUE(dlg.DestroyWindow());
    dlg.RefreshRunewords();
    ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
    // Held by reference, so the comparison below reads the count as it stands after both presses.
    // Each press must cost one rebuild, however many rows it ticks.
    const int& rebuilds = CountRebuilds();
    Press(IDC_ALL_RUNES);
    Press(IDC_ALL_ITEMS);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_FALSE(Listed().empty());
    EXPECT_EQ(Words().GetItemCount(), static_cast<int>(Listed().size()));
}

struct EndCase {
    const char* title;
    UINT message;
    WPARAM wParam;
    INT_PTR result;
    // GoogleTest finds this by argument-dependent lookup and prints the title for a failed case
    // instead of the struct's bytes.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.title; }
};

class EndingTheDialog : public DialogFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingTheDialog, EndsWithItsCode) {
    CreateDialog();
    dlg.SendMessage(GetParam().message, GetParam().wParam, 0);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetModalResult(), GetParam().result);
}

// MAKEWPARAM puts the control id in the low word and the notification code in the high word. The
// titles become part of the test names, as in Cases/EndingTheDialog.EndsWithItsCode/escape, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndingTheDialog,
    ::testing::Values(EndCase{"exitButton", WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), IDOK},
                      EndCase{"escape", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), IDCANCEL},
                      EndCase{"closeBox", WM_CLOSE, 0, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(MainDialog, ExitButtonClickGoesThroughTheMessageMap) {
    CreateDialog();
    // The button itself has to turn the click into a command for its parent, a step that the cases
    // above pass over by sending WM_COMMAND directly.
    dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

TEST_F(MainDialog, HelpGoesOnToTheApplication) {
    CreateDialog();
    AfxGetApp()->m_strHelpFilePath = "/usr/share/tavorin/help/index.html";
    dlg.SendMessage(WM_COMMAND, ID_HELP, 0);
    EXPECT_EQ(presenter.helpFiles, std::vector<std::string>{"/usr/share/tavorin/help/index.html"});
    EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(MainDialog, DragIconIsTheApplicationIcon) {
    CreateDialog();
    EXPECT_EQ(static_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)),
              AfxGetApp()->LoadIcon(IDI_MAIN_ICON));
    // Two failed loads would both give 0 and compare equal above; this rules that out.
    EXPECT_NE(AfxGetApp()->LoadIcon(IDI_MAIN_ICON), 0u);
}

struct IconCase {
    int client;
    int origin;
};

// Hears what a window painted, as a presenter would.
class PaintRecorder : public CWndObserver {
public:
    // Copies the device context, so that its drawings can be read once the paint is over.
    void OnWindowPainted(CWnd&, const CDC& dc) override { paints.push_back(dc); }
    std::vector<CDC> paints;
};

TEST_F(MainDialog, CentresTheIconWhenMinimised) {
    CreateDialog();
    PaintRecorder recorder;
    dlg.SetObserver(&recorder);
    // The origins fit (client - 32 + 1) / 2 with division towards zero: 37 gives 6 / 2 = 3, 36
    // gives 5 / 2 = 2, 30 gives -1 / 2 = 0 and 29 gives -2 / 2 = -1. Rounding down instead would
    // fail at 30.
    const IconCase cases[] = {{32, 0}, {37, 3}, {36, 2}, {31, 0}, {30, 0}, {29, -1}};
    dlg.SetIconic(true);
    for (const IconCase& c : cases) {
        // Cleared before the move, so the single paint expected below must come from WM_PAINT
        // alone.
        recorder.paints.clear();
        dlg.MoveWindow(0, 0, c.client, c.client);
        dlg.SendMessage(WM_PAINT);
        ASSERT_EQ(recorder.paints.size(), 1u) << c.client;
        const CDC& paint = recorder.paints[0];
        EXPECT_TRUE(paint.IsBackgroundErased());
        ASSERT_EQ(paint.GetIconDrawings().size(), 1u) << c.client;
        EXPECT_EQ(paint.GetIconDrawings()[0].x, c.origin) << c.client;
        EXPECT_EQ(paint.GetIconDrawings()[0].y, c.origin) << c.client;
    }
    dlg.SetObserver(nullptr);
}

TEST_F(MainDialog, PaintsNothingItselfWhenNotMinimised) {
    CreateDialog();
    PaintRecorder recorder;
    dlg.SetObserver(&recorder);
    dlg.SendMessage(WM_PAINT);
    // The recorder is a local and dies before the fixture's dlg, which must let go of the pointer
    // first.
    dlg.SetObserver(nullptr);
    EXPECT_TRUE(recorder.paints.empty());
}

// The destructor at the end of the scope is part of the test: it runs on a dialog for which Create
// was never called.
TEST(MainDialogLife, ObjectWithoutAWindowDeletesNothing) {
    CRuneDlg dlg;
    EXPECT_EQ(dlg.GetData(), nullptr);
    EXPECT_FALSE(dlg.IsRefreshEnabled());
}

TEST(MainDialogLife, TemplateThatDoesNotExistFailsTheModalRun) {
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
}

class Application : public DialogFixture {};

TEST_F(Application, RunsTheDialogModallyAndEndsWithoutAMainWindow) {
    dir.WriteDataFiles(FixtureRuneNames(), FixtureRunewords(), FixtureItemTypes());
    // The data files must be in the current folder before InitInstance sets the dialog up.
    cwd.emplace(dir.path());
    std::vector<std::string> seen;
    // Runs while the modal loop is on, the only time the dialog can be reached, so the rows are
    // copied out to seen. Ticking rune row 0 and then all item types leaves one runeword, "One".
    // The IDOK command at the end is what ends the loop.
    presenter.script = [&](CDialog& modal) {
        EXPECT_EQ(AfxGetApp()->m_pMainWnd, &modal);
        auto& runes = *static_cast<CListCtrl*>(modal.GetDlgItem(IDC_RUNE_LIST));
        runes.SetCheck(0);
        modal.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_ITEMS, BN_CLICKED), 0);
        auto& words = *static_cast<CListCtrl*>(modal.GetDlgItem(IDC_RUNEWORD_LIST));
        for (int row = 0; row < words.GetItemCount(); ++row)
            seen.emplace_back(words.GetItemText(row, 0).str());
        modal.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
    // FALSE is the normal result here: in MFC it tells the framework to leave the program instead
    // of starting the main message loop.
    EXPECT_FALSE(AfxGetApp()->InitInstance());
    EXPECT_EQ(presenter.modalLoops, 1);
    EXPECT_EQ(presenter.endRequests, 1);
    EXPECT_EQ(presenter.unendedLoops, 0);
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"One"});
}

} // namespace
