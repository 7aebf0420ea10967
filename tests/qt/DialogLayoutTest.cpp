/*
 * Opens the dialog and compares the live widgets with values worked out here from the dialog
 * template and the font: size, position, window flags, tab order, list layout, column widths and
 * icon. MeasuredUnits turns a font into DialogUnitsOnScreen, whose Rect gives the expected pixels,
 * and ExpectNear compares two rectangles edge by edge. Each test opens the dialog before it uses
 * the window or its views, since those are what it measures. RuneListColumns repeats its checks at
 * two font sizes.
 */
#include "QtDialogFixture.h"
#include "VersionFields.h"

#include <QHeaderView>
#include <QScrollBar>

#include <cmath>

namespace {

using namespace testing_support;

// Dialog units to pixels as the dialog manager computes them, straight from the font: no
// design pixels in between, so that the presenter's two-step mapping is checked against it.
struct DialogUnitsOnScreen {
    // Kept as a fraction because it is multiplied by coordinates of up to 450 units: at 6.4 pixels
    // the right edge is 450 * 6.4 / 4 = 720, while a width rounded to 6 first would give 675.
    double averageCharWidth;
    int charHeight;

    // A horizontal unit is a quarter of the average character width, a vertical one an eighth of
    // the character height. The edges are rounded and the size is their difference, so items that
    // touch in units also touch in pixels. With a width of 6, x = 1 and cx = 1 give the edges 2
    // and 3 and so a width of 1, where rounding 1.5 by itself would give 2.
    [[nodiscard]] QRect Rect(int x, int y, int cx, int cy) const {
        const auto left = static_cast<int>(std::lround(x * averageCharWidth / 4));
        // The divisor is a double because both factors are integers: 3 * 13 / 8.0 is 4.875 and
        // rounds to 5, while integer division would cut it to 4 before lround sees it.
        const auto top = static_cast<int>(std::lround(y * charHeight / 8.0));
        const auto right = static_cast<int>(std::lround((x + cx) * averageCharWidth / 4));
        const auto bottom = static_cast<int>(std::lround((y + cy) * charHeight / 8.0));
        return QRect(left, top, right - left, bottom - top);
    }
};

// The average is the advance of the whole alphabet in both cases divided by its 52 letters. The
// height is ascent plus descent, without the leading between lines.
DialogUnitsOnScreen MeasuredUnits(const QFont& font) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {QFontMetricsF(font).horizontalAdvance(letters) / 52,
            QFontMetrics(font).ascent() + QFontMetrics(font).descent()};
}

// Two rounding steps may land one pixel from a single one.
void ExpectNear(const QRect& actual, const QRect& expected, const std::string& what) {
    // Each edge has its own pixel of slack, so a width or height may differ by two when opposite
    // edges move apart. QRect's right and bottom lie one pixel inside the true edge, but on both
    // rectangles alike, so the differences are unaffected.
    EXPECT_LE(std::abs(actual.left() - expected.left()), 1) << what;
    EXPECT_LE(std::abs(actual.top() - expected.top()), 1) << what;
    EXPECT_LE(std::abs(actual.right() - expected.right()), 1) << what;
    EXPECT_LE(std::abs(actual.bottom() - expected.bottom()), 1) << what;
}

class DialogLayout : public QtDialogFixture {};

