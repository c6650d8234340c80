// guwen-layout run as a process, the way scripts use it: arguments, files and
// standard input in; standard output, standard error and the exit status out.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "testing/repeated.h"
#include "tests/cli/platform_line_break.h"

namespace {

// A file that argumentsWithFiles writes into the case's temporary folder before the program
// starts. The name is relative to that folder and the bytes go in unchanged, so a case can hand
// over line breaks, control bytes or code page 936 bytes exactly.
struct InputFileSpec {
    std::string name;
    std::string bytes;
};

// One run of the program and everything it must answer. The table holds these; each becomes its
// own test through GetParam.
struct CliCase {
    const char* name;
    std::vector<std::string> args;  // "@name" stands for the path of a file below
    // Written whole to the program's standard input, after which the channel is closed. An empty
    // string therefore means an input that ends at once, not no input.
    std::string standardInput;
    std::vector<InputFileSpec> files;
    // The expected exit code. In the table, 0 is a result; 1 is input that was read but gave no
    // result (empty, over a limit, unmappable with --strict). 2 is refused arguments, or a file
    // that could not be read or written.
    int status;
    // Checked in full; empty whenever status is not 0. Its "\n" stands for
    // the platform's line break unless the case asks for one (--crlf, --lf).
    std::string output;
    std::string errorPart;  // standard error must contain it ("" = must be empty)
};

// Google Test looks this function up by argument-dependent lookup when it prints a parameter.
// Printing only the name keeps failure reports short instead of dumping the vectors and the raw
// input bytes of the case.
void PrintTo(const CliCase& c, std::ostream* out) { *out << c.name; }

// Turns each LF byte into lineBreak and copies every other byte. UTF-8 never uses the byte 0x0A
// inside a multibyte character, so walking bytes touches only real line breaks. A CR already
// before an LF stays, so "a\r\n" with "\r\n" gives "a\r\r\n"; callers first apply withLfLines when
// that matters.
std::string withLineBreak(const std::string& text, const std::string& lineBreak) {
    std::string result;
    for (const char byte : text) {
        if (byte == '\n') {
            result += lineBreak;
        } else {
            result += byte;
        }
    }
    return result;
}

// The text with each CR LF made LF.
std::string withLfLines(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte is dropped only when it is a CR whose next byte is an LF. The size check comes
        // first, so a CR in the last place is kept and nothing past the end is read. Example:
        // "a\r\r\nb" gives "a\r\nb"; only the second CR goes.
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') result += text[i];
    }
    return result;
}

// The case's output, as the bytes the program must write. If any argument is --crlf or --lf, the
// case spells out its own line breaks and is used as it stands. Otherwise each "\n" becomes
// platformLineBreak(): "白\n  日\n" turns into "白\r\n  日\r\n" where that is CR LF.
std::string expectedOutput(const CliCase& c) {
    const bool chosen = std::ranges::any_of(
        c.args, [](const std::string& arg) { return arg == "--crlf" || arg == "--lf"; });
    return chosen ? c.output : withLineBreak(c.output, platformLineBreak());
}

// What runProgram saw. The default, with status -1, is what a run that did not start, timed out or
// crashed comes back as. No case expects -1, so such a run fails the status check with its streams
// empty.
struct ProcessResult {
    int status = -1;
    std::string output;
    std::string error;
};

// Runs the program at the path GUWEN_LAYOUT_PROGRAM with the given arguments. It feeds the whole
// input, waits for the end, and only then reads both streams. Standard output and standard error
// stay apart, so each can be compared on its own.
ProcessResult runProgram(const QStringList& args, const std::string& standardInput) {
    QProcess process;
    process.start(QStringLiteral(GUWEN_LAYOUT_PROGRAM), args);
    // Ten seconds to start. If it does not, the default result is returned and nothing is written.
    if (!process.waitForStarted(10000)) return {};
    process.write(standardInput.data(), static_cast<qint64>(standardInput.size()));
    // Closing the write channel is how the program learns the input has ended. A program reading
    // to the end of standard input would otherwise wait, and waitForFinished would time out.
    process.closeWriteChannel();
    // Sixty seconds to finish. An abnormal exit, such as a crash, is reported like a timeout, as
    // the default result, rather than with whatever exit code Qt gives for it.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    // exitCode is read only after a normal exit, so it is the code the program itself returned.
    return {process.exitCode(), out.toStdString(), err.toStdString()};
}

