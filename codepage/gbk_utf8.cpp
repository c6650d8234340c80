#include "codepage/gbk_utf8.h"

#include <algorithm>

#include "codepage/gbk_tables.h"

namespace {

using guwen::codepage::GbkTables;

bool isContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// The code point of the well-formed UTF-8 sequence at `in`, and its length;
// length 0 when the sequence is not well-formed. The ranges are those of
// the Unicode standard's table of well-formed byte sequences.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded decodeSequence(const unsigned char* in, std::size_t available) {
    const unsigned char lead = in[0];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (available < length || in[1] < low || in[1] > high) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(in[k])) return {};
        codePoint = (codePoint << 6U) | (in[k] & 0x3FU);
    }
    return {codePoint, length};
}

}  // namespace

Utf8ToGbk utf8ToGbk(std::string utf8) {
    Utf8ToGbk result;
    const GbkTables* tables = guwen::codepage::gbkTables();
    if (tables == nullptr) return result;
    // The place is followed as the text goes by, since the bytes before it
    // are overwritten by then.
    Utf8Place here;
    char* out = utf8.data();
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    const auto substituted = [&](std::size_t offset, char32_t codePoint) {
        if (result.substitutions++ == 0) {
            result.firstSubstitution = here;
            result.firstSubstitution.offset = offset;
            result.firstSubstitution.codePoint = codePoint;
        }
    };
    for (std::size_t i = 0; i < size;) {
        const unsigned char byte = in[i];
        if (byte < 0x80) {
            // NUL is dropped; the engine's text never holds one.
            if (byte != 0) *out++ = static_cast<char>(byte);
            ++i;
            if (byte == '\n') {
                ++here.line;
                here.column = 1;
            } else {
                ++here.column;
            }
            continue;
        }
        // Most of Chinese text: a three-byte sequence whose lead byte puts
        // no bound on the second byte beyond being a continuation byte.
        if (byte >= 0xE1 && byte != 0xED && byte <= 0xEF && size - i >= 3 &&
            isContinuation(in[i + 1]) && isContinuation(in[i + 2])) {
            const auto codePoint = static_cast<char32_t>(
                ((byte & 0x0FU) << 12U) | ((in[i + 1] & 0x3FU) << 6U) | (in[i + 2] & 0x3FU));
            const auto& entry = tables->encode[codePoint];
            out[0] = entry.bytes[0];
            out[1] = entry.bytes[1];
            // A branch rather than a sum, as in gbkToUtf8: nearly every such
            // character has two bytes.
            if (entry.length == 2) [[likely]] {
                out += 2;
            } else {
                out += entry.length;
                if (entry.substituted) substituted(i, codePoint);
            }
            i += 3;
            ++here.column;
            continue;
        }
        const Decoded decoded = decodeSequence(in + i, size - i);
        if (decoded.length == 0) {
            result.invalid = true;
            result.invalidAt = here;
            result.invalidAt.offset = i;
            result.invalidAt.codePoint = byte;
            return result;
        }
        // The two bytes written may reach into the sequence just read, never
        // beyond it.
        if (decoded.codePoint < 0x10000) {
            const auto& entry = tables->encode[decoded.codePoint];
            out[0] = entry.bytes[0];
            out[1] = entry.bytes[1];
            out += entry.length;
            if (entry.substituted) substituted(i, decoded.codePoint);
        } else {
            const std::string& encoded = guwen::codepage::encodeSupplementary(decoded.codePoint);
            // "?" or nothing; a longer form would not fit in place.
            if (encoded.size() <= decoded.length) {
                out = std::copy(encoded.begin(), encoded.end(), out);
            } else {
                *out++ = '?';
            }
            if (encoded == "?" || encoded.size() > decoded.length)
                substituted(i, decoded.codePoint);
        }
        i += decoded.length;
        ++here.column;
    }
    utf8.resize(static_cast<std::size_t>(out - utf8.data()));
    result.bytes = std::move(utf8);
    return result;
}

std::string gbkToUtf8(std::string_view bytes) {
    const guwen::codepage::Utf8Tables* tables = guwen::codepage::utf8Tables();
    static const guwen::codepage::Utf8Unit kReplacement{{'\xEF', '\xBF', '\xBD'}, 3, 1};
    const std::size_t size = bytes.size();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // The UTF-8 form of the character at i (a byte of 0x80 or above).
    const auto unitAt = [&](std::size_t i) -> const guwen::codepage::Utf8Unit& {
        if (tables == nullptr) return kReplacement;
        const unsigned char byte = in[i];
        if (i + 1 == size) return tables->lastByte[byte - 0x80U];
        return tables->pairs[(byte - 0x80U) * 256U + in[i + 1]];
    };
    // Chinese text grows by half, ASCII not at all; the rare text that
    // needs more (bytes that decode alone to three) makes the buffer grow.
    // Every character is written as three bytes, of which only its own
    // count, so there is always room for three.
    std::string text(size + size / 2 + 3, '\0');
    char* out = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < size;) {
        if (end - out < 3) {
            const auto written = static_cast<std::size_t>(out - text.data());
            text.resize(text.size() * 2);
            out = text.data() + written;
            end = text.data() + text.size();
        }
        if (in[i] < 0x80) {
            *out++ = static_cast<char>(in[i]);
            ++i;
        } else {
            const auto& unit = unitAt(i);
            out[0] = unit.bytes[0];
            out[1] = unit.bytes[1];
            out[2] = unit.bytes[2];
            // Branches rather than sums: a character's place would otherwise
            // wait for the table entry of the one before it, while nearly
            // every character is a pair that becomes three bytes.
            if (unit.length == 3 && unit.consumed == 2) [[likely]] {
                out += 3;
                i += 2;
            } else {
                out += unit.length;
                i += unit.consumed;
            }
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}
