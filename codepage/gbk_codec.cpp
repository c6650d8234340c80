/*
 * Converts between Qt's UTF-16 and code page 936 bytes by table lookup. toGbk reads the encode
 * table for each code unit and encodeSupplementary for a surrogate pair. fromGbk reads the pairs
 * table for a byte of 0x80 or above and the byte after it. Each buffer is sized for the worst case
 * first and then cut to what was written. Without tables, encoding keeps only ASCII, and decoding
 * turns every byte of 0x80 or above into U+FFFD. GbkSubstitutions counts each "?" written for a
 * character.
 */
#include "codepage/gbk_codec.h"

#include "codepage/gbk_tables.h"

namespace {

using guwen::codepage::GbkTables;

constexpr char16_t kReplacement = u'\uFFFD';

void noteSubstitution(GbkSubstitutions& substitutions, qsizetype index) {
    // count rises on every call, but first is set only on the first, so substitutions at 4, 9 and
    // 12 leave count 3 and first 4.
    if (substitutions.count++ == 0) substitutions.first = index;
}

// Without a converter only ASCII is certain; everything else becomes the same
// "?" that an unmappable character gets.
guwen::GbkText asciiOnly(const QString& text, GbkSubstitutions& substitutions) {
    guwen::GbkText bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // NUL is dropped here just as on the table path.
        if (unit == 0) continue;
        if (unit < 0x80) {
            bytes.push_back(static_cast<char>(unit));
        } else {
            bytes.push_back('?');
            noteSubstitution(substitutions, i);
        }
    }
    return bytes;
}

}  // namespace

bool gbkCodecAvailable() { return guwen::codepage::gbkTables() != nullptr; }

guwen::GbkText toGbk(const QString& text) {
    GbkSubstitutions ignored;
    return toGbk(text, ignored);
}

guwen::GbkText toGbk(const QString& text, GbkSubstitutions& substitutions) {
    const GbkTables* tables = guwen::codepage::gbkTables();
    if (tables == nullptr) return asciiOnly(text, substitutions);

    // No character takes more than two bytes per UTF-16 code unit.
    const qsizetype size = text.size();
    // Two bytes per unit is the most: a character below 0x10000 takes at most two, and a surrogate
    // pair writes at most one "?"; five units reserve ten bytes.
    guwen::GbkText bytes(static_cast<std::size_t>(size) * 2, '\0');
    char* out = bytes.data();
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            // NUL is dropped; the engine's text never holds one.
            if (unit != 0) *out++ = static_cast<char>(unit);
            ++i;
        } else if (!QChar::isSurrogate(unit)) {
            const auto& entry = tables->encode[unit];
            // Both bytes are copied whatever the length, but out moves only by length, so a spare
            // byte is overwritten by the next character or cut by the resize.
            out[0] = entry.bytes[0];
            out[1] = entry.bytes[1];
            out += entry.length;
            if (entry.substituted) noteSubstitution(substitutions, i);
            ++i;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(units[i + 1])) {
            const guwen::GbkText& encoded = guwen::codepage::encodeSupplementary(
                QChar::surrogateToUcs4(units[i], units[i + 1]));
            out = std::copy(encoded.begin(), encoded.end(), out);
            // Only a "?" counts; an empty result is a dropped ignorable character.
            if (encoded == "?") noteSubstitution(substitutions, i);
            i += 2;
        } else {
            // A surrogate without its other half.
            *out++ = '?';
            noteSubstitution(substitutions, i);
            ++i;
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

QString fromGbk(std::string_view bytes) {
    const GbkTables* tables = guwen::codepage::gbkTables();
    const std::size_t size = bytes.size();
    // No byte gives more than one UTF-16 code unit.
    QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < size;) {
        const unsigned char byte = in[i];
        if (byte < 0x80) {
            *out++ = byte;
            ++i;
        } else if (tables == nullptr) {
            *out++ = kReplacement;
            ++i;
        } else if (i + 1 == size) {
            // A lead byte at the very end has no partner and becomes U+FFFD.
            *out++ = tables->lastByte[byte - 0x80U];
            ++i;
        } else {
            // Bytes 0xB0 0xA1 read entry (0xB0 - 0x80) * 256 + 0xA1 = 48 * 256 + 161 = 12449.
            const auto& pair = tables->pairs[(byte - 0x80U) * 256U + in[i + 1]];
            *out++ = pair.character;
            // When consumed is 1, the second byte is read again as the start of the next
            // character.
            i += pair.consumed;
        }
    }
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}
