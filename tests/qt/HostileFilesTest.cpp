// The real window opened in a hostile folder: it shows a bounded part of every text, draws at
// once, answers clicks and ends with Escape, whatever size the files are.

#include "DisplayText.h"
#include "HostileFolders.h"
#include "QtDialogFixture.h"

#include <QMessageBox>
#include <QTimer>

#include <map>

namespace {

using namespace testing_support;

// The message boxes expected while a folder opens, by the folder's title and in order of
// appearance. A title that is not listed expects none.
const std::map<std::string, std::vector<std::string>> kBoxes = {
    {"folderInAFilesPlace", {"File not found: '.\\itemtypes.txt'"}},
    {"fifo", {"File not found: '.\\runenames.txt'"}},
};

// Runs once for each folder that HostileFolders returns, with the folder's title as the test's
// name.
class HostileFolderWindow : public QtDialogFixture,
                            public ::testing::WithParamInterface<HostileFolder> {
protected:
    // Every row of the view shows at most the bound, and the ellipsis when its bytes hold more.
    void ExpectBoundedRows(QAbstractItemView& view, CListCtrl& list) {
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString shown = model.index(row, column).data().toString();
                const size_t bytes = list.GetItemTextView(row, column).size();
                // The extra character is room for the ellipsis that follows a cut text.
                ASSERT_LE(static_cast<size_t>(shown.size()), kMaxShownChars + 1);
                if (bytes > kMaxShownChars) {
                    EXPECT_TRUE(shown.endsWith(QChar(kShownTextCut))) << row << "," << column;
                }
            }
        }
    }
};

TEST_P(HostileFolderWindow, ShowsABoundedPartAnswersClicksAndEndsWithEscape) {
    const HostileFolder& c = GetParam();
    // A folder that cannot be made here is skipped, not counted as a failure.
    if (!MakeHostileFolder(dir, c))
        GTEST_SKIP() << "this system cannot make " << c.title;
    std::vector<std::string> boxes;
    // Opening can stop in a modal message box, and control does not return here until it is
    // dismissed. The timer keeps firing inside the box's own event loop, notes the text and clicks
    // the first button, so it has to be started before the dialog opens.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            pBox && pBox->isVisible()) {
            boxes.push_back(pBox->text().toStdString());
            QTest::mouseClick(pBox->buttons().front(), Qt::LeftButton);
        }
    });
    poll.start(10);
    OpenIn(dir.path(), TemplateFont());
    poll.stop();
    const auto wanted = kBoxes.find(c.title);
    EXPECT_EQ(boxes, wanted == kBoxes.end() ? std::vector<std::string>{} : wanted->second);

    // Grabbing renders the window and its children at once, so the drawing code has run on these
    // texts.
    EXPECT_FALSE(window->grab().isNull());
    ExpectBoundedRows(RuneView(), Runes());
    ExpectBoundedRows(ItemView(), Items());

    // Checking all runes and all items lets the runeword list fill before its rows are examined.
    QTest::mouseClick(&Button(IDC_ALL_RUNES), Qt::LeftButton);
    QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
    ExpectBoundedRows(WordView(), Words());
    // Some folders may yield no runeword, and then there is no row to click.
    if (Words().GetItemCount() > 0) {
        ClickRowText(WordView(), 0);
        const QString shown = DescriptionBox().toPlainText();
        EXPECT_LE(static_cast<size_t>(shown.size()), kMaxShownChars + 1);
        // Checked in both directions: a longer description ends with the ellipsis and one within
        // the bound does not. The row check above covers only the first half.
        EXPECT_EQ(Description().size() > kMaxShownChars, shown.endsWith(QChar(kShownTextCut)));
    }
    EXPECT_FALSE(window->grab().isNull());

    Key(Qt::Key_Escape);
    EXPECT_TRUE(dlg.IsEnded());
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFolderWindow, ::testing::ValuesIn(HostileFolders()),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
