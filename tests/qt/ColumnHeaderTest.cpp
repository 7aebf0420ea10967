/*
 * Works the runeword list's header and cells with the mouse and checks that two widths agree: the
 * one the control stores in design pixels and the one the view shows in screen pixels, tied
 * together by toPixelWidth. The fixture turns a user's gesture into events at a divider and
 * measures texts in the view's own font. The tests cover dragging, fitting by double click, clicks
 * on a heading, and tooltips for texts that are cut off. The list starts empty, so tests that need
 * rows call ListEveryRuneword after Open.
 */
#include "ListRowDelegate.h"
#include "QtDialogFixture.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include <ostream>

namespace {

using namespace testing_support;

// The runeword list's header, driven through its dividers as a user does.
class ColumnHeader : public QtDialogFixture {
protected:
    QHeaderView& Header() { return *WordView().header(); }
    // Item views take mouse events on their viewport, and the section positions used below are in
    // its coordinates.
    QWidget& HeaderArea() { return *Header().viewport(); }

    // Just left of the divider on the column's right-hand side, where a user grabs it.
    QPoint Divider(int column) {
        // Position plus size is already the next column's first pixel, so one less is the last of
        // this column: a section at 110 that is 120 wide gives 229.
        return {Header().sectionViewportPosition(column) + Header().sectionSize(column) - 1,
                Header().height() / 2};
    }
    void Drag(int column, int dx) {
        const QPoint from = Divider(column);
        const QPoint to = from + QPoint(dx, 0);
        QTest::mousePress(&HeaderArea(), Qt::LeftButton, {}, from);
        // A stop half-way makes this a drag in steps. The result must follow the distance from the
        // press: for 80 the moves lie at 40 and 80, and adding them up would wrongly widen by 120.
        QTest::mouseMove(&HeaderArea(), from + QPoint(dx / 2, 0));
        QTest::mouseMove(&HeaderArea(), to);
        QTest::mouseRelease(&HeaderArea(), Qt::LeftButton, {}, to);
    }
    void DoubleClickDivider(int column) {
        QTest::mouseDClick(&HeaderArea(), Qt::LeftButton, {}, Divider(column));
    }

    // Every rune and every item type checked, so that every runeword is listed.
    void ListEveryRuneword() {
        QTest::mouseClick(&Button(IDC_ALL_RUNES), Qt::LeftButton);
        QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_GT(Words().GetItemCount(), 100);
    }