// Fixture for the table. Each test gets a new QTemporaryDir, made when the fixture is built and
// removed with everything in it when the fixture goes, so cases never see each other's files.
class LayoutProgram : public ::testing::TestWithParam<CliCase> {
  protected:
    // Writes the case's files, then maps its arguments. An argument starting with '@' becomes the
    // path of that name inside dir_; all others, "-" and "--" included, pass on unchanged. A bare
    // "@" names dir_ itself, and "@missing/poem.png" names a path in a folder that was never made.
    QStringList argumentsWithFiles(const CliCase& c) {
        for (const InputFileSpec& file : c.files) {
            QFile out(dir_.filePath(QString::fromStdString(file.name)));
            // EXPECT rather than ASSERT, because Google Test's ASSERT macros may only be used in
            // functions returning void. A failed open is recorded and the run still goes ahead.
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            // The QFile is closed by its destructor at the end of each loop pass, so the bytes are
            // on disk before the program starts.
            out.write(file.bytes.data(), static_cast<qint64>(file.bytes.size()));
        }
        QStringList args;
        for (const std::string& arg : c.args) {
            args << (arg.starts_with('@') ? dir_.filePath(QString::fromStdString(arg.substr(1)))
                                          : QString::fromStdString(arg));
        }
        return args;
    }

    QTemporaryDir dir_;
};

// Each case checks four things: the exit status, standard output in full, standard error against
// errorPart, and how standard error ends its lines.
TEST_P(LayoutProgram, AnswersAsAFilterShould) {
    const CliCase& c = GetParam();
    // Files are written into dir_, so nothing can run until the folder exists.
    ASSERT_TRUE(dir_.isValid());
    // argumentsWithFiles runs before runProgram, so every file named with '@' exists when the
    // program starts.
    const ProcessResult result = runProgram(argumentsWithFiles(c), c.standardInput);
    // On a wrong status the program's standard error is shown, which usually says why.
    EXPECT_EQ(result.status, c.status) << "stderr: " << result.error;
    // Compared in full even for failing cases, whose expected output is empty. Partial output
    // written before an error counts as a failure.
    EXPECT_EQ(result.output, expectedOutput(c));
    if (c.errorPart.empty()) {
        EXPECT_EQ(result.error, "");
    } else {
        // A substring search, so a case names just the telling part of a message, such as "from 1
        // to 65536", and not the whole sentence.
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << "stderr: " << result.error;
    }
    // Whatever went wrong, it is one message, never a crash's noise.
    if (c.status != 0) {
        // Position 0 means standard error starts with the program's name and a colon. Anything
        // printed before the message, such as a crash report or a sanitizer warning, moves it and
        // fails here.
        EXPECT_EQ(result.error.find("guwen-layout: "), 0U) << result.error;
    }
    // Messages end their lines as the platform does.
    EXPECT_EQ(withLineBreak(withLfLines(result.error), platformLineBreak()), result.error);
}

// Matched as a substring, so any usage line that starts this way satisfies the cases that expect
// it.
const std::string kUsage = "Usage: guwen-layout columns|slant|decorate|traditional";
// Seven characters in simplified form, used wherever only the options matter.
const std::string kPoem = "白日依山尽黄河\n";
// kPoem under the defaults. The first five characters fill the right column from top to bottom and
// the last two start the left one. Empty cells are two spaces, and 尽 and 黄 come out in traditional
// form.
const std::string kPoemColumns = "黃白\n河日\n  依\n  山\n  盡\n";
// Shared by the cases that lay out the same four characters with -n 4, however the input splits
// them among lines, line break styles, files and standard input.
const std::string kFourColumns = "  白\n  日\n  依\n  山\n";

