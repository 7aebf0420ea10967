#pragma once

#include "Messages.h"

#include <vector>

class CWnd;

// A device context that records what is drawn on it, so that a presenter can show it and tests
// can read it.
class CDC {
public:
    struct IconDrawing {
        int x;
        int y;
        HICON hIcon;
    };

    virtual ~CDC() = default;

    [[nodiscard]] bool IsBackgroundErased() const { return m_bBackgroundErased; }
    [[nodiscard]] const std::vector<IconDrawing>& GetIconDrawings() const { return m_icons; }

    void EraseIconBackground() { m_bBackgroundErased = true; }
    void DrawIcon(int x, int y, HICON hIcon) { m_icons.push_back({x, y, hIcon}); }

private:
    bool m_bBackgroundErased = false;
    std::vector<IconDrawing> m_icons;
};

using HDC = CDC*;

// Painting of a window from begin to end; when it ends, the window's observer hears what it drew.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    [[nodiscard]] HDC GetSafeHdc() { return this; }

private:
    CWnd* m_pWnd;
};

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

int GetSystemMetrics(int nIndex);
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);
