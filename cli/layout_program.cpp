#include "cli/layout_program.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "cli/command_line.h"
#include "cli/input_files.h"
#include "cli/input_text.h"
#include "codepage/gbk_codec.h"
#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
#include "layout/result_limit.h"
#include "layout/slanted_text.h"
#include "text/traditional.h"

namespace guwen::cli {
namespace {

const std::string kProgram = "guwen-layout";
const std::string kLimit = std::to_string(kMaxResultBytes / (std::uint64_t{1024} * 1024)) + " MiB";

ProgramOutcome failure(int status, const std::string& message) {
    return {status, {}, kProgram + ": " + message + "\n"};
}

ProgramOutcome usageError(const std::string& message) {
    return {kExitUsage,
            {},
            kProgram + ": " + message + "\n" + usageLine() + "\nTry '" + kProgram +
                " --help' for more information.\n"};
}

std::string describeLost(const LostCharacters& lost) {
    const std::string where = lost.place.file == "the separator"
                                  ? "in the separator"
                                  : "at " + lost.place.file + ":" +
                                        std::to_string(lost.place.line) + ":" +
                                        std::to_string(lost.place.column);
    return std::to_string(lost.count) + (lost.count == 1 ? " character has" : " characters have") +
           " no code page 936 form; the first is " + lost.codePoint + " " + where;
}

std::optional<GbkText> runLayout(const LayoutRequest& request, const GbkText& text,
                                 const GbkText& separator) {
    switch (request.layout) {
        case Layout::Columns: {
            ConversionOptions options;
            options.source = text;
            options.charsPerColumn = request.charsPerColumn;
            options.traditional = request.traditional;
            options.removeSpaces = request.removeSpaces;
            options.fullWidth = request.fullWidth;
            return convertToColumns(options);
        }
        case Layout::Slant:
            return makeSlantedText(text);
        case Layout::Decorate:
            return decorateLines(text, separator);
        case Layout::Traditional:
            return toTraditional(text);
    }
    return std::nullopt;
}

// "\r\n" becomes "\n". Done on the bytes: a line break never belongs to a
// two-byte character, and the decoder keeps every byte below 0x40 as it is.
GbkText withLfBreaks(std::string_view text) {
    GbkText out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t crlf = text.find(kLineBreak, from);
        if (crlf == std::string_view::npos) break;
        out.append(text.substr(from, crlf - from));
        out.push_back('\n');
        from = crlf + kLineBreak.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string encodeOutput(GbkText result, const LayoutRequest& request) {
    // Every line of the output ends with a line break, the last one too.
    if (!result.empty() && !result.ends_with(kLineBreak)) result += kLineBreak;
    if (!request.crlf) result = withLfBreaks(result);
    if (request.outputEncoding == Encoding::Gbk) return result;
    const QByteArray utf8 = fromGbk(result).toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

}  // namespace

ProgramOutcome runLayoutProgram(const std::vector<std::string>& args) {
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
        case CommandLine::Action::Help:
            return {kExitResult, helpText(), {}};
        case CommandLine::Action::Version:
            return {kExitResult, versionText(), {}};
        case CommandLine::Action::UsageError:
            return usageError(commandLine.error);
        case CommandLine::Action::Run:
            break;
    }
    const LayoutRequest& request = commandLine.request;
    if (!gbkCodecAvailable()) {
        return failure(kExitUsage, "this Qt has no code page 936 (GBK) converter");
    }

    LostCharacters separatorLost;
    const GbkText separator = request.layout == Layout::Decorate
                                  ? textFromArgument(request.separator, separatorLost)
                                  : GbkText();
    if (request.layout == Layout::Decorate && separator.empty()) {
        return failure(kExitNoResult, "the separator is empty");
    }

    const ReadResult read = readInputFiles(request.files, kMaxResultBytes);
    if (read.error) return failure(kExitUsage, *read.error);
    if (read.tooLarge) return failure(kExitNoResult, "the input is over the " + kLimit + " limit");

    const InputText input = prepareInputText(read.files, request.inputEncoding);
    if (input.error) return failure(kExitUsage, *input.error);

    std::string messages;
    for (const LostCharacters* lost :
         {&input.lost, static_cast<const LostCharacters*>(&separatorLost)}) {
        if (lost->count == 0) continue;
        if (request.strict) return failure(kExitNoResult, describeLost(*lost) + " (--strict)");
        messages += kProgram + ": " + describeLost(*lost) + "; written as \"?\"\n";
    }
    if (input.text.empty()) return failure(kExitNoResult, "the input is empty");

    const std::optional<GbkText> result = runLayout(request, input.text, separator);
    if (!result) return failure(kExitNoResult, "the result would be over the " + kLimit + " limit");
    return {kExitResult, encodeOutput(*result, request), messages};
}

}  // namespace guwen::cli
