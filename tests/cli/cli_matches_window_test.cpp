// guwen-layout writes what the window writes into 编辑框2 for the same
// source and options: the same engine, the same code page 936 boundary, and
// line breaks that differ only in their spelling (the box shows lines, the
// program ends every line with the platform's line break).
#include <QAbstractButton>
#include <QProcess>
#include <QTest>

#include <memory>
#include <utility>

#include "tests/cli/platform_line_break.h"
#include "tests/ui/window_test_support.h"
#include "ui/column_extras.h"
#include "ui/main_window.h"
#include "ui/source_tools.h"

namespace {

// Runs the built program with the text as UTF-8 on standard input, closing it so the program sees
// the end of its input; failing to start within 10 s, to finish within 60 s, or to exit with 0
// gives a marker in angle brackets, which then shows in the failed comparison.
QString runProgram(const QStringList& args, const QString& standardInput) {
    QProcess process;
    process.start(QStringLiteral(GUWEN_LAYOUT_PROGRAM), args);
    if (!process.waitForStarted(10000)) return QStringLiteral("<did not start>");
    process.write(standardInput.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) return QStringLiteral("<did not finish>");
    if (process.exitCode() != 0) return QStringLiteral("<exit %1>").arg(process.exitCode());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The box's lines as the program writes them: each ends with the
// platform's line break.
QString asProgramOutput(QString boxText) {
    // A box text without a final break gets one, since the program ends every line; "a\nb" becomes
    // "a\r\nb\r\n" where the platform's break is CR LF, and an empty box stays empty.
    if (!boxText.isEmpty() && !boxText.endsWith(u'\n')) boxText += u'\n';
    return boxText.replace(u'\n', QString::fromStdString(platformLineBreak()));
}

}  // namespace

// Each test row gets a freshly shown window from init and loses it in cleanup, so options set by
// one row never carry into the next.
class CliMatchesWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    const WindowForm& form() const { return window_->form(); }
    // Clicks only when the state differs, because a click toggles the box; the change then goes
    // through the same click a user would make.
    static void setChecked(QAbstractButton* box, bool checked) {
        if (box->isChecked() != checked) QTest::mouseClick(box, Qt::LeftButton);
    }
    QString result() const { return form().result->toPlainText(); }

    // Sources with the things that go wrong at the boundary: several lines,
    // an empty line, ASCII, spaces, punctuation, characters outside the code
    // page, characters already traditional.
    static QList<std::pair<QByteArray, QString>> sourceTexts() {
        // Each pair is a row name and a source text; the row names also label the rows of columns,
        // columnOptions and sourceTools.
        return {
            {"poem", QStringLiteral("白日依山尽黄河入海流")},
            {"title and brackets", QStringLiteral("《静夜思》\n“床前”明月光——（李白）{a_b}")},
            {"lines", QStringLiteral("白日依山尽\n黄河入海流\n欲穷千里目")},
            {"letters spaces and punctuation", QStringLiteral("Hello, 世界! a b  c，。")},
            {"empty line and outside the code page", QStringLiteral("春眠😀不觉晓\n\n处处闻啼鸟ก")},
            {"traditional already", QStringLiteral("國語與國學")}};
    }
    // One "source" column with a row per source text, for the tests that need no options.
    static void sources() {
        QTest::addColumn<QString>("source");
        for (const auto& [name, text] : sourceTexts()) QTest::newRow(name.constData()) << text;
    }

  private slots:
    // A window that fails to show fails the row here, before any widget is touched.
    void init() { QVERIFY(guwen::testing::showStartedWindow(window_)); }
    void cleanup() { window_.reset(); }