TEST_F(DialogLayout, TheDialogHasTheTemplatesSizeInItsFontsUnitsAndCannotBeResized) {
    Open();
    const DialogUnitsOnScreen units = MeasuredUnits(TemplateFont());
    // The template's size in dialog units; with base units of 6 x 13 this comes to 675 x 536
    // pixels.
    const QRect expected = units.Rect(0, 0, 450, 330);
    EXPECT_LE(std::abs(window->width() - expected.width()), 1);
    EXPECT_LE(std::abs(window->height() - expected.height()), 1);
    // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowTitle(), QStringLiteral(TAVORIN_CAPTION));

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(DialogLayout, TheDialogOpensCentredOnTheWorkArea) {
    Open();
    const QRect workArea = window->screen()->availableGeometry();
    // geometry() leaves out the window frame, so it is the client area whose centring is measured.
    const QRect client = window->geometry();
    if (client.width() > workArea.width() || client.height() > workArea.height()) {
        // Too large to centre: its title stays on the screen.
        EXPECT_TRUE(workArea.contains(client.topLeft()));
        return;
    }
    // Left gap minus right gap. An odd remainder cannot be split evenly: 675 pixels in a work area
    // of 1920 leave 1245, thus gaps of 622 and 623, which is why a difference of one passes.
    EXPECT_LE(std::abs(client.left() - workArea.left() - (workArea.right() - client.right())), 1);
    EXPECT_LE(std::abs(client.top() - workArea.top() - (workArea.bottom() - client.bottom())), 1);
}

TEST_F(DialogLayout, EveryControlStandsAtItsTemplatePlace) {
    Open();
    const DialogTemplate& dialogTemplate = *AfxFindDialogTemplate(IDD_MAIN_DIALOG);
    const DialogUnitsOnScreen units = MeasuredUnits(TemplateFont());
    const std::vector<QWidget*>& widgets = window->controlWidgets();
    // Widgets and template items are paired by index below, so unequal counts must stop the test
    // before the loop.
    ASSERT_EQ(widgets.size(), dialogTemplate.items.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
        const DialogItemTemplate& item = dialogTemplate.items[i];
        if (item.nID == IDC_RUNE_LIST)
            continue; // set-up moves it in pixels; see the next test
        ExpectNear(widgets[i]->geometry(), units.Rect(item.x, item.y, item.cx, item.cy),
                   "control " + std::to_string(i) + " (" + item.pszCaption + ")");
        EXPECT_TRUE(widgets[i]->isVisible()) << i;
    }
}

TEST_F(DialogLayout, TheRuneListsPixelsScaleWithTheFont) {
    Open();
    const DialogUnitsOnScreen units = MeasuredUnits(TemplateFont());
    // 8, 8, 152 x 192 pixels of a dialog whose font has the base units 6 x 13.
    const double fx = units.averageCharWidth / 6;
    // Divided as a double; an integer quotient would lose the fraction of the scale.
    const double fy = units.charHeight / 13.0;
    // The far edges, 8 + 152 = 160 and 8 + 192 = 200, are scaled and rounded before the near ones
    // are subtracted, as in Rect. At an average width of 7 the edges are 9 and 187, so the width
    // is 178, although 152 * 7 / 6 alone would round to 177.
    const QRect expected(static_cast<int>(std::lround(8 * fx)),
                         static_cast<int>(std::lround(8 * fy)),
                         static_cast<int>(std::lround(160 * fx) - std::lround(8 * fx)),
                         static_cast<int>(std::lround(200 * fy) - std::lround(8 * fy)));
    ExpectNear(RuneView().geometry(), expected, "rune list");
}

TEST_F(DialogLayout, TabWalksTheControlsInTemplateOrder) {
    Open();
    // The rune list stands at both ends, so the last Tab also checks that the walk wraps round
    // from the OK button.
    const std::vector<int> expected{
        IDC_RUNE_LIST, IDC_ITEM_LIST,   IDC_RUNEWORD_LIST, IDC_DESCRIPTION,     IDC_ALL_RUNES,
        IDC_NO_RUNES,  IDC_COMMON,      IDC_SEMI_RARE,     IDC_EXTREMELY_RARE,  IDC_ALL_ITEMS,
        IDC_NO_ITEMS,  IDC_ALL_WEAPONS, IDC_MELEE_WEAPONS, IDC_MISSILE_WEAPONS, IDC_ALL_DEFENCE,
        IDOK,          IDC_RUNE_LIST};
    // The first stop is wherever opening the dialog left the focus, before a key is pressed; each
    // Tab then adds one more.
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (size_t i = 1; i < expected.size(); ++i) {
        Key(Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(visited[i], Widget(expected[i])) << "stop " << i;

    // Qt reports Shift+Tab as Key_Backtab. The focus is back on the rune list by now, so one step
    // backwards has to wrap to the OK button.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDOK));
}

// The rune list's 33 rows stand as three columns of 11, one per rarity band, without a
// scroll bar, at the template's font and at twice its size.
class RuneListColumns : public QtDialogFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RuneListColumns, ShowTheThreeBandsAsColumnsOfEleven) {
    QFont font = TemplateFont();
    // pointSize() is -1 for a font sized in pixels, so this needs a template font that is sized in
    // points.
    font.setPointSize(font.pointSize() * GetParam());
    Open(font);
    ListModeView& view = RuneView();
    const QAbstractItemModel& model = *view.model();
    ASSERT_EQ(model.rowCount(), 33);
    for (int row = 0; row < 33; ++row) {
        const QRect cell = view.visualRect(model.index(row, 0));
        // Integer division finds the head of the row's column and the remainder its level: row 25
        // must share its left edge with row 22 and its top with row 3.
        const QRect top = view.visualRect(model.index(row / 11 * 11, 0));
        const QRect first = view.visualRect(model.index(row % 11, 0));
        EXPECT_EQ(cell.left(), top.left()) << "row " << row << " is in its band's column";
        EXPECT_EQ(cell.top(), first.top()) << "row " << row << " is level with its band mates";
        // As in the original sizes, the last column's right padding may be cut off.
        const QRect visible = view.viewport()->rect();
        EXPECT_TRUE(visible.contains(view.checkBoxRect(row))) << "row " << row << "'s box shows";
        EXPECT_TRUE(visible.contains(cell.adjusted(0, 0, -3, 0))) << "row " << row << " shows";
    }
    // The equalities in the loop would also hold if the three columns lay on top of each other, so
    // their left-to-right order is checked separately.
    EXPECT_LT(view.visualRect(model.index(0, 0)).left(),
              view.visualRect(model.index(11, 0)).left());
    EXPECT_LT(view.visualRect(model.index(11, 0)).left(),
              view.visualRect(model.index(22, 0)).left());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fonts, RuneListColumns, ::testing::Values(1, 2), [](const auto& info) {
    return info.param == 1 ? std::string("TemplateFont") : std::string("DoubledFont");
});

TEST_F(DialogLayout, TheItemListShowsAllEighteenRowsWithoutScrolling) {
    Open();
    ReportModeView& view = ItemView();
    EXPECT_TRUE(view.header()->isHidden());
    // visualRect is in viewport coordinates, so being contained means that no edge of the row is
    // cut off.
    for (int row = 0; row < 18; ++row)
        EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(view.model()->index(row, 0))))
            << row;
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

TEST_F(DialogLayout, TheRunewordListShowsItsHeadingsAtTheirWidthsAndDoesNotSort) {
    Open();
    ReportModeView& view = WordView();
    const QAbstractItemModel& model = *view.model();
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Runeword"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Rune Order"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Allowed Items"));
    EXPECT_FALSE(view.header()->isHidden());
    EXPECT_FALSE(view.header()->sectionsClickable());
    EXPECT_FALSE(view.isSortingEnabled());
    // The widths set in pixels scale by the font's width factor.
    const double fx = MeasuredUnits(TemplateFont()).averageCharWidth / 6;
    // With an average character width of 7.5 the factor is 1.25 and the first column should be
    // 137.5 pixels wide; columns have whole widths, hence the tolerance.
    const int widths[] = {110, 120, 130};
    for (int column = 0; column < 3; ++column)
        EXPECT_LE(std::abs(view.columnWidth(column) - widths[column] * fx), 1.0) << column;
}

TEST_F(DialogLayout, TheWindowCarriesTheIconAsBothSizes) {
    Open();
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // QIcon does not enlarge its images, so getting the full 32 x 32 shows that the icon holds one
    // at least that large.
    const QImage image = icon.pixmap(32, 32).toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "transparent around the tablet";
    EXPECT_EQ(qAlpha(image.pixel(16, 20)), 255) << "the tablet itself is opaque";
    // TRUE asks for the big icon and FALSE for the small one; both must give the same handle.
    EXPECT_EQ(dlg.GetIcon(TRUE), dlg.GetIcon(FALSE));
}

} // namespace
