/*
 * Creates the main dialog without showing a window, drives it through the layer's control objects
 * and reads the results back as UTF-16. The constructor does the set-up inside the given folder.
 * The actions then change a list or click a button, and the queries read whatever the dialog made
 * of it. Each ID must name a control of the template, and a list where a list is asked for.
 */
#include "SmokeOracle.h"

#include "DisplayText.h"
#include "RuneDlg.h"

#include <filesystem>
#include <stdexcept>

struct SmokeOracle::Impl {
    CRuneDlg dlg;

    [[nodiscard]] CListCtrl& List(int nID) const {
        return *static_cast<CListCtrl*>(dlg.GetDlgItem(nID));
    }
};

SmokeOracle::SmokeOracle(const std::string& folder) : m_pImpl(std::make_unique<Impl>()) {
    // Create runs with the folder as working directory; the old one returns before the throw.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const BOOL created = m_pImpl->dlg.Create(IDD_MAIN_DIALOG);
    std::filesystem::current_path(previous);
    if (!created)
        throw std::runtime_error("the headless dialog was not created");
}

SmokeOracle::~SmokeOracle() = default;

void SmokeOracle::ToggleCheck(int nListID, int nRow) {
    CListCtrl& list = m_pImpl->List(nListID);
    list.SetCheck(nRow, list.GetCheck(nRow) == 1 ? FALSE : TRUE);
}

void SmokeOracle::Press(int nButtonID) {
    m_pImpl->dlg.GetDlgItem(nButtonID)->SendMessage(BM_CLICK);
}

void SmokeOracle::Select(int nListID, int nRow) {
    m_pImpl->List(nListID).SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED,
                                        LVIS_SELECTED | LVIS_FOCUSED);
}

int SmokeOracle::RowCount(int nListID) const {
    return m_pImpl->List(nListID).GetItemCount();
}

std::u16string SmokeOracle::RowText(int nListID, int nRow, int nColumn) const {
    return ToUtf16(ShownText(m_pImpl->List(nListID).GetItemText(nRow, nColumn).str()));
}

std::u16string SmokeOracle::Description() const {
    return ToUtf16(ShownText(m_pImpl->dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().str()));
}
