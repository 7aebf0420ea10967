/*
 * Follows the dialog's messages during an event and reduces them to the last change that matters
 * for the description box. BeforeEvent resets that record and saves the text, Observe updates it
 * with each message, and AfterEvent derives the expected text from it. CheckEverything does
 * without the record: it reads the check states from the lists, has the reference rules compute
 * the runeword rows, and compares both the controls and their views with the result.
 */
#include "SoakRules.h"

#include "QtDialogView.h"
#include "QtDisplayText.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

SoakRules::SoakRules(CRuneDlg& dlg, QtDialogView& window, const reference::Data& data)
    : m_dlg(dlg), m_window(window), m_data(data), m_initial(reference::InitialChecks(data)) {
    // The spy keeps a pointer to this object, so the destructor must take it off while the dialog
    // still exists.
    m_dlg.SetMessageSpy([this](const CMessage& msg) { Observe(msg); });
}

SoakRules::~SoakRules() {
    m_dlg.SetMessageSpy(nullptr);
}

CListCtrl& SoakRules::List(int nID) const {
    return *static_cast<CListCtrl*>(m_dlg.GetDlgItem(nID));
}

std::string SoakRules::Description() const {
    return std::string(m_dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().str());
}

// Goes by the name shown in the row, because a filtered row number is not a record number. An
// unknown name or an invalid record gives an empty text.
std::string SoakRules::DescriptionOfRow(int row) const {
    const int word = m_data.FindRuneword(List(IDC_RUNEWORD_LIST).GetItemText(row, 0).str());
    if (word < 0 || !m_data.words[static_cast<size_t>(word)].IsValid())
        return {};
    return m_data.words[static_cast<size_t>(word)].description;
}

void SoakRules::Observe(const CMessage& msg) {
    // A button click counts as a rebuild even if no box changes. IDOK is left out because it ends
    // the dialog.
    if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == BN_CLICKED &&
        LOWORD(msg.wParam) != IDOK) {
        m_last = LastChange::Rebuild;
        return;
    }
    if (msg.message != WM_NOTIFY)
        return;
    // Every notification begins with the NMHDR part, so the code may be read first; iItem is used
    // only once the code shows a list item change.
    const auto* pNM = reinterpret_cast<const NMLISTVIEW*>(msg.lParam);
    if (pNM->hdr.code != LVN_ITEMCHANGED)
        return;
    if (pNM->hdr.idFrom == IDC_RUNEWORD_LIST) {
        // Must come before m_last is overwritten. Rebuild followed by a runeword row sets the
        // flag, the reverse order does not, and |= keeps it set for the rest of the event.
        m_bRowChangedAfterRebuild |= m_last == LastChange::Rebuild;
        m_last = LastChange::RunewordRow;
        m_nLastRow = pNM->iItem;
    } else if (m_dlg.IsRefreshEnabled()) {
        // Box changes made while refresh is off are passed over, as they rebuild nothing by
        // themselves.
        m_last = LastChange::Rebuild;
    }
}

void SoakRules::BeforeEvent() {
    m_last = LastChange::None;
    m_bRowChangedAfterRebuild = false;
    m_strDescriptionBefore = Description();
}

void SoakRules::AfterEvent(const std::string& strEvent) {
    EXPECT_FALSE(m_dlg.IsEnded()) << strEvent;
    EXPECT_TRUE(m_dlg.IsRefreshEnabled()) << strEvent;
    EXPECT_FALSE(m_bRowChangedAfterRebuild)
        << "a runeword row changed after a rebuild: " << strEvent;
    switch (m_last) {
    case LastChange::Rebuild:
        EXPECT_EQ(List(IDC_RUNEWORD_LIST).GetNextItem(-1, LVNI_SELECTED), -1) << strEvent;
        EXPECT_EQ(Description(), "") << strEvent;
        break;
    case LastChange::RunewordRow:
        EXPECT_EQ(Description(), DescriptionOfRow(m_nLastRow)) << strEvent;
        break;
    case LastChange::None:
        EXPECT_EQ(Description(), m_strDescriptionBefore) << strEvent;
        break;
    }
}

void SoakRules::CheckEverything(const std::string& strWhen) {
    const CListCtrl& runes = List(IDC_RUNE_LIST);
    const CListCtrl& items = List(IDC_ITEM_LIST);
    const CListCtrl& words = List(IDC_RUNEWORD_LIST);

    // The copy supplies the item row names; the loops below overwrite every check state with what
    // the lists hold now.
    reference::Checks checks = m_initial;
    ASSERT_EQ(runes.GetItemCount(), reference::kRunes) << strWhen;
    ASSERT_EQ(items.GetItemCount(), reference::kItemTypes) << strWhen;
    for (int row = 0; row < reference::kRunes; ++row) {
        EXPECT_EQ(runes.GetItemText(row, 0).str(), m_data.runes[static_cast<size_t>(row)]);
        checks.rune[static_cast<size_t>(row)] = runes.GetCheck(row) == 1;
    }
    for (int row = 0; row < reference::kItemTypes; ++row) {
        EXPECT_EQ(items.GetItemText(row, 0).str(), checks.itemRows[static_cast<size_t>(row)]);
        checks.item[static_cast<size_t>(row)] = items.GetCheck(row) == 1;
    }

    const std::vector<reference::ListedRow> expected = reference::Listed(m_data, checks);
    std::vector<reference::ListedRow> listed;
    for (int row = 0; row < words.GetItemCount(); ++row)
        listed.push_back({std::string(words.GetItemText(row, 0).str()),
                          std::string(words.GetItemText(row, 1).str()),
                          std::string(words.GetItemText(row, 2).str())});
    EXPECT_TRUE(listed == expected) << strWhen << ": " << listed.size() << " rows listed, "
                                    << expected.size() << " by the rules";

    // The window shows the control's rows and check states, nothing of its own.
    auto* pWordView = static_cast<QAbstractItemView*>(m_window.controlWidget(IDC_RUNEWORD_LIST));
    // Ends the check on a mismatch, as the loop below uses the view's row number as an index into
    // expected.
    ASSERT_EQ(pWordView->model()->rowCount(), static_cast<int>(expected.size())) << strWhen;
    for (int row = 0; row < pWordView->model()->rowCount(); ++row) {
        const auto& want = expected[static_cast<size_t>(row)];
        const std::string* columns[] = {&want.name, &want.runeOrder, &want.items};
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(pWordView->model()->index(row, column).data().toString(),
                      displayText(columns[column]->c_str()))
                << strWhen << ": row " << row << ", column " << column;
    }
    for (int nID : {IDC_RUNE_LIST, IDC_ITEM_LIST}) {
        auto* pView = static_cast<QAbstractItemView*>(m_window.controlWidget(nID));
        for (int row = 0; row < pView->model()->rowCount(); ++row) {
            // A row without a check state reads as 0, which is Qt::Unchecked.
            const bool bShownChecked =
                pView->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            EXPECT_EQ(bShownChecked, List(nID).GetCheck(row) == 1)
                << strWhen << ": list " << nID << ", row " << row;
        }
    }
}
