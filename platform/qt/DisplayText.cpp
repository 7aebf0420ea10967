#include "DisplayText.h"

#include <QStringDecoder>

#include <array>

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F, where it has typographic marks; its five
// unassigned bytes map to the C1 controls of the same value.
constexpr std::array<char16_t, 32> kCp1252High{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

QString fromCp1252(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += (code >= 0x80 && code < 0xA0) ? QChar(kCp1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

} // namespace

QString displayText(const CString& text) {
    const std::string& bytes = text.str();
    // A byte-order mark is part of the text, not a hint to drop it.
    // Stateless, so that a sequence cut off at the end counts as invalid rather than pending.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString decoded = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return decoded;
    return fromCp1252(bytes);
}

QString displayMultilineText(const CString& text) {
    QString decoded = displayText(text);
    decoded.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return decoded;
}

QString withoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}
