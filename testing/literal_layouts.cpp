#include "testing/literal_layouts.h"

#include <algorithm>
#include <vector>

#include "layout/result_limit.h"

#include "text/punctuation.h"
#include "text/traditional.h"
#include "text/vertical_forms.h"

namespace guwen::reference {
namespace {

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

// A line of the source: the columns it fills, at least one.
std::int32_t columnsOfLine(std::int32_t length, std::int32_t p) {
    std::int32_t count = truncated(static_cast<double>(length) / p / 2);
    if (static_cast<double>(count) * p * 2 < length) ++count;
    return count == 0 ? 1 : count;
}

// The rows of the columns, the last column first, as the column layout
// writes them; a column ends in two spaces below its text.
GbkText rowsOf(TextList& columns, std::int32_t p) {
    const std::int32_t c = columns.count();
    TextList rows(p);
    for (std::int32_t k = c; k >= 1; --k) {
        for (std::int32_t j = 1; j <= p; ++j) {
            if (leftBytes(columns.at(k), 2).empty()) columns.set(k, blankText(2));
            rows.set(j, concatText({rows.at(j), leftBytes(columns.at(k), 2)}));
            columns.set(k, rightBytes(columns.at(k), textLength(columns.at(k)) - 2));
        }
    }
    GbkText result;
    for (std::int32_t j = 1; j <= p; ++j) result = concatText({result, rows.at(j), "\r\n"});
    return result;
}

// More than K columns: blocks of K columns from the first, each written as
// rowsOf writes its columns, an empty line between two blocks; the last
// block's missing columns are blank, so they stand leftmost as filler.
GbkText blocksOf(TextList& columns, std::int32_t p, std::int32_t k) {
    const std::int32_t c = columns.count();
    if (k == 0 || c <= k) return rowsOf(columns, p);
    GbkText result;
    for (std::int32_t first = 1; first <= c; first += k) {
        TextList block(k);
        for (std::int32_t m = 1; m <= k; ++m) {
            block.set(m, first + m - 1 <= c ? columns.at(first + m - 1) : blankText(2 * p));
        }
        if (first > 1) result = concatText({result, "\r\n"});
        result = concatText({result, rowsOf(block, p)});
    }
    return result;
}

// Every line its own columns: the full-width text split at CR LF (no
// characters at all is one empty line), spaces removed and vertical forms
// taken within each line, then each line cut into columns of 2P bytes, at
// least one. With P of 0, P is the length of the longest line.
std::optional<GbkText> convertLinesToColumns(const ConversionOptions& options) {
    if (options.charsPerColumn < 0) return std::nullopt;
    GbkText t = options.source;
    if (options.traditional) t = toTraditional(t);
    t = toFullWidth(t);
    TextList lines = splitText(t, "\r\n");
    if (lines.count() == 0) lines = TextList(1);
    std::int32_t p = options.charsPerColumn;
    for (std::int32_t i = 1; i <= lines.count(); ++i) {
        GbkText line = lines.at(i);
        if (options.removeSpaces) line = removeAllSpaces(line);
        if (options.removePunctuation) line = removePunctuation(line);
        if (options.verticalPunctuation) line = toVerticalForms(line);
        lines.set(i, line);
    }
    if (p == 0) {
        p = 1;
        for (std::int32_t i = 1; i <= lines.count(); ++i) {
            const std::int32_t length = textLength(lines.at(i));
            p = std::max(p, length / 2 + length % 2);
        }
    }

    std::int32_t c = 0;
    for (std::int32_t i = 1; i <= lines.count(); ++i)
        c += columnsOfLine(textLength(lines.at(i)), p);
    TextList columns(c);
    std::int32_t next = 1;
    for (std::int32_t i = 1; i <= lines.count(); ++i) {
        GbkText line = lines.at(i);
        const std::int32_t count = columnsOfLine(textLength(line), p);
        for (std::int32_t m = 1; m <= count; ++m, ++next) {
            columns.set(next, leftBytes(line, 2 * p));
            line = rightBytes(line, textLength(line) - textLength(columns.at(next)));
        }
    }

    GbkText result = blocksOf(columns, p, options.blockColumns);
    if (!options.fullWidth) result = toHalfWidth(result);
    return result;
}

}  // namespace

std::optional<GbkText> convertToColumns(const ConversionOptions& options) {
    if (options.source.empty()) return std::nullopt;
    if (options.blockColumns < 0 || options.blockColumns > kMaxBlockColumns) return std::nullopt;
    if (options.byLine) return convertLinesToColumns(options);
    if (options.charsPerColumn == 0) return std::nullopt;
    if (options.charsPerColumn < 0) return std::nullopt;  // the fast code's choice

    GbkText t = options.source;
    if (options.traditional) t = toTraditional(t);
    t = toFullWidth(t);
    t = removeLineBreaks(t);
    if (options.removeSpaces) t = removeAllSpaces(t);
    if (options.removePunctuation) t = removePunctuation(t);
    if (options.verticalPunctuation) t = toVerticalForms(t);

    const std::int32_t length = textLength(t);
    const std::int32_t p = options.charsPerColumn;
    const std::int32_t c = truncated(static_cast<double>(length) / p / 2 + 1);

    TextList columns(c);
    for (std::int32_t i = 1; i <= c; ++i) {
        const std::int32_t width =
            truncated(static_cast<double>(p) * i * 2 - static_cast<double>(p) * (i - 1) * 2);
        columns.set(i, leftBytes(t, width));
        t = rightBytes(t, textLength(t) - textLength(columns.at(i)));
    }

    GbkText result = blocksOf(columns, p, options.blockColumns);
    if (!options.fullWidth) result = toHalfWidth(result);
    return result;
}

std::optional<GbkText> makeSlantedText(std::string_view source) {
    if (source.empty()) return std::nullopt;
    GbkText t = toFullWidth(source);
    t = removeLineBreaks(t);
    const std::int32_t n = truncated(static_cast<double>(textLength(t)) / 2);

    TextList cells(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        cells.set(i, leftBytes(t, 2));
        t = rightBytes(t, textLength(t) - 2);
    }
    for (std::int32_t i = 1; i <= n; ++i)
        cells.set(i, concatText({blankText((i - 1) * 2), cells.at(i)}));

    GbkText result;
    for (std::int32_t i = 1; i <= n; ++i) result = concatText({result, cells.at(i), "\r\n"});
    return leftBytes(result, textLength(result) - 2);
}

std::optional<GbkText> decorateLines(std::string_view text, std::string_view separator) {
    if (separator.empty()) return std::nullopt;
    TextList lines = splitText(text, "\r\n");
    GbkText result;
    for (std::int32_t i = 1; i <= lines.count(); ++i) {
        const std::int32_t n = truncated(static_cast<double>(textLength(lines.at(i))) / 2);
        for (std::int32_t step = 0; step < n; ++step) {
            result = concatText({result, separator, leftBytes(lines.at(i), 2)});
            lines.set(i, rightBytes(lines.at(i), textLength(lines.at(i)) - 2));
        }
        result = concatText({result, separator, "\r\n"});
    }
    return result;
}

// Reading columns back: the rows cut at CR LF, LF or a lone CR (none after
// a break at the very end), each row cut into pairs from its start, pair s
// of a row the cell of column S - s; a row without that pair gives a filler
// cell of two spaces. Each column's cells top to bottom, the filler cells at
// its end dropped.
std::optional<GbkText> readColumnsAsLines(std::string_view text, bool join) {
    std::vector<GbkText> rows;
    GbkText rest(text);
    while (!rest.empty()) {
        std::int32_t end = 0;
        while (end < textLength(rest) && rest[static_cast<std::size_t>(end)] != '\r' &&
               rest[static_cast<std::size_t>(end)] != '\n')
            ++end;
        rows.push_back(leftBytes(rest, end));
        std::int32_t breakLength = 0;
        if (end < textLength(rest)) {
            breakLength = rightBytes(rest, textLength(rest) - end).starts_with("\r\n") ? 2 : 1;
        }
        rest = rightBytes(rest, textLength(rest) - end - breakLength);
    }
    std::int32_t s = 0;
    for (const GbkText& row : rows) s = std::max(s, (textLength(row) + 1) / 2);
    if (s == 0) return std::nullopt;

    std::vector<std::vector<GbkText>> columns;
    for (std::int32_t c = 1; c <= s; ++c) {
        const std::int32_t pair = s - c;
        std::vector<GbkText> cells;
        for (const GbkText& row : rows) {
            cells.push_back(textLength(row) > 2 * pair
                                ? leftBytes(rightBytes(row, textLength(row) - 2 * pair), 2)
                                : blankText(2));
        }
        columns.push_back(cells);
    }

    // What is read: every column down to its last row that has the cell.
    std::uint64_t read = join ? 2 : 2 * static_cast<std::uint64_t>(s);
    for (std::int32_t c = 1; c <= s; ++c) {
        std::uint64_t cells = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (textLength(rows[r]) > 2 * (s - c)) cells = r + 1;
        }
        read += 2 * cells;
    }
    if (read > kMaxResultBytes) return std::nullopt;

    GbkText result;
    for (std::vector<GbkText>& cells : columns) {
        while (!cells.empty() && (cells.back() == "  " || cells.back() == "\xA1\xA1")) {
            cells.pop_back();
        }
        for (const GbkText& cell : cells) result = concatText({result, cell});
        if (!join) result = concatText({result, "\r\n"});
    }
    if (join) result = concatText({result, "\r\n"});
    return result;
}

}  // namespace guwen::reference
