// Code page 936 through Windows' own converter. Qt built without ICU has no
// GBK, and Windows has it built in. Windows' converter substitutes silently
// and would pick a look-alike for a missing character, so every character is
// converted on its own, best fit off, and checked; the rules the Linux
// converter follows on its own (what a bad byte becomes, which characters
// vanish) are applied here.
#include "codepage/gbk_converter.h"

#include <windows.h>

#include "codepage/gbk_ignorable.h"

namespace {

constexpr UINT kCodePage = 936;
constexpr char16_t kReplacement = u'\uFFFD';

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// One character (one code unit, or a surrogate pair) in code page 936.
void encodeCharacter(const char16_t* units, int count, char32_t codePoint, QByteArray& out) {
    char bytes[4];
    BOOL usedDefault = FALSE;
    const int written =
        WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, reinterpret_cast<LPCWCH>(units), count,
                            bytes, sizeof bytes, nullptr, &usedDefault);
    if (written > 0 && written <= 2 && !usedDefault) {
        out.append(bytes, written);
    } else if (!isGbkIgnorable(codePoint)) {
        out.append('?');
    }
}

// The character that `length` bytes make, or nothing when Windows rejects
// them as a whole.
bool decodeCharacter(const char* bytes, int length, char16_t& character) {
    wchar_t units[2];
    const int written =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, length, units, 2);
    if (written != 1) return false;
    character = static_cast<char16_t>(units[0]);
    return true;
}

}  // namespace

bool systemGbkAvailable() { return IsValidCodePage(kCodePage) != FALSE; }

QByteArray systemGbkEncode(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 2);
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            out.append(static_cast<char>(unit));
        } else if (isHighSurrogate(unit) && i + 1 < size && isLowSurrogate(units[i + 1])) {
            const char32_t codePoint =
                0x10000 + ((char32_t{unit} - 0xD800) << 10U) + (char32_t{units[i + 1]} - 0xDC00);
            encodeCharacter(units + i, 2, codePoint, out);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            out.append('?');
        } else {
            encodeCharacter(units + i, 1, unit, out);
        }
    }
    return out;
}

QString systemGbkDecode(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byteValue = static_cast<unsigned char>(data[i]);
        char16_t character = kReplacement;
        if (byteValue < 0x80) {
            character = byteValue;
        } else if (IsDBCSLeadByteEx(kCodePage, byteValue) != FALSE) {
            // A lead byte takes its partner only when the two make a
            // character; otherwise the partner starts the next one.
            if (i + 1 < size && decodeCharacter(data + i, 2, character))
                ++i;
            else
                character = kReplacement;
        } else if (!decodeCharacter(data + i, 1, character)) {
            character = kReplacement;
        }
        out.append(QChar(character));
    }
    return out;
}