// One test per CliCase, in the order listed. The lambda names each test after its case instead of
// an index, so a filter such as --gtest_filter=Layouts/LayoutProgram.empty_input runs one case.
// Google Test accepts only letters, digits and underscores in these names, which is why every case
// name uses underscores. A second case with the same name would make Google Test refuse the suite.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutProgram,
    ::testing::Values(
        // The main path of every layout, with the window's start options.
        CliCase{"columns_with_the_window_defaults", {"columns"}, kPoem, {}, 0, kPoemColumns, ""},
        CliCase{"slant", {"slant"}, "白日依\n", {}, 0, "白\n  日\n    依\n", ""},
        CliCase{"decorate_with_the_arrow_by_default",
                {"decorate"},
                "白日\n\n依\n",
                {},
                0,
                "↑白↑日↑\n↑\n↑依↑\n",
                ""},
        CliCase{"traditional_keeps_every_line",
                {"traditional"},
                "白日依山尽\n黄河入海流\n",
                {},
                0,
                "白日依山盡\n黃河入海流\n",
                ""},
        // Each option.
        CliCase{"columns_no_traditional",
                {"columns", "--no-traditional"},
                kPoem,
                {},
                0,
                "黄白\n河日\n  依\n  山\n  尽\n",
                ""},
        CliCase{"columns_n_as_next_argument",
                {"columns", "-n", "2", "--no-traditional"},
                "白日依山",
                {},
                0,
                "  依白\n  山日\n",
                ""},
        CliCase{"columns_n_attached",
                {"columns", "-n2", "--no-traditional"},
                "白日依山",
                {},
                0,
                "  依白\n  山日\n",
                ""},
        CliCase{"columns_long_option_with_equals",
                {"columns", "--chars-per-column=2", "--no-traditional"},
                "白日依山",
                {},
                0,
                "  依白\n  山日\n",
                ""},
        CliCase{
            "columns_full_width_by_default", {"columns"}, "ab", {}, 0, "ａ\nｂ\n  \n  \n  \n", ""},
        CliCase{"columns_half_width",
                {"columns", "--half-width"},
                "ab",
                {},
                0,
                "a\nb\n  \n  \n  \n",
                ""},
        CliCase{"columns_keep_spaces",
                {"columns", "-n", "2", "--no-traditional"},
                "白 日",
                {},
                0,
                "日白\n  　\n",
                ""},
        CliCase{"columns_remove_spaces",
                {"columns", "-n", "2", "--no-traditional", "--remove-spaces"},
                "白 日",
                {},
                0,
                "  白\n  日\n",
                ""},
        CliCase{"columns_by_line_title_stands_rightmost",
                {"columns", "--by-line", "--no-traditional"},
                "静夜思\n床前明月光\n疑是地上霜\n",
                {},
                0,
                "疑床静\n是前夜\n地明思\n上月  \n霜光  \n",
                ""},
        CliCase{"columns_by_line_auto_height",
                {"columns", "-n", "auto", "--by-line", "--no-traditional"},
                "静夜思\n床前明月光\n",
                {},
                0,
                "床静\n前夜\n明思\n月  \n光  \n",
                ""},
        CliCase{"columns_by_line_empty_n_is_auto",
                {"columns", "--by-line", "--chars-per-column=", "--no-traditional"},
                "静夜思\n床前明月光\n",
                {},
                0,
                "床静\n前夜\n明思\n月  \n光  \n",
                ""},
        CliCase{"columns_vertical_punctuation",
                {"columns", "--vertical-punctuation", "--no-traditional"},
                "《静夜思》",
                {},
                0,
                "  ︽\n  静\n  夜\n  思\n  ︾\n",
                ""},
        // The tools of the other direction and the two further column options.
        CliCase{"simplified_keeps_every_line",
                {"simplified"},
                "白日依山盡\n黃河入海流\r\n「國」\n",
                {},
                0,
                "白日依山尽\n黄河入海流\n‘国’\n",
                ""},
        CliCase{"lines_reads_columns_back",
                {"lines"},
                "黃白\n河日\n  依\n  山\n  盡\n",
                {},
                0,
                "白日依山盡\n黃河\n",
                ""},
        CliCase{"lines_of_trimmed_rows_joined",
                {"lines", "--join"},
                "疑床静\r\n是前夜\r\n地明思\r\n上月\r\n霜光\r\n",
                {},
                0,
                "静夜思床前明月光疑是地上霜\n",
                ""},
        CliCase{"lines_of_only_line_breaks", {"lines"}, "\n\n", {}, 1, "", "no cell to read"},
        CliCase{"columns_remove_punctuation",
                {"columns", "--remove-punctuation", "-n", "3", "--no-traditional"},
                "《静夜思》李白，床前。",
                {},
                0,
                "前李静\n  白夜\n  床思\n",
                ""},
        CliCase{"columns_in_blocks",
                {"columns", "--block-columns=2", "-n", "2", "--no-traditional"},
                "白日依山尽黄河入海流",
                {},
                0,
                "依白\n山日\n\n河尽\n入黄\n\n  海\n  流\n",
                ""},
        CliCase{"block_columns_zero",
                {"columns", "--block-columns", "0"},
                kPoem,
                {},
                2,
                "",
                "from 1 to 65536"},
        CliCase{"join_of_another_layout", {"columns", "--join"}, kPoem, {}, 2, "", "--join"},
        CliCase{"decorate_currency", {"decorate", "--currency"}, "白日\n", {}, 0, "¤白¤日¤\n", ""},
        CliCase{"decorate_arrow", {"decorate", "--arrow"}, "白日\n", {}, 0, "↑白↑日↑\n", ""},
        CliCase{"decorate_own_separator",
                {"decorate", "--separator", "|:"},
                "白日\n",
                {},
                0,
                "|:白|:日|:\n",
                ""},
        // Output bytes go out as they are: no CR is added before a line
        // break (none is doubled) and none is taken away.
        CliCase{"crlf_output", {"slant", "--crlf"}, "白日", {}, 0, "白\r\n  日\r\n", ""},
        CliCase{"lf_output", {"slant", "--lf"}, "白日", {}, 0, "白\n  日\n", ""},
        CliCase{"the_last_of_crlf_and_lf_counts",
                {"slant", "--lf", "--crlf", "--lf"},
                "白日",
                {},
                0,
                "白\n  日\n",
                ""},
        CliCase{"crlf_gbk_output_keeps_every_byte",
                {"traditional", "--crlf", "--output-encoding=gbk"},
                "白\r\n尽\n",
                {},
                0,
                "\xB0\xD7\r\n\xB1\x4D\r\n",
                ""},
        // The traditional mapping takes the lines as they came; only the
        // final line break goes, and a CR before an LF belongs to it.
        CliCase{"traditional_drops_only_the_final_break",
                {"traditional", "--lf"},
                "尽\n\n白\r\n\n",
                {},
                0,
                "盡\n\n白\n",
                ""},
        CliCase{"traditional_cr_before_the_final_break_stays",
                {"traditional", "--crlf", "--output-encoding=gbk"},
                "尽\r\r\n",
                {},
                0,
                "\xB1\x4D\r\r\n",
                ""},
        CliCase{"gbk_output",
                {"traditional", "--output-encoding=gbk"},
                "白尽",
                {},
                0,
                "\xB0\xD7\xB1\x4D\n",
                ""},
        CliCase{"gbk_input",
                {"slant", "--input-encoding", "gbk"},
                "\xB0\xD7\xC8\xD5\n",
                {},
                0,
                "白\n  日\n",
                ""},
        // Line breaks, files and standard input.
        CliCase{"lf_lines_run_on",
                {"columns", "-n", "4", "--no-traditional"},
                "白日\n依山\n",
                {},
                0,
                kFourColumns,
                ""},
        CliCase{"crlf_lines_run_on",
                {"columns", "-n", "4", "--no-traditional"},
                "白日\r\n依山\r\n",
                {},
                0,
                kFourColumns,
                ""},
        CliCase{"crlf_input_decorates_like_lf",
                {"decorate"},
                "白\r\n日\r\n",
                {},
                0,
                "↑白↑\n↑日↑\n",
                ""},
        CliCase{"several_files_one_after_another",
                {"columns", "-n", "4", "--no-traditional", "@a.txt", "@b.txt"},
                "",
                {{"a.txt", "白日\n"}, {"b.txt", "依山\n"}},
                0,
                kFourColumns,
                ""},
        CliCase{"dash_reads_standard_input_among_files",
                {"columns", "-n", "4", "--no-traditional", "@a.txt", "-"},
                "依山\n",
                {{"a.txt", "白日\n"}},
                0,
                kFourColumns,
                ""},
        // Input bytes come in as they are: a lone CR and Ctrl+Z (the end of a
        // file to a text-mode reader on Windows) are text like any other.
        CliCase{"control_bytes_of_standard_input_kept",
                {"traditional", "--lf"},
                "白\x1A尽\r山\n",
                {},
                0,
                "白\x1A盡\r山\n",
                ""},
        CliCase{"control_bytes_of_a_file_kept",
                {"traditional", "--lf", "@a.txt"},
                "",
                {{"a.txt", "白\x1A尽\r山\r\n"}},
                0,
                "白\x1A盡\r山\n",
                ""},
        // Names and arguments outside ASCII (and outside the ANSI code page
        // of a Windows that is not Chinese).
        CliCase{"chinese_file_name",
                {"slant", "@文本.txt"},
                "",
                {{"文本.txt", "白日"}},
                0,
                "白\n  日\n",
                ""},
        CliCase{"file_name_beyond_code_page_936",
                {"slant", "@한글😀.txt"},
                "",
                {{"한글😀.txt", "白日"}},
                0,
                "白\n  日\n",
                ""},
        CliCase{
            "chinese_separator", {"decorate", "--separator=★"}, "白日\n", {}, 0, "★白★日★\n", ""},
        CliCase{"double_dash_ends_the_options",
                {"slant", "--", "@-n"},
                "",
                {{"-n", "白日"}},
                0,
                "白\n  日\n",
                ""},
        // No result.
        CliCase{"empty_input", {"columns"}, "", {}, 1, "", "the input is empty"},
        CliCase{
            "only_a_final_line_break_is_empty", {"slant"}, "\n", {}, 1, "", "the input is empty"},
        CliCase{"empty_file",
                {"traditional", "@empty.txt"},
                "",
                {{"empty.txt", ""}},
                1,
                "",
                "the input is empty"},
        CliCase{"empty_separator",
                {"decorate", "--separator="},
                "白日\n",
                {},
                1,
                "",
                "the separator is empty"},
        CliCase{"result_over_the_size_limit",
                {"slant"},
                std::string(9000, 'a'),
                {},
                1,
                "",
                "over the 64 MiB limit"},
        CliCase{"by_line_auto_over_the_row_limit",
                {"columns", "--by-line", "-n", "auto"},
                guwen::testing::repeated("白", 65537) + "\n",
                {},
                1,
                "",
                "the longest line has 65537 characters, over the limit of 65536 characters a "
                "column"},
        CliCase{"picture_of_empty_input", {"picture"}, "", {}, 1, "", "the input is empty"},
        // 1,021 half cells are one more than 16,384 pixels hold.
        CliCase{"picture_over_its_limit",
                {"picture"},
                std::string(1021, 'a'),
                {},
                1,
                "",
                "16400 x 110 pixels, over the limit of 16384 pixels a side and 64 megapixels"},
        CliCase{"picture_into_a_missing_folder",
                {"picture", "--output", "@missing/poem.png"},
                kPoem,
                {},
                2,
                "",
                "poem.png"},
        CliCase{"picture_scale_over_eight",
                {"picture", "--scale", "9"},
                kPoem,
                {},
                2,
                "",
                "from 1 to 8, not '9'"},
        CliCase{"picture_scale_not_a_number",
                {"picture", "--scale=big"},
                kPoem,
                {},
                2,
                "",
                "from 1 to 8, not 'big'"},
        CliCase{"picture_output_without_a_name", {"picture", "-o", ""}, kPoem, {}, 2, "", "empty"},
        CliCase{"scale_of_another_layout",
                {"columns", "--scale", "2"},
                kPoem,
                {},
                2,
                "",
                "unknown option '--scale' for columns"},
        // Usage errors.
        CliCase{"n_not_a_number", {"columns", "-n", "five"}, kPoem, {}, 2, "", kUsage},
        CliCase{"n_zero", {"columns", "-n", "0"}, kPoem, {}, 2, "", "from 1 to 65536"},
        CliCase{"n_over_the_row_limit",
                {"columns", "-n", "65537"},
                kPoem,
                {},
                2,
                "",
                "from 1 to 65536"},
        CliCase{"n_negative", {"columns", "-n", "-3"}, kPoem, {}, 2, "", "from 1 to 65536"},
        CliCase{"n_without_value", {"columns", "-n"}, kPoem, {}, 2, "", "needs a value"},
        CliCase{"n_auto_needs_by_line", {"columns", "-n", "auto"}, kPoem, {}, 2, "", "--by-line"},
        CliCase{"by_line_of_another_layout",
                {"slant", "--by-line"},
                kPoem,
                {},
                2,
                "",
                "unknown option '--by-line' for slant"},
        CliCase{"unknown_option",
                {"columns", "--frobnicate"},
                kPoem,
                {},
                2,
                "",
                "unknown option '--frobnicate'"},
        CliCase{"option_of_another_layout",
                {"slant", "--half-width"},
                kPoem,
                {},
                2,
                "",
                "unknown option '--half-width' for slant"},
        CliCase{"two_separators",
                {"decorate", "--arrow", "--currency"},
                kPoem,
                {},
                2,
                "",
                "choose one of"},
        CliCase{"unknown_layout", {"spiral"}, kPoem, {}, 2, "", "unknown layout 'spiral'"},
        CliCase{"no_layout", {}, kPoem, {}, 2, "", kUsage},
        CliCase{
            "flag_with_a_value", {"columns", "--strict=yes"}, kPoem, {}, 2, "", "takes no value"},
        CliCase{"unknown_encoding",
                {"columns", "--input-encoding=latin1"},
                kPoem,
                {},
                2,
                "",
                "unknown encoding"},
        // Input that cannot be read: nothing on standard output.
        CliCase{"missing_file",
                {"columns", "@a.txt", "@missing.txt"},
                "",
                {{"a.txt", "白日"}},
                2,
                "",
                "missing.txt: No such file or directory"},
        CliCase{"missing_file_named_in_chinese",
                {"columns", "@不存在.txt"},
                "",
                {},
                2,
                "",
                "不存在.txt: No such file or directory"},
        CliCase{"directory_cannot_be_read", {"slant", "@"}, "", {}, 2, "", "Is a directory"},
        CliCase{"invalid_utf8_names_the_place",
                {"slant"},
                "白日\n依\xFF山",
                {},
                2,
                "",
                "standard input:2:2: not UTF-8"},
        CliCase{"gbk_bytes_read_as_utf8",
                {"slant", "@gbk.txt"},
                "",
                {{"gbk.txt", "\xB0\xD7"}},
                2,
                "",
                "gbk.txt:1:1: not UTF-8 text (for code page 936 bytes, use "
                "--input-encoding=gbk)"},
        CliCase{"encoded_surrogate_is_not_utf8",
                {"slant"},
                "a\xED\xA0\x80",
                {},
                2,
                "",
                "1:2: not UTF-8"},
        // Characters without a code page 936 form.
        CliCase{"unmappable_becomes_question_mark_and_is_reported",
                {"slant"},
                "白\n日😀a😀\n",
                {},
                0,
                "白\n  日\n    ？\n      ａ\n        ？\n",
                "2 characters have no code page 936 form; the first is U+1F600 at "
                "standard input:2:2"},
        CliCase{"unmappable_fails_with_strict",
                {"slant", "--strict"},
                "白日😀\n",
                {},
                1,
                "",
                "1 character has no code page 936 form; the first is U+1F600 at "
                "standard input:1:3"},
        CliCase{"unmappable_in_the_second_file",
                {"traditional", "@a.txt", "@b.txt"},
                "",
                {{"a.txt", "白\n"}, {"b.txt", "日\n\n x\xE0\xB8\x81"}},
                0,
                "白\n日\n\n x?\n",
                "b.txt:3:3"},
        CliCase{"unmappable_separator",
                {"decorate", "--separator", "😀"},
                "白\n",
                {},
                0,
                "?白?\n",
                "in the separator"},
        CliCase{"invisible_characters_vanish_silently",
                {"traditional"},
                "白\xE2\x80\x8B日\n",
                {},
                0,
                "白日\n",
                ""},
        // Version; the help text has its own test below.
        CliCase{"version", {"--version"}, "", {}, 0, "guwen-layout " GUWEN_VERSION "\n", ""}),
    [](const ::testing::TestParamInfo<CliCase>& row) { return std::string(row.param.name); });

