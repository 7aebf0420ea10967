// The whole headless dialog. The input holds the rune-names, runewords and item-types files and
// a tail of actions, separated by separator lines; each pair of action bytes is one user action.
// After set-up and after every action the dialog must agree with the plain rules: the check
// boxes, the listed rows in record order, the selection and the description box.

#include "CWinApp.h"
#include "FuzzSupport.h"
#include "Presenter.h"
#include "ReferenceFilter.h"
#include "RuneDlg.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using fuzz_support::Require;

// A message box here means that an exception left a handler: the data never causes one.
class BoxlessPresenter : public CPresenter {
public:
    int MessageBox(CWnd*, const CString& strText, const CString&, UINT) override {
        Require(false, strText.str());
        return IDOK;
    }
    void RunModalLoop(CDialog&) override {}
    void EndModalLoop(CDialog&) override {}
    void ShowHelp(const CString&) override {}
};

constexpr std::array kButtons{IDC_ALL_RUNES,       IDC_NO_RUNES,       IDC_COMMON,
                              IDC_SEMI_RARE,       IDC_EXTREMELY_RARE, IDC_ALL_ITEMS,
                              IDC_NO_ITEMS,        IDC_ALL_WEAPONS,    IDC_MELEE_WEAPONS,
                              IDC_MISSILE_WEAPONS, IDC_ALL_DEFENCE};

enum Action : uint8_t {
    kToggleRune,     // click a rune's check box
    kToggleItem,     // click an item type's check box
    kPressButton,    // one of the eleven shortcut buttons
    kSelectRuneword, // click a runeword row (or below the last one)
    kDeselectRuneword,
    kSelectRune, // select a rune row without changing its box
    kSelectItem,
    kSetSameCheck,   // set a box to the state it has: nothing changes
    kNotifyRuneword, // a change notification of the runeword list for any row number
    kActionCount
};

constexpr size_t kMaxActions = 256;

// What the dialog must show, kept by the plain rules alongside the real dialog.
struct Expected {
    reference::Data data;
    reference::Checks checks;
    std::vector<reference::ListedRow> rows;
    std::string description;
    int nWordSelected = -1;
    int nWordFocused = -1;
    // Selection of the rune list and of the item-type list, one row each at most.
    int nRuneSelected = -1;
    int nItemSelected = -1;

    void Rebuild() {
        rows = reference::Listed(data, checks);
        description.clear();
        nWordSelected = nWordFocused = -1;
    }
    [[nodiscard]] std::string DescriptionOfRow(int row) const {
        if (row < 0 || row >= static_cast<int>(rows.size()))
            return {};
        const int word = data.FindRuneword(rows[static_cast<size_t>(row)].name);
        const reference::Runeword& w = data.words[static_cast<size_t>(word)];
        return w.IsValid() ? w.description : std::string();
    }
};

class DialogRun {
public:
    DialogRun(CRuneDlg& dlg, Expected& want) : m_dlg(dlg), m_want(want) {}

    void Act(uint8_t op, uint8_t arg) {
        switch (op % kActionCount) {
        case kToggleRune: {
            const int row = arg % reference::kRunes;
            auto& box = m_want.checks.rune[static_cast<size_t>(row)];
            box = !box;
            List(IDC_RUNE_LIST).SetCheck(row, box);
            m_want.Rebuild();
            break;
        }
        case kToggleItem: {
            const int row = arg % reference::kItemTypes;
            auto& box = m_want.checks.item[static_cast<size_t>(row)];
            box = !box;
            List(IDC_ITEM_LIST).SetCheck(row, box);
            m_want.Rebuild();
            break;
        }
        case kPressButton: {
            const int id = kButtons[arg % kButtons.size()];
            reference::PressShortcut(id, m_want.checks);
            m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            m_want.Rebuild();
            break;
        }
        case kSelectRuneword: {
            const int row = arg % (static_cast<int>(m_want.rows.size()) + 1);
            List(IDC_RUNEWORD_LIST).SetItemState(row, kSelectedFocused, kSelectedFocused);
            if (row < static_cast<int>(m_want.rows.size()) &&
                (m_want.nWordSelected != row || m_want.nWordFocused != row)) {
                m_want.nWordSelected = m_want.nWordFocused = row;
                m_want.description = m_want.DescriptionOfRow(row);
            }
            break;
        }
        case kDeselectRuneword: {
            const int row = arg % (static_cast<int>(m_want.rows.size()) + 1);
            List(IDC_RUNEWORD_LIST).SetItemState(row, 0, LVIS_SELECTED);
            if (m_want.nWordSelected == row) {
                m_want.nWordSelected = -1;
                m_want.description = m_want.DescriptionOfRow(row);
            }
            break;
        }
        case kSelectRune:
            SelectOnly(IDC_RUNE_LIST, arg % reference::kRunes, m_want.nRuneSelected);
            break;
        case kSelectItem:
            SelectOnly(IDC_ITEM_LIST, arg % reference::kItemTypes, m_want.nItemSelected);
            break;
        case kSetSameCheck:
            if (arg & 1) {
                const int row = (arg >> 1) % reference::kRunes;
                List(IDC_RUNE_LIST).SetCheck(row, m_want.checks.rune[static_cast<size_t>(row)]);
            } else {
                const int row = (arg >> 1) % reference::kItemTypes;
                List(IDC_ITEM_LIST).SetCheck(row, m_want.checks.item[static_cast<size_t>(row)]);
            }
            break;
        case kNotifyRuneword: {
            // Row numbers from -128 to 127: most of them name no row.
            const int row = static_cast<int>(arg) - 128;
            NMLISTVIEW nm;
            nm.hdr.hwndFrom = &List(IDC_RUNEWORD_LIST);
            nm.hdr.idFrom = IDC_RUNEWORD_LIST;
            nm.hdr.code = LVN_ITEMCHANGED;
            nm.iItem = row;
            m_dlg.SendMessage(WM_NOTIFY, IDC_RUNEWORD_LIST, reinterpret_cast<LPARAM>(&nm));
            m_want.description = m_want.DescriptionOfRow(row);
            break;
        }
        default:
            break;
        }
    }

