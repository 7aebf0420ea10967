/*
 * Attaches names to control windows through the system's annotation service and takes them off
 * again. Both functions walk parallel vectors, where one index means one control, and stop at the
 * shorter of controls and names. Each call gets its own service pointer and releases it at the
 * end. ForgetAccessibleNames needs the same vectors as GiveAccessibleNames and windows that still
 * exist, so NativeDialog calls it before DestroyWindow.
 */
#include "NativeAccessibleNames.h"

#include <oleacc.h>

namespace native {

namespace {

// The annotation service and the name property, as the system's documentation gives them.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// The service, or null where the system has none; COM is started once for the thread.
IAccPropServices* Services() {
    // A function static, so this runs on the first call only. The result is not looked at: where
    // COM is not usable, the creation below fails and gives null.
    static const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)started;
    IAccPropServices* pServices = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                                reinterpret_cast<void**>(&pServices))))
        return nullptr;
    return pServices;
}

// wchar_t is 16 bits wide on Windows, as char16_t is. The pointer lasts only as long as the text
// is alive and unchanged.
const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

} // namespace

void GiveAccessibleNames(const std::vector<HWND>& controls,
                         const std::vector<std::u16string>& names,
                         const std::vector<bool>& isList) {
    IAccPropServices* pServices = Services();
    for (size_t i = 0; i < controls.size() && i < names.size(); ++i) {
        if (!controls[i] || names[i].empty())
            continue;
        // This does not depend on the service, so a list gets its window text even where pServices
        // is null.
        if (i < isList.size() && isList[i])
            SetWindowTextW(controls[i], Wide(names[i]));
        if (pServices)
            pServices->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      kNameProperty, Wide(names[i]));
    }
    if (pServices)
        pServices->Release();
}

void ForgetAccessibleNames(const std::vector<HWND>& controls,
                           const std::vector<std::u16string>& names) {
    IAccPropServices* pServices = Services();
    if (!pServices)
        return;
    // ClearHwndProps takes an array of properties; this is an array of one, hence the count of 1
    // below.
    MSAAPROPID property = kNameProperty;
    for (size_t i = 0; i < controls.size() && i < names.size(); ++i) {
        // The same test as when the names were given, so only annotated controls are cleared. A
        // list's window text stays.
        if (controls[i] && !names[i].empty())
            pServices->ClearHwndProps(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      &property, 1);
    }
    pServices->Release();
}

} // namespace native
