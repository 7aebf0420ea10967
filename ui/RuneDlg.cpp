#include "RuneDlg.h"

#include "CWinApp.h"
#include "Gdi.h"

CRuneDlg::CRuneDlg(CWnd* pParent)
    : CDialog(IDD_MAIN_DIALOG, pParent),
      m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDI_MAIN_ICON) : 0) {}

CRuneDlg::~CRuneDlg() {
    // The window goes first, so that no handler runs on a database that is gone.
    if (IsCreated())
        DestroyWindow();
}

BEGIN_MESSAGE_MAP(CRuneDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RUNEWORD_LIST, &CRuneDlg::OnRunewordListChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RUNE_LIST, &CRuneDlg::OnRuneListChanged)
    ON_BN_CLICKED(IDC_ALL_RUNES, &CRuneDlg::OnAllRunes)
    ON_BN_CLICKED(IDC_NO_RUNES, &CRuneDlg::OnNoRunes)
    ON_BN_CLICKED(IDC_COMMON, &CRuneDlg::OnCommonRunes)
    ON_BN_CLICKED(IDC_SEMI_RARE, &CRuneDlg::OnSemiRareRunes)
    ON_BN_CLICKED(IDC_EXTREMELY_RARE, &CRuneDlg::OnExtremelyRareRunes)
    ON_BN_CLICKED(IDC_ALL_ITEMS, &CRuneDlg::OnAllItems)
    ON_BN_CLICKED(IDC_NO_ITEMS, &CRuneDlg::OnNoItems)
    ON_BN_CLICKED(IDC_ALL_WEAPONS, &CRuneDlg::OnAllWeapons)
    ON_BN_CLICKED(IDC_MELEE_WEAPONS, &CRuneDlg::OnMeleeWeapons)
    ON_BN_CLICKED(IDC_MISSILE_WEAPONS, &CRuneDlg::OnMissileWeapons)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ITEM_LIST, &CRuneDlg::OnItemListChanged)
    ON_BN_CLICKED(IDC_ALL_DEFENCE, &CRuneDlg::OnAllDefence)
END_MESSAGE_MAP()

void CRuneDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

void CRuneDlg::FindControls() {
    // The template makes each of them, as a list-view control where a list is named.
    m_pRuneList = static_cast<CListCtrl*>(GetDlgItem(IDC_RUNE_LIST));
    m_pItemList = static_cast<CListCtrl*>(GetDlgItem(IDC_ITEM_LIST));
    m_pRunewordList = static_cast<CListCtrl*>(GetDlgItem(IDC_RUNEWORD_LIST));
    m_pDescription = GetDlgItem(IDC_DESCRIPTION);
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
