#include "RuneDlg.h"

#include "CWinApp.h"
#include "Gdi.h"

#include <array>

CRuneDlg::CRuneDlg(CWnd* pParent)
    : CDialog(IDD_MAIN_DIALOG, pParent),
      m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDI_MAIN_ICON) : 0) {}

CRuneDlg::~CRuneDlg() {
    // The window goes first, so that no handler runs on a database that is gone.
    if (IsCreated())
        DestroyWindow();
}

const CMessageMap* CRuneDlg::GetThisMessageMap() {
    static constexpr std::array entries{
        OnMessageEntry<&CRuneDlg::OnPaint>(WM_PAINT),
        OnMessageEntry<&CRuneDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnNotifyEntry<&CRuneDlg::OnRunewordListChanged>(LVN_ITEMCHANGED, IDC_RUNEWORD_LIST),
        OnNotifyEntry<&CRuneDlg::OnRuneListChanged>(LVN_ITEMCHANGED, IDC_RUNE_LIST),
        OnCommandEntry<&CRuneDlg::OnAllRunes>(BN_CLICKED, IDC_ALL_RUNES),
        OnCommandEntry<&CRuneDlg::OnNoRunes>(BN_CLICKED, IDC_NO_RUNES),
        OnCommandEntry<&CRuneDlg::OnCommonRunes>(BN_CLICKED, IDC_COMMON),
        OnCommandEntry<&CRuneDlg::OnSemiRareRunes>(BN_CLICKED, IDC_SEMI_RARE),
        OnCommandEntry<&CRuneDlg::OnExtremelyRareRunes>(BN_CLICKED, IDC_EXTREMELY_RARE),
        OnCommandEntry<&CRuneDlg::OnAllItems>(BN_CLICKED, IDC_ALL_ITEMS),
        OnCommandEntry<&CRuneDlg::OnNoItems>(BN_CLICKED, IDC_NO_ITEMS),
        OnCommandEntry<&CRuneDlg::OnAllWeapons>(BN_CLICKED, IDC_ALL_WEAPONS),
        OnCommandEntry<&CRuneDlg::OnMeleeWeapons>(BN_CLICKED, IDC_MELEE_WEAPONS),
        OnCommandEntry<&CRuneDlg::OnMissileWeapons>(BN_CLICKED, IDC_MISSILE_WEAPONS),
        OnNotifyEntry<&CRuneDlg::OnItemListChanged>(LVN_ITEMCHANGED, IDC_ITEM_LIST),
        OnCommandEntry<&CRuneDlg::OnAllDefence>(BN_CLICKED, IDC_ALL_DEFENCE),
    };
    static const CMessageMap map{CDialog::GetThisMessageMap(), entries};
    return &map;
}

void CRuneDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

CListCtrl& CRuneDlg::GetList(int nID) const {
    return *static_cast<CListCtrl*>(GetDlgItem(nID));
}

void CRuneDlg::OnPaint() {
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Signed division truncating toward zero, so a box one pixel narrower than the icon still
    // puts it at 0.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, m_hIcon);
}

HCURSOR CRuneDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}
