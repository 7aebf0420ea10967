#include "QtDialogFixture.h"

#include <ostream>

namespace {

using namespace testing_support;

struct ShortcutButton {
    const char* name;
    int nID;
    Qt::Key mnemonic;
};

// Named cases print as their names.
void PrintTo(const ShortcutButton& value, std::ostream* pOut) {
    *pOut << value.name;
}

const ShortcutButton kShortcutButtons[] = {
    {"AllRunes", IDC_ALL_RUNES, Qt::Key_A},
    {"NoRunes", IDC_NO_RUNES, Qt::Key_N},
    {"Common", IDC_COMMON, Qt::Key_C},
    {"SemiRare", IDC_SEMI_RARE, Qt::Key_S},
    {"ExtremelyRare", IDC_EXTREMELY_RARE, Qt::Key_E},
    {"AllItems", IDC_ALL_ITEMS, Qt::Key_I},
    {"NoItems", IDC_NO_ITEMS, Qt::Key_O},
    {"AllWeapons", IDC_ALL_WEAPONS, Qt::Key_W},
    {"MeleeWeapons", IDC_MELEE_WEAPONS, Qt::Key_M},
    {"MissileWeapons", IDC_MISSILE_WEAPONS, Qt::Key_P},
    {"AllDefence", IDC_ALL_DEFENCE, Qt::Key_D},
};

// Every press of a button reaches the dialog as WM_COMMAND with BN_CLICKED, once.
class ShortcutButtons : public QtDialogFixture,
                        public ::testing::WithParamInterface<ShortcutButton> {
protected:
    void Open() {
        QtDialogFixture::Open();
        dlg.SetMessageSpy([this](const CMessage& msg) {
            if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == BN_CLICKED)
                commands.push_back(static_cast<int>(LOWORD(msg.wParam)));
        });
    }

    std::vector<int> commands;
};

TEST_P(ShortcutButtons, ArePressedByTheMouse) {
    Open();
    QTest::mouseClick(&Button(GetParam().nID), Qt::LeftButton);
    EXPECT_EQ(commands, std::vector<int>{GetParam().nID});
}

TEST_P(ShortcutButtons, ArePressedByTheirMnemonicWithoutTakingTheFocus) {
    Open();
    Key(GetParam().mnemonic, Qt::AltModifier);
    EXPECT_EQ(commands, std::vector<int>{GetParam().nID});
    EXPECT_EQ(QApplication::focusWidget(), &RuneView());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShortcutButtons, ::testing::ValuesIn(kShortcutButtons),
                         [](const auto& info) { return std::string(info.param.name); });

class ButtonInput : public QtDialogFixture {};

TEST_F(ButtonInput, AShortcutButtonChecksTheViewsBoxesWithOneRebuild) {
    Open();
    QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
    int rebuilds = 0;
    dlg.GetDlgItem(IDC_DESCRIPTION)->SetMessageSpy([&](const CMessage& msg) {
        if (msg.message == WM_SETTEXT && reinterpret_cast<const CString*>(msg.lParam)->IsEmpty())
            ++rebuilds;
    });
    Key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(rebuilds, 1);
    for (int row = 0; row < 33; ++row)
        EXPECT_EQ(RuneView().model()->index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked)
            << row;
    EXPECT_EQ(ShownRunewords(), Listed());
    EXPECT_GT(Listed().size(), 100u);
}

TEST_F(ButtonInput, ButtonsShowTheirCaptionsWithMnemonicsAndExitIsTheDefault) {
    Open();
    EXPECT_EQ(Button(IDC_MISSILE_WEAPONS).text(), QStringLiteral("Missile Wea&pons"));
    EXPECT_EQ(Button(IDOK).text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(Button(IDOK).isDefault());
    EXPECT_FALSE(Button(IDC_COMMON).isDefault());
}

} // namespace
