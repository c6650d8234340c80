#include "codepage/gbk_tables_reader.h"

#include "codepage/gbk_converter.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <memory>
#include <string_view>

namespace guwen::codepage {
namespace {

// Separates the probes of one batch. It is one byte and one code unit in
// code page 936, and no two-byte character holds its byte (every second byte
// is 0x40 or above), so the answers can be told apart again.
constexpr char16_t kSeparator = u'\n';

std::size_t pairIndex(int first, int second) {
    return static_cast<std::size_t>(first - 0x80) * 256 + static_cast<std::size_t>(second);
}

bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Every code unit but the surrogates and the separator, each followed by the
// separator, through one encoder; the bytes between separators are the
// answer for that unit.
bool fillEncodeTable(GbkTables& tables) {
    QString probes;
    probes.reserve(qsizetype{2} * 65536);
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        if (isSurrogate(unit) || unit == kSeparator) continue;
        probes.append(QChar(static_cast<char16_t>(unit)));
        probes.append(QChar(kSeparator));
    }
    const QByteArray answers = systemGbkEncode(probes);
    if (answers.isEmpty()) return false;

    const std::string_view all(answers.constData(), static_cast<std::size_t>(answers.size()));
    std::size_t at = 0;
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        if (isSurrogate(unit)) continue;
        EncodedUnit& entry = tables.encode[unit];
        if (unit == kSeparator) {
            entry.length = 1;
            entry.bytes[0] = '\n';
            continue;
        }
        const std::size_t end = all.find('\n', at);
        if (end == std::string_view::npos || end - at > 2) return false;
        const std::string_view bytes = all.substr(at, end - at);
        at = end + 1;
        // A NUL never enters the engine's text.
        if (unit == 0) continue;
        entry.length = static_cast<std::uint8_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), entry.bytes.begin());
        // Only a substitution turns a character at or above 0x80 into "?".
        entry.substituted = unit >= 0x80 && bytes == "?";
    }
    return at == all.size();
}

// Every byte from 0x80 followed by every byte but the separator, and then
// the separator, through one decoder. One code unit before the separator
// means the two bytes made one character (or one invalid sequence); more
// means only the first byte was taken and the second was read again.
bool fillDecodeTables(GbkTables& tables) {
    QByteArray probes;
    probes.reserve(3 * 128 * 256 + 2 * 128);
    for (int first = 0x80; first <= 0xFF; ++first) {
        for (int second = 0; second <= 0xFF; ++second) {
            if (second == kSeparator) continue;
            probes.append(static_cast<char>(first));
            probes.append(static_cast<char>(second));
            probes.append(static_cast<char>(kSeparator));
        }
    }
    for (int first = 0x80; first <= 0xFF; ++first) {
        probes.append(static_cast<char>(first));
        probes.append(static_cast<char>(kSeparator));
    }
    const QString answers = systemGbkDecode(probes);

    const std::u16string_view all(reinterpret_cast<const char16_t*>(answers.utf16()),
                                  static_cast<std::size_t>(answers.size()));
    std::size_t at = 0;
    const auto next = [&all, &at](std::u16string_view& answer) {
        const std::size_t end = all.find(kSeparator, at);
        if (end == std::u16string_view::npos) return false;
        answer = all.substr(at, end - at);
        at = end + 1;
        return !answer.empty();
    };
    std::u16string_view answer;
    for (int first = 0x80; first <= 0xFF; ++first) {
        for (int second = 0; second <= 0xFF; ++second) {
            DecodedPair& entry = tables.pairs[pairIndex(first, second)];
            if (second == kSeparator) {
                // The separator is never a second byte: the first byte stands
                // alone, as its own probe below shows.
                entry.consumed = 1;
                continue;
            }
            if (!next(answer)) return false;
            entry.character = answer.front();
            entry.consumed = answer.size() == 1 ? 2 : 1;
        }
    }
    for (int first = 0x80; first <= 0xFF; ++first) {
        if (!next(answer)) return false;
        const char16_t character = answer.front();
        tables.lastByte[static_cast<std::size_t>(first - 0x80)] = character;
        tables.pairs[pairIndex(first, kSeparator)].character = character;
    }
    return at == all.size();
}

}  // namespace

std::unique_ptr<GbkTables> readGbkTables() {
    if (!systemGbkAvailable()) return {};
    auto tables = std::make_unique<GbkTables>();
    if (!fillEncodeTable(*tables) || !fillDecodeTables(*tables)) return {};
    return tables;
}

std::string readSupplementary(char32_t codePoint) {
    const char32_t ucs4[] = {codePoint};
    const QByteArray bytes = systemGbkEncode(QString::fromUcs4(ucs4, 1));
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::optional<std::vector<SupplementaryRun>> readDroppedSupplementary() {
    if (!systemGbkAvailable()) return std::nullopt;
    constexpr char32_t kFirst = 0x10000;
    constexpr char32_t kLast = 0x10FFFF;
    QString probes;
    probes.reserve(qsizetype{3} * (kLast - kFirst + 1));
    for (char32_t codePoint = kFirst; codePoint <= kLast; ++codePoint) {
        probes.append(QChar::highSurrogate(codePoint));
        probes.append(QChar::lowSurrogate(codePoint));
        probes.append(QChar(kSeparator));
    }
    const QByteArray answers = systemGbkEncode(probes);
    const std::string_view all(answers.constData(), static_cast<std::size_t>(answers.size()));
    std::vector<SupplementaryRun> dropped;
    std::size_t at = 0;
    for (char32_t codePoint = kFirst; codePoint <= kLast; ++codePoint) {
        const std::size_t end = all.find('\n', at);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view answer = all.substr(at, end - at);
        at = end + 1;
        if (answer == "?") continue;
        if (!answer.empty()) return std::nullopt;
        if (!dropped.empty() && dropped.back().last + 1 == codePoint) {
            dropped.back().last = codePoint;
        } else {
            dropped.push_back({codePoint, codePoint});
        }
    }
    if (at != all.size()) return std::nullopt;
    return dropped;
}

namespace {

Utf8Unit utf8Of(char16_t unit) {
    Utf8Unit out;
    if (unit < 0x80) {
        out.bytes[0] = static_cast<char>(unit);
        out.length = 1;
    } else if (unit < 0x800) {
        out.bytes[0] = static_cast<char>(0xC0U | (unit >> 6U));
        out.bytes[1] = static_cast<char>(0x80U | (unit & 0x3FU));
        out.length = 2;
    } else {
        out.bytes[0] = static_cast<char>(0xE0U | (unit >> 12U));
        out.bytes[1] = static_cast<char>(0x80U | ((unit >> 6U) & 0x3FU));
        out.bytes[2] = static_cast<char>(0x80U | (unit & 0x3FU));
        out.length = 3;
    }
    return out;
}

}  // namespace

std::unique_ptr<Utf8Tables> utf8TablesFor(const GbkTables& tables) {
    auto utf8 = std::make_unique<Utf8Tables>();
    // Decoding never gives a surrogate: code page 936 has nothing beyond the
    // first 65,536 characters, so every answer is one whole character.
    for (std::size_t i = 0; i < tables.pairs.size(); ++i) {
        utf8->pairs[i] = utf8Of(tables.pairs[i].character);
        utf8->pairs[i].consumed = tables.pairs[i].consumed;
    }
    for (std::size_t i = 0; i < tables.lastByte.size(); ++i)
        utf8->lastByte[i] = utf8Of(tables.lastByte[i]);
    return utf8;
}

}  // namespace guwen::codepage
