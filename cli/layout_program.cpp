#include "cli/layout_program.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/input_files.h"
#include "cli/input_text.h"
#include "codepage/gbk_tables.h"
#include "codepage/gbk_utf8.h"
#include "layout/column_conversion.h"
#include "layout/column_reading.h"
#include "layout/columns_by_line.h"
#include "layout/line_decoration.h"
#include "layout/picture_layout.h"
#include "layout/result_limit.h"
#include "layout/slanted_text.h"
#include "text/simplified.h"
#include "text/traditional.h"

namespace guwen::cli {
namespace {

const std::string kProgram = "guwen-layout";
const std::string kLimit = std::to_string(kMaxResultBytes / (std::uint64_t{1024} * 1024)) + " MiB";

ProgramOutcome failure(int status, const std::string& message) {
    return {status, {}, true, kProgram + ": " + message + "\n", {}};
}

ProgramOutcome usageError(const std::string& message) {
    return {kExitUsage,
            {},
            true,
            kProgram + ": " + message + "\n" + usageLine() + "\nTry '" + kProgram +
                " --help' for more information.\n",
            {}};
}

std::string describeLost(const LostCharacters& lost) {
    return std::to_string(lost.count) + (lost.count == 1 ? " character has" : " characters have") +
           " no code page 936 form; the first is " + lost.first;
}

// The traditional and simplified mappings change two-byte characters only,
// and no line break belongs to one, so they take the lines as they came and
// the output settles their form. The other layouts go by CR LF lines.
bool keepsLinesAsTheyCame(Layout layout) {
    return layout == Layout::Traditional || layout == Layout::Simplified;
}

ConversionOptions columnOptions(const LayoutRequest& request, GbkText text) {
    ConversionOptions options;
    options.source = std::move(text);
    options.charsPerColumn = request.charsPerColumn;
    options.traditional = request.traditional;
    options.removeSpaces = request.removeSpaces;
    options.fullWidth = request.fullWidth;
    options.verticalPunctuation = request.verticalPunctuation;
    options.byLine = request.byLine;
    options.removePunctuation = request.removePunctuation;
    options.blockColumns = request.blockColumns;
    return options;
}

// A column as tall as the longest line can pass the row limit long before
// the result reaches its size limit; the other layouts and heights give no
// result for its size alone.
bool mayMeetRowLimit(const LayoutRequest& request) {
    return request.layout == Layout::Columns && request.byLine &&
           request.charsPerColumn == kAutoCharsPerColumn;
}

// Why a layout gave no result; text is the source as the layout took it.
std::string limitMet(const LayoutRequest& request, GbkText text) {
    if (mayMeetRowLimit(request)) {
        const std::uint64_t rows = autoColumnRows(columnOptions(request, std::move(text)));
        if (rows > static_cast<std::uint64_t>(kMaxColumnRows)) {
            return "the longest line has " + std::to_string(rows) +
                   " characters, over the limit of " + std::to_string(kMaxColumnRows) +
                   " characters a column";
        }
    }
    return "the result would be over the " + kLimit + " limit";
}

// The layout of text, which is left as the layout took it (CR LF lines)
// where a refusal may need it to say which limit it met.
std::optional<GbkText> runLayout(const LayoutRequest& request, GbkText& text,
                                 const GbkText& separator) {
    if (!keepsLinesAsTheyCame(request.layout)) useCrLfBreaks(text);
    switch (request.layout) {
        case Layout::Columns: {
            ConversionOptions options = columnOptions(request, std::move(text));
            std::optional<GbkText> result = convertToColumns(options);
            if (!result) text = std::move(options.source);
            return result;
        }
        case Layout::Slant:
            return makeSlantedText(text);
        case Layout::Decorate:
            return decorateLines(text, separator);
        case Layout::Traditional:
            toTraditionalInPlace(text);
            return std::move(text);
        case Layout::Simplified:
            toSimplifiedInPlace(text);
            return std::move(text);
        case Layout::Lines:
            return readColumnsAsLines(text, request.join);
        case Layout::Picture:
            break;
    }
    return std::nullopt;
}

// "\r\n" becomes "\n", in place. Done on the bytes: a line break never
// belongs to a two-byte character, and the decoder keeps every byte below
// 0x40 as it is.
void useLfBreaks(GbkText& text) {
    std::size_t crlf = text.find(kLineBreak);
    if (crlf == GbkText::npos) return;
    char* out = text.data() + crlf;
    std::size_t from = crlf;
    while (crlf != GbkText::npos) {
        out = std::copy(text.data() + from, text.data() + crlf, out);
        *out++ = kLf;
        from = crlf + kLineBreak.size();
        crlf = text.find(kLineBreak, from);
    }
    out = std::copy(text.data() + from, text.data() + text.size(), out);
    text.resize(static_cast<std::size_t>(out - text.data()));
}

std::string encodeOutput(GbkText result, const LayoutRequest& request) {
    // Every line of the output ends with a line break, the last one too.
    // It is added after the conversion, whose output has room to spare,
    // rather than to a result of exactly its own size. Where the lines are
    // as they came, a lone LF is a line break too.
    const bool keptLines = keepsLinesAsTheyCame(request.layout);
    const bool endsWithBreak = keptLines ? result.ends_with(kLf) : result.ends_with(kLineBreak);
    const bool addBreak = !result.empty() && !endsWithBreak;
    if (!request.crlf) {
        useLfBreaks(result);
    } else if (keptLines) {
        useCrLfBreaks(result);
    }
    std::string output =
        request.outputEncoding == Encoding::Gbk ? std::move(result) : gbkToUtf8(result);
    if (addBreak) output += request.crlf ? kLineBreak : std::string_view("\n");
    return output;
}

// --help and --version end their lines as the platform does, like every
// other output by default.
ProgramOutcome information(std::string text) {
    if (platformLineBreakIsCrLf()) useCrLfBreaks(text);
    return {kExitResult, std::move(text), true, {}, {}};
}

std::string pictureLimit() {
    return std::to_string(kPictureLimits.maxSide) + " pixels a side and " +
           std::to_string(kPictureLimits.maxPixels / 1'000'000) + " megapixels in all";
}

ProgramOutcome drawPicture(const LayoutRequest& request, GbkText text, std::string messages,
                           const PictureMaking& pictures) {
    useCrLfBreaks(text);
    const PictureLayout plan = layOutPicture(text, request.scale);
    if (plan.status == PictureStatus::TooLarge) {
        return failure(kExitNoResult, "the picture would be " + std::to_string(plan.width) + " x " +
                                          std::to_string(plan.height) +
                                          " pixels, over the limit of " + pictureLimit());
    }
    std::optional<std::string> png = pictures.draw(plan, text);
    if (!png) return failure(kExitNoResult, "the picture could not be drawn (out of memory?)");
    return {kExitResult, std::move(*png), false, std::move(messages), request.outputFile};
}

}  // namespace

ProgramOutcome runLayoutProgram(const std::vector<std::string>& args,
                                const PictureMaking& pictures) {
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
        case CommandLine::Action::Help:
            return information(helpText());
        case CommandLine::Action::Version:
            return information(versionText());
        case CommandLine::Action::UsageError:
            return usageError(commandLine.error);
        case CommandLine::Action::Run:
            break;
    }
    const LayoutRequest& request = commandLine.request;
    if (request.layout == Layout::Picture) {
        if (!pictures.draw) return failure(kExitUsage, "this program draws no pictures");
        if (request.outputFile.empty() && pictures.standardOutputIsTerminal) {
            return failure(kExitUsage,
                           "a picture is not written to a terminal: redirect standard "
                           "output to a file or a program, or give --output FILE");
        }
    }
    if (codepage::gbkTables() == nullptr) {
        return failure(kExitUsage, "this system has no code page 936 (GBK) converter");
    }