// Output lines end as the platform's do (CR LF on Windows), LF or CR LF in.
TEST(LayoutProgramLineBreaks, FollowThePlatformOnOutput) {
    // Fixed once; both inputs must give the same bytes.
    const std::string lineBreak = platformLineBreak();
    // The first input has no final line break and the second uses CR LF throughout. Both must come
    // out with the platform's break after each line, the last included. Each literal is copied
    // into a std::string, so the concatenation below works.
    for (const std::string input : {"白日\n依", "白日\r\n依\r\n"}) {
        const ProcessResult result = runProgram({QStringLiteral("decorate")}, input);
        EXPECT_EQ(result.status, 0) << result.error;
        EXPECT_EQ(result.output, "↑白↑日↑" + lineBreak + "↑依↑" + lineBreak);
    }
}

// Width and height from a PNG's header; none when the bytes are no PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& bytes) {
    // A PNG starts with its fixed eight-byte signature, then the first chunk's four-byte length
    // and its type, which must be IHDR at offset 12. Width and height follow at offsets 16 and 20.
    // The 24-byte minimum keeps both reads inside the string.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1A\n") ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const auto number = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8U | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    // Width first, then height. Comparisons below use std::pair, so the order matters.
    return std::pair{number(16), number(20)};
}

// A picture goes to standard output or to the file named, whole; a scale
// multiplies the cell. Two columns of 5 rows: 2 cells and the margins wide,
// 5 rows of 46 pixels and the margins high, at scale 1.
TEST(LayoutProgramPicture, WritesAPngToStandardOutputOrAFile) {
    // Already laid out as columns: two cells a row, the left one blank, over five rows. That is
    // the layout the picture is expected to draw.
    const std::string poem = "  白\n  日\n  依\n  山\n  尽\n";
    ProcessResult result = runProgram({QStringLiteral("picture")}, poem);
    EXPECT_EQ(result.status, 0) << result.error;
    EXPECT_EQ(result.error, "");
    // No -o, so the PNG bytes are standard output itself and standard error must stay empty.
    EXPECT_EQ(pngSize(result.output), std::pair(64U + 64U, 64U + 5U * 46U));

    result = runProgram({QStringLiteral("picture"), QStringLiteral("--scale=2")}, poem);
    // At scale 2 the row height is 93, not twice 46, so the expected size is written out rather
    // than derived from the scale-1 numbers.
    EXPECT_EQ(pngSize(result.output), std::pair(128U + 128U, 128U + 5U * 93U));

    QTemporaryDir dir;
    // A Chinese file name, to show the output path passes through without being changed or
    // refused.
    const QString file = dir.filePath(QStringLiteral("诗.png"));
    result = runProgram({QStringLiteral("picture"), QStringLiteral("-o"), file}, poem);
    EXPECT_EQ(result.status, 0) << result.error;
    // With -o, standard output stays empty and the whole PNG goes to the named file.
    EXPECT_EQ(result.output, "");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // No --scale in this run, so the width is the scale-1 width of 64 + 64.
    EXPECT_EQ(pngSize(written.readAll().toStdString()), std::pair(128U, 64U + 5U * 46U));
}

