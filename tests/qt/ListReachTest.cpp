#include "QtDialogFixture.h"

#include <QScrollBar>

#include <string>

namespace {

using namespace testing_support;

// Every row of both check-box lists, reached as a user reaches it: a click on the box where it
// is drawn. Run at each screen scale the tests are given (see CMakeLists.txt).
class ListReach : public QtDialogFixture {
protected:
    template <typename View> std::vector<int> Checks(const View& view) {
        std::vector<int> states;
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(); ++row)
            states.push_back(model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return states;
    }

    // Every row's box and text wholly inside the viewport, and the view not scrolled.
    template <typename View> void ExpectAllRowsShown(View& view, const std::string& when) {
        EXPECT_EQ(view.horizontalScrollBar()->value(), 0) << when;
        EXPECT_EQ(view.verticalScrollBar()->value(), 0) << when;
        const QRect visible = view.viewport()->rect();
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            const QRect cell = view.visualRect(view.model()->index(row, 0));
            EXPECT_TRUE(visible.contains(cell))
                << when << ": row " << row << " at " << cell.x() << "," << cell.y() << " "
                << cell.width() << "x" << cell.height();
            EXPECT_TRUE(visible.contains(view.checkBoxRect(row))) << when << ": box " << row;
        }
    }

    // Clicks each row's box in turn: exactly that row changes, and nothing scrolls away.
    template <typename View> void ClickEveryBox(View& view, const std::string& name) {
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            std::vector<int> expected = Checks(view);
            expected[static_cast<size_t>(row)] ^= 1;
            ClickCheckBox(view, row);
            EXPECT_EQ(Checks(view), expected) << name << " row " << row;
            ExpectAllRowsShown(view, name + " after clicking row " + std::to_string(row));
        }
    }
};

TEST_F(ListReach, EveryRuneAndItemBoxTogglesItsOwnRowWhereItIsDrawn) {
    Open();
    ExpectAllRowsShown(RuneView(), "runes at the start");
    ClickEveryBox(RuneView(), "runes");
    ClickEveryBox(ItemView(), "items");
}

TEST_F(ListReach, TheRuneListNeverScrollsOnAClickAKeyOrTypeAhead) {
    Open();
    ListModeView& view = RuneView();
    // The rarest rune, last of the third column; then the keys that move the focus furthest.
    ClickRowText(view, 32);
    ExpectAllRowsShown(view, "a click on the last rune's name");
    EXPECT_EQ(Runes().GetNextItem(-1, LVNI_FOCUSED), 32);
    const std::pair<int, const char*> keys[] = {{Qt::Key_Home, "Home"},
                                                {Qt::Key_End, "End"},
                                                {Qt::Key_Right, "Right"},
                                                {Qt::Key_PageDown, "Page Down"},
                                                {Qt::Key_Left, "Left"}};
    for (const auto& [key, name] : keys) {
        Key(key);
        ExpectAllRowsShown(view, std::string("after ") + name);
    }
    // Type-ahead to a rune of the third column by its first letter.
    const QString last = view.model()->index(32, 0).data().toString();
    QTest::keyClicks(&view, last.left(1));
    ExpectAllRowsShown(view, "after typing " + last.left(1).toStdString());
    // The wheel moves nothing either.
    QWheelEvent wheel(QPointF(10, 10), view.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    ExpectAllRowsShown(view, "after the wheel");
}

} // namespace