    LostCharacters separatorLost;
    GbkText separator;
    if (request.layout == Layout::Decorate) {
        auto converted = textFromArgument(request.separator, separatorLost);
        if (!converted) return usageError("the separator is not UTF-8 text");
        separator = std::move(*converted);
        if (separator.empty()) return failure(kExitNoResult, "the separator is empty");
    }

    ReadResult read = readInputFiles(request.files, kMaxResultBytes);
    if (read.error) return failure(kExitUsage, *read.error);
    if (read.tooLarge) return failure(kExitNoResult, "the input is over the " + kLimit + " limit");

    InputText input = prepareInputText(std::move(read.files), request.inputEncoding);
    if (input.error) return failure(kExitUsage, *input.error);

    std::string messages;
    for (const LostCharacters* lost : {&input.lost, &separatorLost}) {
        if (lost->count == 0) continue;
        if (request.strict) return failure(kExitNoResult, describeLost(*lost) + " (--strict)");
        messages += kProgram + ": " + describeLost(*lost) + "; written as \"?\"\n";
    }
    if (input.text.empty()) return failure(kExitNoResult, "the input is empty");
    if (request.layout == Layout::Lines &&
        input.text.find_first_not_of(std::string_view("\r\n")) == GbkText::npos) {
        return failure(kExitNoResult, "the input has no cell to read, only line breaks");
    }
    if (request.layout == Layout::Picture) {
        return drawPicture(request, std::move(input.text), std::move(messages), pictures);
    }

    std::optional<GbkText> result = runLayout(request, input.text, separator);
    if (!result) return failure(kExitNoResult, limitMet(request, std::move(input.text)));
    return {kExitResult,
            encodeOutput(std::move(*result), request),
            request.outputEncoding == Encoding::Utf8,
            messages,
            {}};
}

}  // namespace guwen::cli