    // Four option sets per source: the start options, all three boxes flipped, half width alone,
    // and everything on with one character per column.
    void columns_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("perColumn");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<bool>("fullWidth");
        // Each source with the start options and with the options changed.
        for (const auto& [name, text] : sourceTexts()) {
            QTest::addRow("%s, start options", name.constData())
                << text << "5" << true << false << true;
            QTest::addRow("%s, every option changed", name.constData())
                << text << "3" << false << true << false;
            QTest::addRow("%s, half width", name.constData())
                << text << "4" << true << false << false;
            QTest::addRow("%s, one per column", name.constData())
                << text << "1" << true << true << true;
        }
    }
    void columns() {
        QFETCH(QString, source);
        QFETCH(QString, perColumn);
        QFETCH(bool, traditional);
        QFETCH(bool, removeSpaces);
        QFETCH(bool, fullWidth);

        // The count is typed key by key into a cleared field, as a user would enter it.
        form().source->setPlainText(source);
        form().charsPerColumn->clear();
        QTest::keyClicks(form().charsPerColumn, perColumn);
        setChecked(form().traditional, traditional);
        setChecked(form().removeSpaces, removeSpaces);
        setChecked(form().fullWidth, fullWidth);
        QTest::mouseClick(form().convert, Qt::LeftButton);

        // The program's defaults match the window's start options, so only options that differ
        // from them become flags; the source goes in with a final line break and must give what
        // the box shows without one.
        QStringList args = {QStringLiteral("columns"), QStringLiteral("-n"), perColumn};
        if (!traditional) args << QStringLiteral("--no-traditional");
        if (removeSpaces) args << QStringLiteral("--remove-spaces");
        if (!fullWidth) args << QStringLiteral("--half-width");
        QCOMPARE(runProgram(args, source + u'\n'), asProgramOutput(result()));
    }

    // The options beyond the form: the window's context menu items against
    // the program's flags, "auto" in both.
    void columnOptions_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("perColumn");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("byLine");
        QTest::addColumn<bool>("fullWidth");
        QTest::addColumn<bool>("removePunctuation");
        QTest::addColumn<int>("blockColumns");
        for (const auto& [name, text] : sourceTexts()) {
            QTest::addRow("%s, vertical punctuation", name.constData())
                << text << "5" << true << false << true << false << 0;
            QTest::addRow("%s, by line", name.constData())
                << text << "4" << false << true << true << false << 0;
            QTest::addRow("%s, by line, auto, half width", name.constData())
                << text << "auto" << true << true << false << false << 0;
            QTest::addRow("%s, punctuation removed", name.constData())
                << text << "3" << false << false << true << true << 0;
            QTest::addRow("%s, by line in blocks of 8, half width", name.constData())
                << text << "1" << false << true << false << false << 8;
            QTest::addRow("%s, every option, blocks of 10", name.constData())
                << text << "2" << true << true << true << true << 10;
        }
    }
    void columnOptions() {
        QFETCH(QString, source);
        QFETCH(QString, perColumn);
        QFETCH(bool, vertical);
        QFETCH(bool, byLine);
        QFETCH(bool, fullWidth);
        QFETCH(bool, removePunctuation);
        QFETCH(int, blockColumns);

        form().source->setPlainText(source);
        form().charsPerColumn->clear();
        QTest::keyClicks(form().charsPerColumn, perColumn);
        setChecked(form().fullWidth, fullWidth);
        // The extras are set on the context menu's items directly rather than clicked; traditional
        // and space removal stay as the window starts and pass no flag.
        window_->columnExtras().verticalPunctuation()->setChecked(vertical);
        window_->columnExtras().byLine()->setChecked(byLine);
        window_->columnExtras().removePunctuation()->setChecked(removePunctuation);
        window_->columnExtras().setBlockColumns(blockColumns);
        // A block count the menu does not take fails here, not as a mismatch in the output.
        QCOMPARE(window_->columnExtras().blockColumns(), blockColumns);
        QTest::mouseClick(form().convert, Qt::LeftButton);

        QStringList args = {QStringLiteral("columns"), QStringLiteral("-n"), perColumn};
        if (vertical) args << QStringLiteral("--vertical-punctuation");
        if (byLine) args << QStringLiteral("--by-line");
        if (removePunctuation) args << QStringLiteral("--remove-punctuation");
        if (blockColumns != 0) args << QStringLiteral("--block-columns=%1").arg(blockColumns);
        if (!fullWidth) args << QStringLiteral("--half-width");
        QCOMPARE(runProgram(args, source + u'\n'), asProgramOutput(result()));
    }

    // The source box's tools against the subcommands of the same names; the
    // box takes the result in place of its text.
    void sourceTools_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("tool");  // 0 简体, 1 繁体, 2 竖排转横排
        QTest::addColumn<QString>("subcommand");
        // Two extra texts join the usual sources for these tools: one already using corner
        // brackets and one shaped like columns split across lines.
        const QList<std::pair<QByteArray, QString>> texts =
            sourceTexts() +
            QList<std::pair<QByteArray, QString>>{
                {"traditional with corner brackets", QStringLiteral("「這個國家」\n『體育發達』")},
                {"a layout as a chat delivers it",
                 QStringLiteral("疑床静\n是前夜\n地明思\n上月\n霜光")}};
        for (const auto& [name, text] : texts) {
            QTest::addRow("%s, simplified", name.constData()) << text << 0 << "simplified";
            QTest::addRow("%s, traditional", name.constData()) << text << 1 << "traditional";
            QTest::addRow("%s, lines", name.constData()) << text << 2 << "lines";
        }
    }
    // The tool replaces the source box's text, so that box, not the result box, is compared with
    // the program's output.
    void sourceTools() {
        QFETCH(QString, source);
        QFETCH(int, tool);
        QFETCH(QString, subcommand);
        form().source->setPlainText(source);
        // The row's number picks the menu action by position, so the numbering must follow the
        // order of the tool actions.
        window_->sourceTools().actions().at(tool)->trigger();
        QCOMPARE(runProgram({subcommand}, source + u'\n'),
                 asProgramOutput(form().source->toPlainText()));
    }

    void slant_data() { sources(); }
    void slant() {
        QFETCH(QString, source);
        form().source->setPlainText(source);
        QTest::mouseClick(form().slant, Qt::LeftButton);
        // Unlike the column tests, the source goes to the program as it is, with no line break
        // added.
        QCOMPARE(runProgram({QStringLiteral("slant")}, source), asProgramOutput(result()));
    }

    // The last row gives a one-byte separator with "--separator=|" while the custom row uses
    // "--separator" with a separate value, so both spellings of the option run.
    void decorate_data() {
        QTest::addColumn<QString>("source");
        // The radio button to click: 1 "↑型", 2 "¤型", 3 "自定义".
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QStringList>("options");
        const QString text = QStringLiteral("白日依山尽\n\n黄河 a入海流");
        QTest::newRow("arrow") << text << 1 << QString() << QStringList{"--arrow"};
        QTest::newRow("currency") << text << 2 << QString() << QStringList{"--currency"};
        QTest::newRow("custom of several characters")
            << text << 3 << QStringLiteral("☆~") << QStringList{"--separator", "☆~"};
        QTest::newRow("one-byte custom cuts across characters")
            << QStringLiteral("a白日\nb黄河") << 3 << QStringLiteral("|")
            << QStringList{"--separator=|"};
    }
    void decorate() {
        QFETCH(QString, source);
        QFETCH(int, radio);
        QFETCH(QString, custom);
        QFETCH(QStringList, options);
        // The decoration works on the result box, whatever it holds.
        form().result->setPlainText(source);
        QAbstractButton* const radios[] = {form().arrowSeparator, form().currencySeparator,
                                           form().customChoice};
        // The row's radio number starts at 1, so it is shifted by one to index the buttons.
        QTest::mouseClick(radios[radio - 1], Qt::LeftButton);
        if (!custom.isEmpty()) form().customSeparator->setText(custom);
        // The button gets a press at a point inside it, not a full click.
        QTest::mousePress(form().decorate, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(runProgram(QStringList{QStringLiteral("decorate")} + options, source),
                 asProgramOutput(result()));
    }

    // The usual way: columns, then 美化; in a shell, one program piped into
    // the other.
    void columnsThenDecorate() {
        // Both sides run with default options: the window converts and decorates its result box,
        // the program's column output (with the platform's line breaks) is fed to its decorate
        // subcommand, and the two final texts must match.
        const QString source = QStringLiteral("白日依山尽黄河入海流");
        form().source->setPlainText(source);
        QTest::mouseClick(form().convert, Qt::LeftButton);
        QTest::mousePress(form().decorate, Qt::LeftButton, {}, QPoint(5, 5));

        const QString columns = runProgram({QStringLiteral("columns")}, source);
        QCOMPARE(runProgram({QStringLiteral("decorate")}, columns), asProgramOutput(result()));
    }
};

// Creates the application object and runs every private slot as a test; the moc include that
// follows is needed because the Q_OBJECT class lives in this source file.
QTEST_MAIN(CliMatchesWindowTest)
#include "cli_matches_window_test.moc"
