#include "NativeFit.h"

#include <array>

namespace native {

namespace {

constexpr std::array<const wchar_t*, 2> kScalableStandIns = {L"Microsoft Sans Serif", L"Tahoma"};
// A face that reaches nine tenths of the asked size grows with the screen well enough.
constexpr int kCloseEnoughTenths = 9;

struct FaceOnScreen {
    bool bScalable = false;
    int nEmHeight = 0;
    std::wstring face;
};

FaceOnScreen Measure(const wchar_t* pszFace, int nEmHeight) {
    LOGFONTW font{};
    // Negative asks for an em height rather than a cell height, matching the tmHeight less
    // internal leading measured below.
    font.lfHeight = -nEmHeight;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, pszFace, LF_FACESIZE);
    FaceOnScreen result;
    const HFONT hFont = CreateFontIndirectW(&font);
    const HDC hdc = GetDC(nullptr);
    if (hFont && hdc) {
        const HGDIOBJ hOld = SelectObject(hdc, hFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(hdc, &metrics);
        wchar_t chosen[LF_FACESIZE] = {};
        GetTextFaceW(hdc, LF_FACESIZE, chosen);
        // A font still selected into a DC cannot be deleted, so the old one goes back first.
        SelectObject(hdc, hOld);
        result.bScalable = (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
        result.nEmHeight = metrics.tmHeight - metrics.tmInternalLeading;
        result.face = chosen;
    }
    if (hdc)
        ReleaseDC(nullptr, hdc);
    if (hFont)
        DeleteObject(hFont);
    return result;
}

} // namespace

int DpiOf(HWND hWnd) {
    const UINT nDpi = hWnd ? GetDpiForWindow(hWnd) : GetDpiForSystem();
    return nDpi > 0 ? static_cast<int>(nDpi) : kDesignDpi;
}

std::u16string ScalableDialogFace(const std::u16string& face, int nPointSize) {
    if (face.empty() || nPointSize <= 0)
        return face;
    // Points to pixels, rounded: 8 points give 11 at 96 dpi and 16 at 144.
    const int nEmHeight = MulDiv(nPointSize, DpiOf(nullptr), 72);
    const auto* pszFace = reinterpret_cast<const wchar_t*>(face.c_str());
    const FaceOnScreen own = Measure(pszFace, nEmHeight);
    // With 16 wanted, a bitmap face of 15 passes (150 >= 144) and one of 14 does not.
    if (own.bScalable || own.nEmHeight * 10 >= nEmHeight * kCloseEnoughTenths)
        return face;
    for (const wchar_t* pszStandIn : kScalableStandIns) {
        const FaceOnScreen standIn = Measure(pszStandIn, nEmHeight);
        // GDI silently substitutes for a face that isn't installed, so the name it chose must
        // match.
        if (standIn.bScalable && lstrcmpiW(standIn.face.c_str(), pszStandIn) == 0)
            return reinterpret_cast<const char16_t*>(pszStandIn);
    }
    return face;
}

} // namespace native
