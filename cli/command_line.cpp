/*
 * Turns a command line into a LayoutRequest, or into a help, version or error result, and supplies
 * the usage, version and help texts. parseCommandLine first scans every argument before "--" for
 * --help, -h and --version, then takes the layout from the first argument, and only then runs
 * Parser over the rest. The layout is stored in the request before Parser runs, because Parser
 * accepts each layout's options only when that layout is the one chosen. An error leaves its
 * message in result.error, and the action is set to Run only when the whole parse succeeds.
 */
#include "cli/command_line.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "layout/column_conversion.h"
#include "layout/picture_layout.h"
#include "layout/result_limit.h"

namespace guwen::cli {
namespace {

// The one program name used by both usageLine and versionText.
constexpr std::string_view kProgram = "guwen-layout";

// Matching is exact and case-sensitive, so "Columns" or "col" gives nullopt and parseCommandLine
// reports an unknown layout.
std::optional<Layout> layoutNamed(std::string_view name) {
    if (name == "columns") return Layout::Columns;
    if (name == "slant") return Layout::Slant;
    if (name == "decorate") return Layout::Decorate;
    if (name == "traditional") return Layout::Traditional;
    if (name == "simplified") return Layout::Simplified;
    if (name == "lines") return Layout::Lines;
    if (name == "picture") return Layout::Picture;
    return std::nullopt;
}

// Three spellings are accepted for each encoding. Any other mix, such as "Utf-8" or "Gbk", is
// rejected with a message that names the value.
std::optional<Encoding> encodingNamed(std::string_view name) {
    if (name == "utf-8" || name == "UTF-8" || name == "utf8") return Encoding::Utf8;
    if (name == "gbk" || name == "GBK" || name == "cp936") return Encoding::Gbk;
    return std::nullopt;
}

// A whole number from 1 to the row limit, in plain ASCII digits, or "auto"
// or nothing for columns as tall as the longest line.
std::optional<std::int32_t> rowsFrom(std::string_view text) {
    // An empty value comes from "--chars-per-column=" or "-n ''". Like "auto", it gives the auto
    // marker, which run() accepts only together with --by-line.
    if (text.empty() || text == "auto") return kAutoCharsPerColumn;
    // The value is parsed into 64 bits, so a number past the 32-bit range is still compared
    // against kMaxColumnRows before the narrowing cast on the return.
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    // from_chars skips no whitespace, refuses a leading '+' and reads a '-' sign. So "-3" parses
    // and then fails the range check, while " 5" and "+5" fail here.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A partial parse is refused: for "5x", value is 5 but stop points at 'x', so the result is
    // nullopt.
    if (error != std::errc() || stop != end) return std::nullopt;
    if (value < 1 || value > kMaxColumnRows) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Unlike rowsFrom, there is no "auto": an empty value makes from_chars fail, so it is an error.
std::optional<std::int32_t> blockColumnsFrom(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 1 || value > kMaxBlockColumns)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The value is parsed straight into int32_t, so a number too large for it fails in from_chars as
// out of range rather than at the bound.
std::optional<std::int32_t> scaleFrom(std::string_view text) {
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 1 || value > kMaxPictureScale)
        return std::nullopt;
    return value;
}

// Walks the arguments after the subcommand. An option's value comes either
// attached ("--name=value", "-nVALUE") or as the next argument.
class Parser {
  public:
    // Both parameters are kept as references, so args and result must outlive the Parser.
    Parser(const std::vector<std::string>& args, CommandLine& result)
        : args_(args), result_(result) {}

