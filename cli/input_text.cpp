#include "cli/input_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codepage/gbk_utf8.h"

namespace guwen::cli {
namespace {

std::string codePointName(char32_t codePoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

std::string placeName(const std::string& file, const Utf8Place& place) {
    return file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
}

void noteLost(LostCharacters& lost, const Utf8ToGbk& converted, const std::string& where) {
    if (converted.substitutions == 0) return;
    if (lost.count == 0)
        lost.first = codePointName(converted.firstSubstitution.codePoint) + " " + where;
    lost.count += converted.substitutions;
}

// A final line break (LF or CR LF) is the end of the last line, not a line
// of its own.
void dropFinalLineBreak(GbkText& text) {
    if (!text.ends_with(kLf)) return;
    text.pop_back();
    if (text.ends_with(kCr)) text.pop_back();
}

}  // namespace

void useCrLfBreaks(GbkText& text) {
    std::size_t lone = 0;
    for (std::size_t lf = text.find(kLf); lf != GbkText::npos; lf = text.find(kLf, lf + 1)) {
        if (lf == 0 || text[lf - 1] != kCr) ++lone;
    }
    if (lone == 0) return;
    // Widened in place from the back: each line moves once, by the number
    // of CRs still to come before it. The line breaks are found again
    // rather than remembered, so a text of nothing but line breaks needs no
    // second buffer. Only bytes before the last one moved are searched, and
    // those have not moved yet.
    std::size_t end = text.size();
    text.resize(text.size() + lone);
    for (std::size_t lf = end; lone > 0;) {
        lf = text.rfind(kLf, lf - 1);
        if (lf > 0 && text[lf - 1] == kCr) continue;
        char* const from = text.data() + lf;
        std::memmove(from + lone, from, end - lf);
        from[lone - 1] = kCr;
        end = lf;
        --lone;
    }
}

InputText prepareInputText(std::vector<InputFile> files, Encoding encoding) {
    InputText input;
    GbkText joined;
    for (InputFile& file : files) {
        GbkText bytes;
        if (encoding == Encoding::Gbk) {
            // The engine's text holds no NUL byte; the window drops them too.
            bytes = std::move(file.bytes);
            std::erase(bytes, '\0');
        } else {
            Utf8ToGbk converted = utf8ToGbk(std::move(file.bytes));
            if (converted.invalid) {
                input.error = placeName(file.name, converted.invalidAt) +
                              ": not UTF-8 text (for code page 936 bytes, use "
                              "--input-encoding=gbk)";
                return input;
            }
            noteLost(input.lost, converted,
                     "at " + placeName(file.name, converted.firstSubstitution));
            bytes = std::move(converted.bytes);
        }
        if (joined.empty()) {
            joined = std::move(bytes);
        } else {
            joined += bytes;
        }
    }
    dropFinalLineBreak(joined);
    input.text = std::move(joined);
    return input;
}

std::optional<GbkText> textFromArgument(const std::string& utf8, LostCharacters& lost) {
    Utf8ToGbk converted = utf8ToGbk(utf8);
    if (converted.invalid) return std::nullopt;
    noteLost(lost, converted, "in the separator");
    return std::move(converted.bytes);
}

}  // namespace guwen::cli
