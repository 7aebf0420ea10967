// A long session of a random user on the real dialog, in its real window and modal loop on Qt's
// offscreen platform, with the sample data (33 runes, 168 runewords, 18 item types). The user
// leaves by "Exit" at the end. TAVORIN_SOAK_EVENTS and TAVORIN_SOAK_SEED change the length and
// the user; a failure names the event and the seed.

#include "CWinApp.h"
#include "QtDialogView.h"
#include "QtPresenter.h"
#include "ReferenceData.h"
#include "RuneDlg.h"
#include "SoakRules.h"
#include "SoakUser.h"
#include "TempDir.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

using namespace testing_support;

constexpr int kEventsBetweenFullChecks = 100;

// The real presenter, except that a message box is recorded instead of waiting for a click: no
// input makes the program show one, and a box left open would stop the run.
class SoakPresenter : public QtPresenter {
public:
    int MessageBox(CWnd*, const CString& strText, const CString&, UINT) override {
        boxes.emplace_back(strText.str());
        return IDOK;
    }
    void ShowHelp(const CString&) override {}

    std::vector<std::string> boxes;
};

int FromEnvironment(const char* pszName, int nDefault) {
    const char* pszValue = std::getenv(pszName);
    return pszValue && *pszValue ? std::atoi(pszValue) : nDefault;
}

reference::Data SampleData() {
    auto read = [](const char* pszName) {
        std::ifstream in(SampleDir() / pszName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    reference::Data data;
    reference::ReadRuneNames(data, read("runenames.txt"));
    reference::ReadRunewords(data, read("runewords.txt"));
    reference::ReadItemTypes(data, read("itemtypes.txt"));
    return data;
}

TEST(Soak, RandomInputOnTheRealDialogKeepsItsRules) {
    const int nEvents = FromEnvironment("TAVORIN_SOAK_EVENTS", 20000);
    const auto nSeed = static_cast<uint32_t>(FromEnvironment("TAVORIN_SOAK_SEED", 20261222));
    const reference::Data data = SampleData();
    CurrentDirScope cwd(SampleDir());
    SoakPresenter presenter;
    CPresenter* pPrevious = AfxGetApp()->GetPresenter();
    AfxGetApp()->SetPresenter(&presenter);

    CRuneDlg dlg;
    int nPlayed = 0;
    int nFullChecks = 0;
    QTimer::singleShot(0, [&] {
        QtDialogView* pWindow = presenter.windowOf(dlg);
        if (!pWindow || !QTest::qWaitForWindowExposed(pWindow)) {
            ADD_FAILURE() << "the dialog's window did not open";
            dlg.EndDialog(IDCANCEL);
            return;
        }
        {
            SoakRules rules(dlg, *pWindow, data);
            SoakUser user(*pWindow, nSeed);
            rules.CheckEverything("after set-up");
            while (nPlayed < nEvents && !::testing::Test::HasFailure()) {
                rules.BeforeEvent();
                const std::string strEvent = user.Act();
                ++nPlayed;
                const std::string strWhen = "event " + std::to_string(nPlayed) + " (" + strEvent +
                                            "), seed " + std::to_string(nSeed);
                rules.AfterEvent(strWhen);
                if (nPlayed % kEventsBetweenFullChecks == 0) {
                    rules.CheckEverything(strWhen);
                    ++nFullChecks;
                }
            }
        }
        QTest::mouseClick(pWindow->controlWidget(IDOK), Qt::LeftButton);
        if (!dlg.IsEnded()) {
            ADD_FAILURE() << "\"Exit\" did not end the dialog";
            dlg.EndDialog(IDCANCEL);
        }
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    AfxGetApp()->SetPresenter(pPrevious);

    EXPECT_EQ(nPlayed, nEvents);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front();
    std::cout << "soak: " << nPlayed << " events, " << nFullChecks << " full checks, seed " << nSeed
              << "\n";
    ::testing::Test::RecordProperty("events", nPlayed);
    ::testing::Test::RecordProperty("full_checks", nFullChecks);
}

} // namespace