    // Returns false on the first error, with the message already in result_.error through fail().
    // Checks that involve several options wait until every argument has been seen.
    bool run() {
        LayoutRequest& request = result_.request;
        // Set by "--". Every argument after it is a file, even one that starts with '-'.
        bool onlyFiles = false;
        // Every --separator, --arrow and --currency adds one, so repeating the same choice
        // ("--arrow --arrow") is also refused after the loop.
        int separatorChoices = 0;
        // Starts at 1 because args_[0] is the layout. takeValue can move index_ past a consumed
        // value, and the loop's increment then skips it.
        for (index_ = 1; index_ < args_.size(); ++index_) {
            const std::string_view arg = args_[index_];
            // A lone "-" stands for standard input and is kept as a file name, like any argument
            // without a leading dash.
            if (onlyFiles || arg == "-" || !arg.starts_with('-')) {
                request.files.emplace_back(arg);
                continue;
            }
            if (arg == "--") {
                onlyFiles = true;
                continue;
            }
            const std::size_t equals = arg.find('=');
            // For a long option the name ends at '='; if there is none, npos keeps the whole
            // argument. A short option's name is always its first two characters: "-n7" gives "-n"
            // with "7" attached, and "--scale=2" gives "--scale" with "2".
            name_ = arg.substr(0, arg.starts_with("--") ? equals : 2);
            // Reset for each argument, so a value attached to the previous option does not carry
            // over.
            attached_.reset();
            if (arg.starts_with("--") && equals != std::string_view::npos) {
                attached_ = arg.substr(equals + 1);
            } else if (!arg.starts_with("--") && arg.size() > 2) {
                attached_ = arg.substr(2);
            }

            if (name_ == "--input-encoding" || name_ == "--output-encoding") {
                const auto value = takeValue();
                if (!value) return false;
                const auto encoding = encodingNamed(*value);
                if (!encoding)
                    return fail("unknown encoding '" + std::string(*value) +
                                "' (use utf-8 or gbk)");
                (name_ == "--input-encoding" ? request.inputEncoding : request.outputEncoding) =
                    *encoding;
            } else if (name_ == "--crlf" && flag()) {
                request.crlf = true;
            } else if (name_ == "--lf" && flag()) {
                request.crlf = false;
            } else if (name_ == "--strict" && flag()) {
                request.strict = true;
            } else if (request.layout == Layout::Columns &&
                       (name_ == "-n" || name_ == "--chars-per-column")) {
                const auto value = takeValue();
                if (!value) return false;
                const auto rows = rowsFrom(*value);
                if (!rows) {
                    return fail("characters per column must be a whole number from 1 to " +
                                std::to_string(kMaxColumnRows) + " or auto, not '" +
                                std::string(*value) + "'");
                }
                request.charsPerColumn = *rows;
            } else if (request.layout == Layout::Columns && name_ == "--no-traditional" && flag()) {
                request.traditional = false;
            } else if (request.layout == Layout::Columns && name_ == "--remove-spaces" && flag()) {
                request.removeSpaces = true;
            } else if (request.layout == Layout::Columns && name_ == "--half-width" && flag()) {
                request.fullWidth = false;
            } else if (request.layout == Layout::Columns && name_ == "--vertical-punctuation" &&
                       flag()) {
                request.verticalPunctuation = true;
            } else if (request.layout == Layout::Columns && name_ == "--by-line" && flag()) {
                request.byLine = true;
            } else if (request.layout == Layout::Columns && name_ == "--remove-punctuation" &&
                       flag()) {
                request.removePunctuation = true;
            } else if (request.layout == Layout::Columns && name_ == "--block-columns") {
                const auto value = takeValue();
                if (!value) return false;
                const auto columns = blockColumnsFrom(*value);
                if (!columns) {
                    return fail("columns per block must be a whole number from 1 to " +
                                std::to_string(kMaxBlockColumns) + ", not '" + std::string(*value) +
                                "'");
                }
                request.blockColumns = *columns;
            } else if (request.layout == Layout::Lines && name_ == "--join" && flag()) {
                request.join = true;
            } else if (request.layout == Layout::Decorate && name_ == "--separator") {
                const auto value = takeValue();
                if (!value) return false;
                request.separator = std::string(*value);
                ++separatorChoices;
            } else if (request.layout == Layout::Decorate && name_ == "--arrow" && flag()) {
                request.separator = "\xE2\x86\x91";  // ↑
                ++separatorChoices;
            } else if (request.layout == Layout::Decorate && name_ == "--currency" && flag()) {
                request.separator = "\xC2\xA4";  // ¤
                ++separatorChoices;
            } else if (request.layout == Layout::Picture && name_ == "--scale") {
                const auto value = takeValue();
                if (!value) return false;
                const auto scale = scaleFrom(*value);
                if (!scale) {
                    return fail("the scale must be a whole number from 1 to " +
                                std::to_string(kMaxPictureScale) + ", not '" + std::string(*value) +
                                "'");
                }
                request.scale = *scale;
            } else if (request.layout == Layout::Picture &&
                       (name_ == "-o" || name_ == "--output")) {
                const auto value = takeValue();
                if (!value) return false;
                if (value->empty()) return fail("the output file's name is empty");
                request.outputFile = std::string(*value);
            } else if (!failed_) {
                // The message names args_[0], the layout, so "--join" given to columns reads as
                // unknown for columns.
                return fail("unknown option '" + std::string(arg) + "' for " + args_[0]);
            }
            // Catches a flag given with a value. flag() records the error but lets its branch run,
            // so the parse stops here.
            if (failed_) return false;
        }
        // These run after the loop, so "-n auto" before or after --by-line is judged the same way.
        if (separatorChoices > 1) return fail("choose one of --separator, --arrow and --currency");
        if (request.charsPerColumn == kAutoCharsPerColumn && !request.byLine) {
            return fail("-n auto takes the longest line, so it needs --by-line");
        }
        return true;
    }