    void RequireAgreement(int nStep) {
        Require(m_dlg.IsRefreshEnabled(), "rebuilding is enabled after every action", nStep);
        RequireChecks(IDC_RUNE_LIST, m_want.checks.rune, nStep);
        RequireChecks(IDC_ITEM_LIST, m_want.checks.item, nStep);

        const CListCtrl& words = List(IDC_RUNEWORD_LIST);
        Require(words.GetItemCount() == static_cast<int>(m_want.rows.size()),
                "number of listed runewords", nStep);
        for (int row = 0; row < words.GetItemCount(); ++row) {
            const reference::ListedRow& want = m_want.rows[static_cast<size_t>(row)];
            Require(words.GetItemText(row, 0) == want.name, "runeword name in its row", row);
            Require(words.GetItemText(row, 1) == want.runeOrder, "rune order in its row", row);
            Require(words.GetItemText(row, 2) == want.items, "allowed items in its row", row);
        }
        Require(words.GetNextItem(-1, LVNI_SELECTED) == m_want.nWordSelected,
                "selected runeword row", nStep);
        Require(words.GetNextItem(-1, LVNI_FOCUSED) == m_want.nWordFocused, "focused runeword row",
                nStep);
        Require(m_dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText() == m_want.description,
                "description box", nStep);
    }

    void RequireSetUp() {
        const CListCtrl& runes = List(IDC_RUNE_LIST);
        const CListCtrl& items = List(IDC_ITEM_LIST);
        Require(runes.GetItemCount() == reference::kRunes, "rune rows");
        for (int row = 0; row < reference::kRunes; ++row)
            Require(runes.GetItemText(row, 0) == m_want.data.runes[static_cast<size_t>(row)],
                    "rune row text", row);
        Require(items.GetItemCount() == reference::kItemTypes, "item-type rows");
        for (int row = 0; row < reference::kItemTypes; ++row)
            Require(items.GetItemText(row, 0) == m_want.checks.itemRows[static_cast<size_t>(row)],
                    "item-type rows in ascending order of their text", row);
        RequireAgreement(-1);
    }

private:
    static constexpr UINT kSelectedFocused = LVIS_SELECTED | LVIS_FOCUSED;

    [[nodiscard]] CListCtrl& List(int nID) const {
        return *static_cast<CListCtrl*>(m_dlg.GetDlgItem(nID));
    }

    // Selecting a row changes no box, but any change of a row's state rebuilds the list.
    void SelectOnly(int nListID, int row, int& nSelected) {
        List(nListID).SetItemState(row, kSelectedFocused, kSelectedFocused);
        if (nSelected != row) {
            nSelected = row;
            m_want.Rebuild();
        }
    }

    template <size_t N>
    void RequireChecks(int nListID, const std::array<bool, N>& boxes, int nStep) const {
        const CListCtrl& list = List(nListID);
        for (size_t row = 0; row < N; ++row)
            Require(list.GetCheck(static_cast<int>(row)) == (boxes[row] ? 1 : 0),
                    nListID == IDC_RUNE_LIST ? "rune check box" : "item-type check box", nStep);
    }

    CRuneDlg& m_dlg;
    Expected& m_want;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static BoxlessPresenter presenter;
    Require(AfxGetApp() != nullptr, "the application object");
    AfxGetApp()->SetPresenter(&presenter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::DataFolder folder;
    const auto parts = fuzz_support::SplitInput(data, size);
    auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
    folder.Write(kRuneNamesFile, part(0));
    folder.Write(kRunewordsFile, part(1));
    folder.Write(kItemTypesFile, part(2));

    Expected want;
    reference::ReadRuneNames(want.data, part(0));
    reference::ReadRunewords(want.data, part(1));
    reference::ReadItemTypes(want.data, part(2));
    want.checks = reference::InitialChecks(want.data);

    CRuneDlg dlg;
    // The dialog reads its files from the current folder; libFuzzer reads its corpus by relative
    // paths, so the folder is current only while the dialog is set up.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const BOOL bCreated = dlg.Create(IDD_MAIN_DIALOG);
    std::filesystem::current_path(previous);
    Require(bCreated != FALSE, "create the dialog");
    DialogRun run(dlg, want);
    run.RequireSetUp();

    const std::string_view actions = part(3);
    for (size_t i = 0; i + 1 < actions.size() && i / 2 < kMaxActions; i += 2) {
        run.Act(static_cast<uint8_t>(actions[i]), static_cast<uint8_t>(actions[i + 1]));
        run.RequireAgreement(static_cast<int>(i / 2));
    }
    return 0;
}
