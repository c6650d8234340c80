#include "cli/input_text.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codepage/gbk_codec.h"

namespace guwen::cli {
namespace {

// The byte offset of the first sequence that is not well-formed UTF-8
// (overlong forms and surrogates included), or npos.
std::size_t firstInvalidUtf8(std::string_view bytes) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        if (i + length > size || in[i + 1] < low || in[i + 1] > high) return i;
        for (std::size_t k = 2; k < length; ++k) {
            if (in[i + k] < 0x80 || in[i + k] > 0xBF) return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

// Line and column (in characters) of a byte offset into UTF-8 text.
TextPlace placeOfByte(const InputFile& file, std::size_t offset) {
    TextPlace place{file.name};
    const std::string_view before = std::string_view(file.bytes).substr(0, offset);
    place.line += std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0
    for (std::size_t i = lineStart; i < offset; ++i) {
        if ((static_cast<unsigned char>(before[i]) & 0xC0U) != 0x80U) ++place.column;
    }
    return place;
}

// Line and column of a UTF-16 index into a decoded text.
TextPlace placeOfUnit(const std::string& fileName, const QString& text, qsizetype index) {
    TextPlace place{fileName};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < index; ++i) {
        if (text[i] == QChar(u'\n')) {
            ++place.line;
            lineStart = i + 1;
        }
    }
    for (qsizetype i = lineStart; i < index; ++i) {
        if (!text[i].isLowSurrogate()) ++place.column;
    }
    return place;
}

std::string codePointAt(const QString& text, qsizetype index) {
    char32_t codePoint = text[index].unicode();
    if (text[index].isHighSurrogate() && index + 1 < text.size() &&
        text[index + 1].isLowSurrogate()) {
        codePoint = QChar::surrogateToUcs4(text[index], text[index + 1]);
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

void noteLost(LostCharacters& lost, const GbkSubstitutions& substitutions,
              const std::string& fileName, const QString& text) {
    if (substitutions.count == 0) return;
    if (lost.count == 0) {
        lost.codePoint = codePointAt(text, substitutions.first);
        lost.place = placeOfUnit(fileName, text, substitutions.first);
    }
    lost.count += substitutions.count;
}

// A final line break is the end of the last line, not a line of its own.
void dropFinalLineBreak(GbkText& text) {
    if (text.ends_with(kLineBreak)) text.resize(text.size() - kLineBreak.size());
}

}  // namespace

GbkText withCrLfBreaks(std::string_view text) {
    GbkText out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t from = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', from);
        if (lf == std::string_view::npos) break;
        out.append(text.substr(from, lf - from));
        if (lf == 0 || text[lf - 1] != '\r') out.push_back('\r');
        out.push_back('\n');
        from = lf + 1;
    }
    out.append(text.substr(from));
    return out;
}

InputText prepareInputText(const std::vector<InputFile>& files, Encoding encoding) {
    InputText input;
    GbkText joined;
    for (const InputFile& file : files) {
        if (encoding == Encoding::Gbk) {
            // The engine's text holds no NUL byte; the window drops them too.
            GbkText bytes = file.bytes;
            std::erase(bytes, '\0');
            joined += bytes;
            continue;
        }
        const std::size_t invalid = firstInvalidUtf8(file.bytes);
        if (invalid != std::string_view::npos) {
            const TextPlace place = placeOfByte(file, invalid);
            input.error = file.name + ":" + std::to_string(place.line) + ":" +
                          std::to_string(place.column) +
                          ": not UTF-8 text (for code page 936 bytes, use --input-encoding=gbk)";
            return input;
        }
        const QString text =
            QString::fromUtf8(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
        GbkSubstitutions substitutions;
        joined += toGbk(text, substitutions);
        noteLost(input.lost, substitutions, file.name, text);
    }
    input.text = withCrLfBreaks(joined);
    dropFinalLineBreak(input.text);
    return input;
}

GbkText textFromArgument(const std::string& utf8, LostCharacters& lost) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    GbkSubstitutions substitutions;
    GbkText bytes = toGbk(text, substitutions);
    noteLost(lost, substitutions, "the separator", text);
    return bytes;
}

}  // namespace guwen::cli