  private:
    // A flag takes no value; "--strict=yes" is a mistake, not a flag.
    bool flag() {
        if (attached_) fail("option '" + std::string(name_) + "' takes no value");
        return true;
    }

    // An attached value wins even when empty: "--scale=" hands "" to scaleFrom, which refuses it.
    // Otherwise the next argument is consumed whatever it looks like, so "-o --lf" makes "--lf"
    // the output file's name.
    std::optional<std::string_view> takeValue() {
        if (attached_) return attached_;
        if (index_ + 1 >= args_.size()) {
            fail("option '" + std::string(name_) + "' needs a value");
            return std::nullopt;
        }
        return std::string_view(args_[++index_]);
    }

    // Always returns false, so a caller can return fail(...) directly.
    bool fail(std::string message) {
        result_.error = std::move(message);
        failed_ = true;
        return false;
    }

    const std::vector<std::string>& args_;
    CommandLine& result_;
    // Shared with takeValue, which advances it when it consumes the next argument as a value.
    std::size_t index_ = 1;
    // Both name_ and attached_ are views into the strings of args_, valid only while that vector
    // lives.
    std::string_view name_;
    std::optional<std::string_view> attached_;
    bool failed_ = false;
};

}  // namespace

// An empty argument list is an error. Otherwise help and version are settled before the layout is
// checked, so "guwen-layout --help" works with no layout.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    if (args.empty()) {
        result.error = "no layout given";
        return result;
    }
    // --help and --version win wherever they stand, as in most programs.
    for (const std::string& arg : args) {
        // The scan also looks at option values: "-o --help" shows the help. Only an argument after
        // "--" is never taken as --help or --version.
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (arg == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
    }
    // The layout must be the first argument. If the first argument is an option, the message says
    // the layout must come first.
    const auto layout = layoutNamed(args[0]);
    if (!layout) {
        result.error = args[0].starts_with('-') ? "the layout comes first, before '" + args[0] + "'"
                                                : "unknown layout '" + args[0] + "'";
        return result;
    }
    result.request.layout = *layout;
    // On failure the action is left unchanged and result.error holds Parser's message.
    if (Parser(args, result).run()) result.action = CommandLine::Action::Run;
    return result;
}

std::string usageLine() {
    return "Usage: " + std::string(kProgram) +
           " columns|slant|decorate|traditional|simplified|lines|picture [OPTION]... [FILE]...";
}

// GUWEN_VERSION is joined to " " by string-literal concatenation, so it must be defined as a
// string literal when the file is built.
std::string versionText() { return std::string(kProgram) + " " GUWEN_VERSION "\n"; }

