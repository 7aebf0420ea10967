/*
 * Checks the item models behind the dialog's list views against Qt's rules for models and against
 * the list controls they mirror. The first tests attach Qt's model tester, use or destroy the
 * dialog, and then read what a message handler collected. The later ones read flags and data,
 * write through the model or through the control, and count the signals and notifications that
 * follow. The collector has to be in place before a tester is attached, and its text is read once
 * the testers are gone.
 */
#include "ListCtrlModel.h"
#include "QtDialogFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

using namespace testing_support;

// Collects what QAbstractItemModelTester reports, so that a broken rule fails the test instead
// of only printing.
class TesterReports {
public:
    // Qt takes a plain function as its message handler, with no room for an object, so the static
    // pointer tells Collect where to store. One instance at a time can collect.
    TesterReports() : m_previous(qInstallMessageHandler(&Collect)) { s_pCurrent = this; }
    // The earlier handler is put back first, so no message reaches Collect through Qt after the
    // pointer is cleared.
    ~TesterReports() {
        qInstallMessageHandler(m_previous);
        s_pCurrent = nullptr;
    }
    TesterReports(const TesterReports&) = delete;
    TesterReports& operator=(const TesterReports&) = delete;

    // Everything reported, one line each; empty when the model kept every rule.
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& message : messages)
            text += message + "\n";
        return text;
    }

    std::vector<std::string> messages;

private:
    // Takes warnings and worse from any Qt source, not just the model tester, so an unrelated
    // warning fails the test too. Nothing is passed on to the earlier handler while this one is
    // installed.
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (s_pCurrent && type != QtDebugMsg && type != QtInfoMsg)
            s_pCurrent->messages.push_back(text.toStdString());
    }
    static inline TesterReports* s_pCurrent = nullptr;
    QtMessageHandler m_previous;
};

using Tester = QAbstractItemModelTester;
// In this mode the tester reports a broken rule as a Qt warning, which is the kind Collect keeps.
// The Fatal mode would abort the program instead.
constexpr auto kReport = QAbstractItemModelTester::FailureReportingMode::Warning;

class ListCtrlModelRules : public QtDialogFixture {};

// The three lists' models keep Qt's rules while the dialog fills, rebuilds and clears them.
TEST_F(ListCtrlModelRules, HoldWhileTheDialogIsUsed) {
    TesterReports reports;
    {
        // Left empty here because the views and their models exist only after Open. The inner
        // block destroys the testers before the reports are read.
        std::optional<Tester> runes, items, words;
        Open();
        runes.emplace(RuneView().model(), kReport);
        items.emplace(ItemView().model(), kReport);
        words.emplace(WordView().model(), kReport);

        QTest::mouseClick(&Button(IDC_ALL_RUNES), Qt::LeftButton);
        QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
        ClickRowText(WordView(), 3);
        Key(Qt::Key_Down);
        ClickCheckBox(RuneView(), 0);
        QTest::mouseClick(&Button(IDC_NO_ITEMS), Qt::LeftButton);
        // Shows that the last click really emptied the runeword list, so the removal of rows was
        // exercised while the testers watched.
        ASSERT_TRUE(Listed().empty());
    }
    EXPECT_EQ(reports.Text(), "");
}

TEST_F(ListCtrlModelRules, HoldWhenTheControlIsDestroyedFirst) {
    TesterReports reports;
    Open();
    {
        // Attached while the list still has its rows, so the tester sees the model lose them when
        // the window goes.
        Tester tester(RuneView().model(), kReport);
        dlg.DestroyWindow();
        // The view and its model belong to the fixture's window and outlive the control. The model
        // then has to answer as an empty one with no list behind it.
        EXPECT_EQ(RuneView().model()->rowCount(), 0);
        EXPECT_EQ(RuneView().listModel().list(), nullptr);
    }
    EXPECT_EQ(reports.Text(), "");
}

class ListCtrlModelData : public QtDialogFixture {};

TEST_F(ListCtrlModelData, OnlyTheFirstColumnOfACheckBoxListIsCheckable) {
    Open();
    QTest::mouseClick(&Button(IDC_ALL_RUNES), Qt::LeftButton);
    QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
    const QAbstractItemModel& runes = *RuneView().model();
    const QAbstractItemModel& words = *WordView().model();

    EXPECT_TRUE(runes.flags(runes.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(runes.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(words.flags(words.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    // A list without check boxes gives no value at all for this role. Unchecked would be a valid
    // value, and a view would draw a box for it.
    EXPECT_FALSE(words.index(0, 0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(words.index(0, 1).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(words.index(0, 1).data().toString().toStdString(), Words().GetItemText(0, 1).str());
    EXPECT_EQ(words.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_FALSE(runes.index(0, 0).data(Qt::EditRole).isValid()) << "nothing is edited";
}

TEST_F(ListCtrlModelData, SetDataChecksThroughTheControlAndTheDialogHearsIt) {
    Open();
    int notifications = 0;
    // lParam is read as a notification header only once the message is known to be WM_NOTIFY. The
    // comparison adds 1 for a message from the rune list and 0 for others.
    dlg.SetMessageSpy([&](const CMessage& msg) {
        notifications += msg.message == WM_NOTIFY &&
                         reinterpret_cast<const NMHDR*>(msg.lParam)->idFrom == IDC_RUNE_LIST;
    });
    QAbstractItemModel& runes = *RuneView().model();
    QSignalSpy changed(&runes, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(runes.setData(runes.index(4, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Runes().GetCheck(4), 1);
    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged is the list of roles. Naming the check state alone tells
    // views that the text is untouched.
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{Qt::CheckStateRole});

    // Setting the state it already has changes nothing and tells nobody.
    EXPECT_TRUE(runes.setData(runes.index(4, 0), Qt::Checked, Qt::CheckStateRole));
    // Both counters run on from the first call, so a value still at 1 means that the second call
    // added nothing.
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_FALSE(runes.setData(runes.index(4, 0), QStringLiteral("text"), Qt::EditRole));
    QAbstractItemModel& words = *WordView().model();
    EXPECT_FALSE(words.setData(words.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(runes.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
}

TEST_F(ListCtrlModelData, TextChangesAreReportedForTheirCellAndRole) {
    Open();
    QTest::mouseClick(&Button(IDC_ALL_RUNES), Qt::LeftButton);
    QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
    QAbstractItemModel& words = *WordView().model();
    // Created after the buttons have filled the list, so the single signal expected below can come
    // only from SetItemText.
    QSignalSpy changed(&words, &QAbstractItemModel::dataChanged);
    Words().SetItemText(2, 1, "Dern Dern");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), words.index(2, 1));
    EXPECT_EQ(changed[0][1].toModelIndex(), words.index(2, 1));
    EXPECT_TRUE(changed[0][2].value<QList<int>>().contains(Qt::DisplayRole));
    EXPECT_EQ(words.index(2, 1).data().toString(), QStringLiteral("Dern Dern"));
}

} // namespace
