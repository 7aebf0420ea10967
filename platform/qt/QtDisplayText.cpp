#include "QtDisplayText.h"

#include "DisplayText.h"

namespace {

// Through UTF-16 as it stands: Qt's UTF-32 decoder would drop a leading byte-order mark, which
// is part of the text (it shows that a name will never match).
QString fromDecoded(const std::u32string& decoded) {
    const std::u16string utf16 = ToUtf16(decoded);
    return QString(reinterpret_cast<const QChar*>(utf16.data()),
                   static_cast<qsizetype>(utf16.size()));
}

} // namespace

QString displayText(std::string_view bytes) {
    return fromDecoded(ShownText(bytes));
}

QString displayMultilineText(const CString& text) {
    return fromDecoded(ShownText(text.str(), TextLines::Multiline));
}

QString displayTextWithoutMnemonic(const CString& caption) {
    return fromDecoded(ShownText(WithoutMnemonic(ShownPart(caption.str()))));
}