// Through the hop to guwen-picture every argument arrives as it was given:
// names with spaces, quotes, backslashes (a trailing one too) and Chinese.
TEST(LayoutProgramPicture, HandsEveryArgumentOnExactly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both the folder and the file names carry spaces and Chinese, so the path needs quoting
    // wherever it is handed on.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a folder 文件夹")));
    const QString input = dir.filePath(QStringLiteral("a folder 文件夹/白日 依山.txt"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("白日\n");
    file.close();
    const QString output = dir.filePath(QStringLiteral("a folder 文件夹/黄河 入海 (1).png"));
    // The input path goes in with native separators (backslashes on Windows), so backslashes in
    // the middle of an argument are covered as well.
    const ProcessResult written = runProgram(
        {QStringLiteral("picture"), QStringLiteral("-o"), output, QDir::toNativeSeparators(input)},
        "");
    EXPECT_EQ(written.status, 0) << written.error;
    QFile png(output);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // Only that the file is a PNG; its size is checked in the test above.
    EXPECT_TRUE(pngSize(png.readAll().toStdString()).has_value());

    // Names no file has: each comes back in the message exactly as given.
    for (const QString& name :
         {QStringLiteral("say \"hi\""), QStringLiteral("ends in a backslash\\"),
          QStringLiteral("two\\\\"), QStringLiteral("\\\"quoted\\\" 诗 \""),
          QStringLiteral("  spaces  ")}) {
        // Each name is an input file that does not exist, so the program must say it cannot read
        // it. Trailing backslashes and backslashes before a double quote are the cases that
        // Windows command-line quoting treats specially.
        const ProcessResult missing = runProgram({QStringLiteral("picture"), name}, "");
        EXPECT_EQ(missing.status, 2) << missing.error;
        // The name must appear right after the prefix and be followed by ": ". Any quote or
        // backslash gained or lost on the way changes it and fails.
        EXPECT_EQ(missing.error.find("guwen-layout: " + name.toStdString() + ": "), 0U)
            << missing.error;
    }
}

#if !defined(_WIN32)
// The shell passes names as bytes, which QProcess cannot: code page 936
// names from a shared disk, bytes that are no UTF-8 at all.
ProcessResult runThroughShell(const QString& script, const QString& folder) {
    // Runs the script with /bin/sh -c in the given folder. The argument after the script becomes
    // $0, so the script starts the program as "$0". There is no standard input, and with no
    // waitForStarted, a shell that does not start comes back as the default result.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(GUWEN_LAYOUT_PROGRAM)});
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(LayoutProgramPicture, WritesTheFileItsBytesName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each output name is raw bytes made with printf's octal escapes. The && chain stops at the
    // first failing step, so status 0 means all three pictures were written and each file is
    // non-empty. ls | wc -l must count in.txt and three PNGs, so each name became its own file and
    // nothing else was left beside them.
    const QString script = QStringLiteral(
        "echo 白日 > in.txt && "
        "\"$0\" picture -o \"$(printf '\\316\\304.png')\" in.txt && "
        "\"$0\" picture -o \"$(printf '\\260\\327.png')\" in.txt && "
        "\"$0\" picture -o \"$(printf 'a\\377.png')\" in.txt && "
        "test -s \"$(printf '\\316\\304.png')\" && test -s \"$(printf '\\260\\327.png')\" && "
        "test -s \"$(printf 'a\\377.png')\" && ls | wc -l && rm ./*.png");
    const ProcessResult result = runThroughShell(script, dir.path());
    EXPECT_EQ(result.status, 0) << result.error;
    // The count from ls, followed by wc's line break.
    EXPECT_EQ(result.output, "4\n");
    // Every step passed quietly, including rm, which leaves only in.txt for QTemporaryDir to
    // remove.
    EXPECT_EQ(result.error, "");
}

// Every refusal in the system's own words: a full disk, and a program
// folder whose path is longer than a path may be.
TEST(LayoutProgramPicture, NamesWhatWentWrong) {
    // A program that replaced files through a copy beside them once turned
    // /dev/full into a plain file, run as root: only the device tells.
    ASSERT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile()) << "/dev/full is a plain file";
    // Writing to /dev/full fails because the device reports no space. The program must turn that
    // refusal into its own message.
    ProcessResult full = runProgram(
        {QStringLiteral("picture"), QStringLiteral("-o"), QStringLiteral("/dev/full")}, "白日\n");
    EXPECT_EQ(full.status, 2);
    // Exact equality, so this is the only message and the wording is the system's.
    EXPECT_EQ(full.error, "guwen-layout: /dev/full: No space left on device\n");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folders are made and left one at a time (a whole path that long
    // is refused everywhere) and removed again by the script itself.
    const QString script = QStringLiteral(
        "name=$(printf '%0200d' 0) && for i in $(seq 25); do mkdir \"$name\" && cd -P \"$name\" "
        "|| exit 9; done && { ln \"$0\" guwen-layout 2>/dev/null || cp \"$0\" guwen-layout; } && "
        "echo 白 | ./guwen-layout picture; status=$?; "
        "for i in $(seq 25); do cd -P ..; done; rm -rf \"$name\"; exit $status");
    const ProcessResult deep = runThroughShell(script, dir.path());
    // 2, the status for a refused run, and not 9 from the script's own setup.
    EXPECT_EQ(deep.status, 2);
    // A sanitizer's runtime, in a checked build, also warns that it cannot
    // read so long a name; the program's own message is the last line.
    EXPECT_TRUE(deep.error.ends_with(
                    "\nguwen-layout: picture: cannot start guwen-picture: File name too long\n") ||
                deep.error ==
                    "guwen-layout: picture: cannot start guwen-picture: File name too long\n")
        << deep.error;
}
#endif

// Help is asked for after a layout name, yet it must list options of other layouts too, such as
// --separator, --scale and --join. That means one help text serves every layout. It goes to
// standard output with status 0.
TEST(LayoutProgramHelp, ShowsUsageOptionsAndExitStatuses) {
    const ProcessResult result =
        runProgram({QStringLiteral("columns"), QStringLiteral("--help")}, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error, "");
    for (const char* part : {"Usage: guwen-layout",
                             "--chars-per-column",
                             "--no-traditional",
                             "--remove-spaces",
                             "--half-width",
                             "--separator",
                             "--arrow",
                             "--currency",
                             "--input-encoding",
                             "--output-encoding",
                             "--crlf",
                             "--lf",
                             "--strict",
                             "picture",
                             "--scale",
                             "--output",
                             "simplified",
                             "lines",
                             "--join",
                             "--remove-punctuation",
                             "--block-columns",
                             "Exit status:"}) {
        // Each part is looked for on its own, and a missing one is named in the failure.
        EXPECT_NE(result.output.find(part), std::string::npos) << part;
    }
}

}  // namespace
