/*
 * Asks Qt's accessibility interfaces what a screen reader would be told about the open dialog. The
 * first test walks a table of expected names and roles alongside the window's widgets and then
 * checks the window itself; the second reads rows of the rune list after one box has been checked.
 * Open comes first in both, because the interfaces are queried from live widgets.
 */
#include "QtDialogFixture.h"
#include "VersionFields.h"

#include <QAccessible>

namespace {

using namespace testing_support;

// The index counts into controlWidgets(), so a control added to or moved in the template shifts
// the entries after it.
struct Spoken {
    int nIndex; // in template order
    QAccessible::Role role;
    const char* name;
};

// What a screen reader finds on each of the 18 controls.
const Spoken kSpoken[] = {
    {0, QAccessible::List, "Runes"},
    {1, QAccessible::Tree, "Item types"},
    {2, QAccessible::Tree, "Runewords"},
    {3, QAccessible::EditableText, "Runeword description"},
    {4, QAccessible::StaticText, "Runes"},
    {5, QAccessible::Button, "All Runes"},
    {6, QAccessible::Button, "No Runes"},
    {7, QAccessible::Button, "Common"},
    {8, QAccessible::Button, "Semi-Rare"},
    {9, QAccessible::Button, "Extremely Rare"},
    {10, QAccessible::StaticText, "Items"},
    {11, QAccessible::Button, "All Items"},
    {12, QAccessible::Button, "No Items"},
    {13, QAccessible::Button, "All Weapons"},
    {14, QAccessible::Button, "Melee Weapons"},
    {15, QAccessible::Button, "Missile Weapons"},
    {16, QAccessible::Button, "All Defence"},
    {17, QAccessible::Button, "Exit"},
};

class Accessibility : public QtDialogFixture {};

TEST_F(Accessibility, EveryControlHasANameAScreenReaderCanSay) {
    Open();
    const std::vector<QWidget*>& widgets = window->controlWidgets();
    // Has to hold before the loop, which uses the table's indices on the widgets without a further
    // check.
    ASSERT_EQ(widgets.size(), std::size(kSpoken));
    for (const Spoken& spoken : kSpoken) {
        QAccessibleInterface* pAccessible =
            QAccessible::queryAccessibleInterface(widgets[static_cast<size_t>(spoken.nIndex)]);
        ASSERT_NE(pAccessible, nullptr) << spoken.name;
        // Names come without the mnemonic sign: the button captioned "Missile Wea&pons" is read as
        // "Missile Weapons".
        EXPECT_EQ(pAccessible->text(QAccessible::Name).toStdString(), spoken.name);
        // The runeword list is a tree view even though its rows have no children, hence its role
        // of Tree.
        EXPECT_EQ(pAccessible->role(), spoken.role) << spoken.name;
    }
    QAccessibleInterface* pDialog = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->text(QAccessible::Name).toStdString(), TAVORIN_CAPTION);
}

TEST_F(Accessibility, RowsAreReadWithTheirTextsAndCheckStates) {
    Open();
    ClickCheckBox(RuneView(), 2);
    QAccessibleInterface* pList = QAccessible::queryAccessibleInterface(&RuneView());
    ASSERT_NE(pList, nullptr);
    // A lower bound is enough: it makes children 2 and 3 exist.
    ASSERT_GE(pList->childCount(), 33);
    QAccessibleInterface* pChecked = pList->child(2);
    // The neighbour that was not clicked shows that the checked state belongs to one row and not
    // to the whole list.
    QAccessibleInterface* pUnchecked = pList->child(3);
    ASSERT_NE(pChecked, nullptr);
    ASSERT_NE(pUnchecked, nullptr);
    // Also confirms that child 2 is the row meant, since children are found by number.
    EXPECT_EQ(pChecked->text(QAccessible::Name).toStdString(), "Alm");
    EXPECT_TRUE(pChecked->state().checked);
    EXPECT_FALSE(pUnchecked->state().checked);
}

} // namespace
