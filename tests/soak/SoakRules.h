#pragma once

#include "ReferenceFilter.h"
#include "RuneDlg.h"

#include <string>

class QtDialogView;

// The rules the dialog keeps under any input, checked against the plain second implementation.
// After every event: the dialog is open, rebuilding is enabled, and the description box shows
// what the last change asks for (empty after a rebuild, which also leaves no runeword row
// selected; otherwise the description of the runeword row that changed last). On request, the
// full comparison: the runeword list holds exactly the rows the rules give for the check states
// the lists hold, in record order, and the window shows those same rows and states.
class SoakRules {
public:
    SoakRules(CRuneDlg& dlg, QtDialogView& window, const reference::Data& data);
    ~SoakRules();
    SoakRules(const SoakRules&) = delete;
    SoakRules& operator=(const SoakRules&) = delete;

    void BeforeEvent();
    void AfterEvent(const std::string& strEvent);
    void CheckEverything(const std::string& strWhen);

private:
    enum class LastChange { None, Rebuild, RunewordRow };

    void Observe(const CMessage& msg);
    [[nodiscard]] CListCtrl& List(int nID) const;
    [[nodiscard]] std::string DescriptionOfRow(int row) const;
    [[nodiscard]] std::string Description() const;

    CRuneDlg& m_dlg;
    QtDialogView& m_window;
    const reference::Data& m_data;
    const reference::Checks m_initial;

    LastChange m_last = LastChange::None;
    int m_nLastRow = -1;
    bool m_bRowChangedAfterRebuild = false;
    std::string m_strDescriptionBefore;
};
