/*
 * Writes a dialog layout out as the flat run of 16-bit words that the system reads as an extended
 * template. Fields have no tags, so their order and widths are the format: one left out or moved
 * shifts the meaning of all that follow. The header comes first, then the font if the style has
 * it, then the controls in layout order, which NativeDialog later relies on to match windows to
 * controls.
 */
#include "DialogTemplateBytes.h"

namespace native {

namespace {

constexpr std::uint32_t kSetFont = 0x00000040; // DS_SETFONT
constexpr std::uint16_t kNormalWeight = 400;   // FW_NORMAL
constexpr std::uint8_t kDefaultCharset = 1;    // DEFAULT_CHARSET

class TemplateWriter {
public:
    void Word(std::uint16_t w) { m_words.push_back(w); }
    void Dword(std::uint32_t d) {
        // Low word first, as the system lays out a 32-bit value in memory.
        Word(static_cast<std::uint16_t>(d & 0xFFFF));
        Word(static_cast<std::uint16_t>(d >> 16));
    }
    // Negative positions keep their two's complement bits: -1 is written as 0xFFFF.
    void Short(int n) { Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(n))); }
    void String(const std::u16string& text) {
        for (char16_t ch : text)
            Word(static_cast<std::uint16_t>(ch));
        Word(0);
    }
    // Items start on a 4-byte boundary from the template's start.
    void AlignToDword() {
        // Two words make 4 bytes, so an odd count needs one word of padding.
        if (m_words.size() % 2 != 0)
            Word(0);
    }
    std::vector<std::uint16_t> Take() { return std::move(m_words); }

private:
    std::vector<std::uint16_t> m_words;
};

} // namespace

std::vector<std::uint16_t> BuildDialogTemplate(const DialogLayout& layout) {
    TemplateWriter out;
    out.Word(1);      // dlgVer
    out.Word(0xFFFF); // signature: the extended form
    out.Dword(0);     // helpID
    out.Dword(layout.dwExStyle);
    out.Dword(layout.dwStyle);
    out.Word(static_cast<std::uint16_t>(layout.controls.size()));
    out.Short(layout.x);
    out.Short(layout.y);
    out.Short(layout.cx);
    out.Short(layout.cy);
    out.Word(0); // no menu
    out.Word(0); // the system's dialog class
    out.String(layout.caption);
    // The system looks for these fields only when the style bit is set, so both must go by the
    // same bit.
    if (layout.dwStyle & kSetFont) {
        out.Word(static_cast<std::uint16_t>(layout.nPointSize));
        out.Word(kNormalWeight);
        // The value is 0x0100: its low byte, first in memory, is italic and its high byte the
        // charset.
        out.Word(static_cast<std::uint16_t>(kDefaultCharset << 8)); // italic 0, then charset
        out.String(layout.fontFace);
    }
    for (const ControlLayout& control : layout.controls) {
        // Strings vary in length, so the padding is worked out anew before each item.
        out.AlignToDword();
        out.Dword(0); // helpID
        out.Dword(control.dwExStyle);
        out.Dword(control.dwStyle);
        out.Short(control.x);
        out.Short(control.y);
        out.Short(control.cx);
        out.Short(control.cy);
        out.Dword(static_cast<std::uint32_t>(control.nID));
        out.String(control.className);
        out.String(control.text);
        out.Word(0); // no creation data
    }
    return out.Take();
}

} // namespace native
