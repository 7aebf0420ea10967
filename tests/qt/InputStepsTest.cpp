// The table of input steps every presenter plays (tests/support/input-steps.json), with Qt's
// key events on the real window, and what the window shows after each step.

#include "QtDialogFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <utility>

namespace {

using namespace testing_support;

// The key names of the table, as the browsers' drivers name them, as Qt's keys.
std::pair<int, Qt::KeyboardModifiers> QtKeyOf(const QString& name) {
    // Built on the first call and kept for later ones. A lookup gives the key code together with
    // the modifiers that go with it.
    static const std::map<QString, std::pair<int, Qt::KeyboardModifiers>> keys{
        {"ArrowDown", {Qt::Key_Down, Qt::NoModifier}},
        {"ArrowUp", {Qt::Key_Up, Qt::NoModifier}},
        {"ArrowLeft", {Qt::Key_Left, Qt::NoModifier}},
        {"ArrowRight", {Qt::Key_Right, Qt::NoModifier}},
        {"PageDown", {Qt::Key_PageDown, Qt::NoModifier}},
        {"PageUp", {Qt::Key_PageUp, Qt::NoModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        // The desktop's Shift+Tab, as Qt's platform plugins deliver it.
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
    };
    // Named keys are looked up first, so a name of several characters such as "Home" never reaches
    // the one-letter rule below.
    if (const auto it = keys.find(name); it != keys.end())
        return it->second;
    // "Alt+" is four characters long, so "Alt+c" leaves "c", while a name without the prefix is
    // taken whole as the letter.
    const bool bAlt = name.startsWith("Alt+");
    const QString letter = bAlt ? name.mid(4) : name;
    EXPECT_EQ(letter.size(), 1) << name.toStdString();
    // Qt numbers Key_A to Key_Z in alphabetical order, so the letter's distance from 'A' picks the
    // key: "c" becomes 'C', 2 past 'A', which gives Key_C.
    return {Qt::Key_A + (letter.front().toUpper().unicode() - 'A'),
            bAlt ? Qt::AltModifier : Qt::NoModifier};
}

class InputSteps : public QtDialogFixture {};

TEST_F(InputSteps, ShowTheSameFocusRowsAndTicksAsOnEveryPresenter) {
    QFile file(TAVORIN_INPUT_STEPS);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Malformed JSON or an absent "steps" entry comes out as an empty array rather than an error,
    // so the check below keeps the test from passing without playing anything.
    const QJsonArray steps = QJsonDocument::fromJson(file.readAll()).object()["steps"].toArray();
    ASSERT_FALSE(steps.isEmpty());
    // The dialog is opened once for the whole table. Each step starts from the focus and ticks the
    // steps before it left, so the order of the table matters.
    Open();
    int nStep = 0;
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        ++nStep;
        for (const QJsonValue& key : step["keys"].toArray()) {
            const auto [code, modifiers] = QtKeyOf(key.toString());
            Key(code, modifiers);
        }
        // Focus and current row are read only after the step's last key, so states between two
        // keys of one step are not checked. A missing focus or row compares as an empty string.
        const QWidget* pFocus = QApplication::focusWidget();
        const QModelIndex current = RuneView().currentIndex();
        int nTicked = 0;
        for (int row = 0; row < RuneView().model()->rowCount(); ++row)
            nTicked += RuneView().model()->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked;
        const std::string where = "after step " + std::to_string(nStep);
        EXPECT_EQ(pFocus ? pFocus->accessibleName() : QString(), step["focus"].toString()) << where;
        EXPECT_EQ(current.isValid() ? current.data().toString() : QString(),
                  step["focusedRune"].toString())
            << where;
        EXPECT_EQ(nTicked, step["ticked"].toInt()) << where;
    }
}

} // namespace