    [[nodiscard]] int ShownWidth(int column) { return WordView().columnWidth(column); }
    // The bare text without cell margins, so a column that shows it whole is somewhat wider.
    [[nodiscard]] int TextWidth(const CString& text) {
        return WordView().fontMetrics().horizontalAdvance(
            QString::fromStdString(std::string(text.str())));
    }
    [[nodiscard]] int WidestText(int column) {
        int widest = 0;
        for (int row = 0; row < Words().GetItemCount(); ++row)
            widest = std::max(widest, TextWidth(Words().GetItemText(row, column)));
        return widest;
    }
    // Puts the question to the view's own delegate, with an option that holds the view's font and
    // the cell's rectangle, so the answer is the one the tooltip depends on and not a second
    // reckoning. The cast requires that the view's delegate is a ListRowDelegate.
    [[nodiscard]] bool Elided(int row, int column) {
        QStyleOptionViewItem option;
        option.initFrom(&WordView());
        option.widget = &WordView();
        const QModelIndex index = WordView().model()->index(row, column);
        option.rect = WordView().visualRect(index);
        return static_cast<ListRowDelegate*>(WordView().itemDelegate())->isElided(option, index);
    }
    [[nodiscard]] int ElidedRows(int column) {
        int elided = 0;
        for (int row = 0; row < Words().GetItemCount(); ++row)
            elided += Elided(row, column) ? 1 : 0;
        return elided;
    }
};

struct DividerDrag {
    const char* name;
    int column;
    // The width the set-up gives the column, in design pixels.
    int nSetUpWidth;
    // In screen pixels, as the mouse moves, unlike the width above.
    int dx;
};

void PrintTo(const DividerDrag& value, std::ostream* pOut) {
    *pOut << value.name;
}

// The drags reach both extremes: far past the list's edge, and so far left that the width would
// fall below zero.
const DividerDrag kDividerDrags[] = {
    {"WidensTheRuneOrder", 1, 120, 80},
    {"NarrowsTheRuneword", 0, 110, -40},
    {"WidensTheLastColumnPastTheList", 2, 130, 300},
    {"NarrowsAColumnToNothingAtMost", 1, 120, -1000},
};

class DividerDrags : public ColumnHeader, public ::testing::WithParamInterface<DividerDrag> {};

TEST_P(DividerDrags, SetTheColumnsWidthInTheControlAndLeaveTheOthers) {
    Open();
    const DividerDrag& drag = GetParam();
    ASSERT_EQ(Words().GetColumnWidth(drag.column), drag.nSetUpWidth) << "the set-up's width";
    std::vector<int> widthsBefore;
    for (int column = 0; column < 3; ++column)
        widthsBefore.push_back(Words().GetColumnWidth(column));
    const int pixelsBefore = ShownWidth(drag.column);

    Drag(drag.column, drag.dx);

    // The expected width stops at zero, as the drag by -1000 would otherwise give a negative one.
    const int wanted = std::max(0, pixelsBefore + drag.dx);
    const int nWidth = Words().GetColumnWidth(drag.column);
    EXPECT_EQ(ShownWidth(drag.column), window->metrics().toPixelWidth(nWidth))
        << "the view shows the control's width";
    // The control keeps whole design pixels, so a width dragged to may shift by a pixel when it is
    // converted and scaled back.
    EXPECT_LE(std::abs(ShownWidth(drag.column) - wanted), 1) << "the divider follows the mouse";
    for (int column = 0; column < 3; ++column) {
        if (column != drag.column) {
            EXPECT_EQ(Words().GetColumnWidth(column), widthsBefore[column]) << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, DividerDrags, ::testing::ValuesIn(kDividerDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColumnHeader, TheWidthsAreTheSetUpsUntilADividerIsDragged) {
    Open();
    const int widths[] = {110, 120, 130};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(Words().GetColumnWidth(column), widths[column]) << column;
        EXPECT_EQ(ShownWidth(column), window->metrics().toPixelWidth(widths[column])) << column;
    }
}

TEST_F(ColumnHeader, ADividerDraggedAndBackLeavesTheColumnAsItWas) {
    Open();
    Drag(1, 60);
    // The divider is looked up again, so this drag starts where the first one ended. The rounding
    // of the two must cancel out to give exactly 120.
    Drag(1, -60);
    EXPECT_EQ(Words().GetColumnWidth(1), 120);
}

TEST_F(ColumnHeader, DoubleClickingADividerFitsTheColumnToItsWidestText) {
    Open();
    ListEveryRuneword();
    // If nothing were cut off at the start, the check for elided rows below would pass without any
    // fitting.
    ASSERT_GT(ElidedRows(2), 0) << "the sample's item lists are cut off at the set-up's width";
    ASSERT_GT(WidestText(0) + 50, ShownWidth(0)) << "a name much narrower than its column";

    for (int column = 0; column < 3; ++column) {
        DoubleClickDivider(column);
        EXPECT_EQ(ElidedRows(column), 0) << column;
        EXPECT_GE(ShownWidth(column), WidestText(column)) << column;
        // The 24 pixels leave room for the margins around the text while still catching a column
        // that is far too wide.
        EXPECT_LE(ShownWidth(column), WidestText(column) + 24)
            << column << ": no wider than needed";
        EXPECT_EQ(ShownWidth(column),
                  window->metrics().toPixelWidth(Words().GetColumnWidth(column)));
    }
}

// With no rows to measure, the heading alone decides the width. The two extra pixels allowed cover
// the rounding between design and screen pixels.
TEST_F(ColumnHeader, DoubleClickingADividerOfAnEmptyListFitsTheHeading) {
    Open();
    ASSERT_EQ(Words().GetItemCount(), 0);
    DoubleClickDivider(1);
    const int heading = Header().sectionSizeHint(1);
    EXPECT_GE(ShownWidth(1), heading);
    EXPECT_LE(ShownWidth(1), heading + 2);
    EXPECT_LT(ShownWidth(1), window->metrics().toPixelWidth(120)) << "narrower than before";
}

TEST_F(ColumnHeader, AClickOnAHeadingNeitherSortsNorResizes) {
    Open();
    ListEveryRuneword();
    const std::vector<std::string> before = Listed();
    // The middle of the section, well away from both dividers, where a double click would fit the
    // column instead.
    const QPoint heading(Header().sectionViewportPosition(1) + Header().sectionSize(1) / 2,
                         Header().height() / 2);
    QTest::mouseClick(&HeaderArea(), Qt::LeftButton, {}, heading);
    QTest::mouseDClick(&HeaderArea(), Qt::LeftButton, {}, heading);
    // The control's rows and the view's rows are compared separately, since a sort in the view
    // alone would leave the control's order unchanged.
    EXPECT_EQ(Listed(), before);
    EXPECT_EQ(ShownRunewords(), before);
    EXPECT_EQ(Words().GetColumnWidth(1), 120);
}

struct RestingMouse {
    const char* name;
    int column;
    // Whether the sample's text in the widest cell of the column is cut off at the set-up's
    // widths: the runeword names fit, the lists of allowed items do not.
    bool bCutOff;
};

void PrintTo(const RestingMouse& value, std::ostream* pOut) {
    *pOut << value.name;
}

class CellTooltips : public ColumnHeader, public ::testing::WithParamInterface<RestingMouse> {};

TEST_P(CellTooltips, ShowTheWholeTextOnlyWhileTheCellCutsItOff) {
    Open();
    ListEveryRuneword();
    const int column = GetParam().column;
    // The comparison is strict, so of several equally wide texts the first row is kept.
    int widestRow = 0;
    for (int row = 0; row < Words().GetItemCount(); ++row) {
        if (TextWidth(Words().GetItemText(row, column)) >
            TextWidth(Words().GetItemText(widestRow, column)))
            widestRow = row;
    }
    const CString text = Words().GetItemText(widestRow, column);
    // Checks that the sample suits the case before the tooltip is judged: a text that fits would
    // make the expected tooltip impossible.
    ASSERT_EQ(TextWidth(text) > ShownWidth(column), GetParam().bCutOff);

    // The widest row may lie outside the visible part, and the mouse can only rest on a cell that
    // is in view.
    WordView().scrollTo(WordView().model()->index(widestRow, column));
    const QPoint cell =
        WordView().visualRect(WordView().model()->index(widestRow, column)).center();
    QWidget& area = *WordView().viewport();
    QTest::mouseMove(&area, cell);
    // What the toolkit sends once the mouse has rested there.
    QHelpEvent rested(QEvent::ToolTip, cell, area.mapToGlobal(cell));
    // Sent by hand, so the test need not wait for the toolkit's delay.
    QApplication::sendEvent(&area, &rested);

    EXPECT_EQ(QToolTip::isVisible(), GetParam().bCutOff);
    if (GetParam().bCutOff) {
        EXPECT_EQ(QToolTip::text().toStdString(), text.str());
    }
    // The tooltip is shared by the whole application; left open, it would count as visible in the
    // next test.
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Cells, CellTooltips,
                         ::testing::Values(RestingMouse{"OnARunewordName", 0, false},
                                           RestingMouse{"OnAListOfAllowedItems", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColumnHeader, AWidenedColumnShowsNoTooltipForTheTextItNowHoldsWhole) {
    Open();
    ListEveryRuneword();
    // Fits the column of allowed items, whose widest text brings up a tooltip at the set-up's
    // width. The same resting mouse must now show none, so the decision follows the current width.
    DoubleClickDivider(2);
    const QPoint cell = WordView().visualRect(WordView().model()->index(0, 2)).center();
    QWidget& area = *WordView().viewport();
    QTest::mouseMove(&area, cell);
    QHelpEvent rested(QEvent::ToolTip, cell, area.mapToGlobal(cell));
    QApplication::sendEvent(&area, &rested);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