// The raw string starts with a line break, so the text after usageLine() begins on a new line.
std::string helpText() {
    return usageLine() + R"(
Lay out Chinese text for signatures and chat: vertical columns read right to
left, slanted text, a separator around every character, or traditional
characters; or the other way round: simplified characters, or a column
layout read back into lines. Reads the FILEs one after another (standard input when there are
none, or for "-") and writes the result to standard output.

Layouts:
  columns                  cut the text into columns, the first at the right
  slant                    one character per line, each indented further
  decorate                 put a separator before every character of every
                           line and once more at the end of each line
  traditional              map simplified characters to traditional ones
  simplified               map traditional characters to simplified ones
  lines                    read a column layout back into lines: one line
                           per column, the rightmost column first; cells of
                           two spaces or U+3000 at a column's end are filler
                           and dropped, and a row shorter than the longest
                           (a chat program trims trailing spaces) is taken
                           as missing its last cells
  picture                  draw the text as a PNG picture in the cell font,
                           so that a layout keeps its shape wherever it is
                           posted: every two-byte character one cell, every
                           one-byte character half a cell, black on white

Options of columns:
  -n, --chars-per-column=N  characters per column, 1 to 65536 (default 5);
                           with --by-line also auto (or empty): as many as
                           the longest line has, so each line is one column
      --no-traditional     keep simplified characters (default: traditional)
      --remove-spaces      delete every space before cutting the columns
                           (with --by-line, within each line)
      --half-width         write letters, digits and punctuation in half
                           width (default: full width, two bytes each)
      --vertical-punctuation
                           turn brackets, quotation marks and dashes to their
                           vertical forms: （）《》「」“”— become ︵︶︽︾﹁﹂﹃﹄︱
                           (code page 936 has none for ，。、：；！？…)
      --by-line            start a column at every line of the text, so a
                           title or lines of different lengths stay columns
                           of their own (default: the lines run on)
      --remove-punctuation delete every punctuation mark (，。、；：？！“”（）
                           《》「」…— and the like, full and half width) before
                           cutting the columns; symbols (↑ ¤ ※ ★ ～),
                           letters, digits and line breaks stay
      --block-columns=K    cut a layout of more than K columns (1 to 65536)
                           into blocks of K, the first columns on top, an
                           empty line between blocks, the last block padded
                           on its left, so it fits a narrow chat bubble

Options of lines:
      --join               run the columns on in one line

Options of decorate:
      --arrow              the separator is "↑" (the default)
      --currency           the separator is "¤"
      --separator=TEXT     the separator is TEXT

Options of picture:
      --scale=N            a cell N times 32 pixels wide, 1 to 8 (default 1)
  -o, --output=FILE        write the picture to FILE (default: standard
                           output, but never to a terminal)

Options of every layout:
      --input-encoding=ENC   read utf-8 (the default) or gbk (code page 936)
      --output-encoding=ENC  write utf-8 (the default) or gbk
      --crlf               end output lines with CR LF (the default on Windows)
      --lf                 end output lines with LF (the default elsewhere)
      --strict             fail when a character has no code page 936 form
  -h, --help               show this help and exit
      --version            show the version and exit

The text goes through code page 936 (GBK), two bytes to a character cell, as
in the window. A character without a code page 936 form becomes "?", and a
note on standard error says how many there were and where the first one is.
Input lines may end in LF or CR LF on every system; a final line break is not
a line of its own. Every output line ends with a line break. Of --crlf and
--lf, the last one given counts.

A picture is at most 16384 pixels on a side and 64 megapixels in all; a
larger one is refused and nothing is written.

Exit status:
  0  the layout was written
  1  the layout gave no result: empty input, a result over the 64 MiB
     limit, a picture over its limit, an empty separator, or, with
     --strict, a character without a code page 936 form
  2  a usage error (an unknown option, a bad -n or --block-columns, a picture for a
     terminal) or an input or output that cannot be read or written: a
     missing or unreadable file, or text that is not UTF-8

Examples:
  guwen-layout columns -n 4 poem.txt

  guwen-layout columns --by-line -n auto --vertical-punctuation poem.txt

  echo 白日依山尽 | guwen-layout slant

  guwen-layout columns poem.txt | guwen-layout decorate --currency

  guwen-layout columns -n 7 poem.txt | guwen-layout picture > poem.png

  guwen-layout columns --by-line -n auto --block-columns 4 poem.txt

  guwen-layout lines --join received.txt

  guwen-layout simplified old.txt
)";
}

}  // namespace guwen::cli
