// The result as a picture: drawn where the plan puts every character, in the
// cell font; offered by the result box's context menu, disabled while the
// box is empty; copied to the clipboard, saved to the file the dialog gives,
// refused with a message when too large; and the same picture as the one
// guwen-layout draws.
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "codepage/gbk_codec.h"
#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
#include "layout/picture_layout.h"
#include "layout/slanted_text.h"
#include "testing/gbk_literal.h"
#include "tests/ui/picture_ink.h"
#include "tests/ui/window_test_support.h"
#include "ui/cell_font.h"
#include "ui/control_text.h"
#include "ui/picture_actions.h"
#include "ui/result_picture.h"

// Registering std::string as a metatype lets the data-driven tests below use it as a QTest column
// type, so the GBK bytes go through QFETCH unchanged.
Q_DECLARE_METATYPE(std::string)

namespace {

using guwen::testing::describe;
using guwen::testing::gbk;
using guwen::testing::inkBox;

// Lays the text out in columns of five characters, after converting it to GBK as the window holds
// it. A failed conversion gives an empty string rather than an exception.
std::string columns(const char* utf8, bool fullWidth, bool traditional) {
    guwen::ConversionOptions options;
    options.source = gbk(utf8);
    options.charsPerColumn = 5;
    options.fullWidth = fullWidth;
    options.traditional = traditional;
    return guwen::convertToColumns(options).value_or("");
}

// The picture with every glyph's cell painted white: what is left dark was
// drawn where no character stands (the margin, a blank, past a short line).
QImage outsideTheCells(const QImage& picture, const guwen::PictureLayout& plan) {
    // A greyscale copy is painted, so the caller's picture is left as drawn and the white fill
    // reads as 255 to inkBox.
    QImage rest = picture.convertToFormat(QImage::Format_Grayscale8);
    QPainter painter(&rest);
    for (const guwen::PictureGlyph& glyph : plan.glyphs)
        painter.fillRect(guwen::testing::cellOf(plan, glyph), Qt::white);
    // Any pixel still darker than mid grey here lies outside every glyph cell.
    return rest;
}

}  // namespace

// Drives a freshly started window for each test and swaps its file dialog, message box and, in one
// test, clipboard writer for hooks that record what they were asked.
class PictureActionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    // Saved pictures go here; the folder and everything in it are removed with the test object.
    QTemporaryDir dir_;
    // Messages the window would have shown, in order, collected by the hook installed in init.
    QStringList warnings_;
    // How many times the save action asked for a file name.
    int dialogsShown_ = 0;
    QString chosenFile_;

    PictureActions& actions() { return window_->pictureActions(); }

    // The text is GBK bytes, as the result box holds them.
    void showResult(const std::string& text) { writeBoxText(window_->form().result, text); }

    // The window's picture of text, saved through its menu entry.
    QImage windowPicture(const std::string& text) {
        showResult(text);
        chosenFile_ = dir_.filePath(QStringLiteral("window.png"));
        // Removing any earlier file means a save that writes nothing yields a null image here
        // instead of a stale picture.
        QFile::remove(chosenFile_);
        actions().savePicture()->trigger();
        return QImage(chosenFile_);
    }

  private slots:
    // QtTest runs this before each test function, so every test starts with a new window, no
    // warnings, no dialogs counted and no chosen file.
    void init() {
        QVERIFY(dir_.isValid());
        QVERIFY(guwen::testing::showStartedWindow(window_));
        warnings_.clear();
        dialogsShown_ = 0;
        chosenFile_.clear();
        // The first hook stands in for the save dialog and the second for the warning box, so no
        // test blocks on a modal window.
        actions().setDialogs({[this](QWidget*, const QString&) {
                                  ++dialogsShown_;
                                  return chosenFile_;
                              },
                              [this](QWidget*, const QString& message) { warnings_ << message; }});
    }
    // QtTest runs this after each test function, so no window state carries over to the next test.
    void cleanup() { window_.reset(); }

    // The plan's rows and baselines come from the cell font's metrics.
    void cellFontHasThePlansMetrics() {
        // If the font's rounded metrics drifted from the constants the layout uses, rows and
        // baselines in the plan would no longer match where the glyphs are drawn.
        const std::optional<QFont> font = cellFont(guwen::kCellFontUnitsPerEm);
        QVERIFY(font.has_value());
        const QRawFont raw = QRawFont::fromFont(*font);
        QCOMPARE(qRound(raw.unitsPerEm()), guwen::kCellFontUnitsPerEm);
        QCOMPARE(qRound(raw.ascent()), guwen::kCellFontAscent);
        QCOMPARE(qRound(raw.descent()), guwen::kCellFontDescent);
    }

    // Each row is a different shape of result: full and half-width cells, slanted and decorated
    // lines, a blank row, one glyph, and a scaled picture.
    void everyCharacterLeavesInkInItsCellOnly_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("scale");
        QTest::newRow("full-width columns") << columns("白日依山尽黄河入海流", true, false) << 1;
        QTest::newRow("half-width columns") << columns("abc 123, xyz!", false, false) << 1;
        QTest::newRow("slanted") << guwen::makeSlantedText(gbk("白日依山尽")).value_or("") << 1;
        QTest::newRow("decorated")
            << guwen::decorateLines(gbk("白日\r\n依山"), gbk("↑")).value_or("") << 1;
        // The middle row holds no glyphs, so its area must stay blank.
        QTest::newRow("empty line in the middle") << gbk("白日\r\n\r\n依山") << 1;
        QTest::newRow("single character") << gbk("白") << 1;
        QTest::newRow("worked example")
            << columns("床前明月光疑是地上霜举头望明月低头思故乡", true, true) << 1;
        QTest::newRow("worked example at scale 3")
            << columns("床前明月光疑是地上霜举头望明月低头思故乡", true, true) << 3;
    }

    // Draws each text from its own plan and reads the ink back cell by cell.
    void everyCharacterLeavesInkInItsCellOnly() {
        QFETCH(std::string, text);
        QFETCH(int, scale);
        const guwen::PictureLayout plan = guwen::layOutPicture(text, scale);
        QCOMPARE(plan.status, guwen::PictureStatus::Ready);
        const std::optional<QImage> picture = drawPicture(plan, text);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->size(), QSize(int(plan.width), int(plan.height)));
        // Without glyphs the loop below would check nothing and the test would pass vacuously.
        QVERIFY(!plan.glyphs.empty());
        for (const guwen::PictureGlyph& glyph : plan.glyphs) {
            const QRect cell = guwen::testing::cellOf(plan, glyph);
            const QRect ink = inkBox(*picture, cell);
            const QString where = QStringLiteral("glyph at %1,%2: %3")
                                      .arg(glyph.x)
                                      .arg(glyph.baseline)
                                      .arg(describe(ink));
            // Every character must leave some ink in its own cell.
            QVERIFY2(!ink.isNull(), qPrintable(where));
            // Centred in its cell, as the cell font's glyphs are: a glyph a
            // half cell off would be out by a quarter of the cell or more.
            QVERIFY2(std::abs(ink.center().x() - cell.center().x()) <= cell.width() / 4,
                     qPrintable(where));
            // Ink may reach down to a quarter em below the baseline but never above the cell's
            // top. For example, with an em of 32, the lowest ink may sit at baseline + 8.
            QVERIFY2(ink.top() >= cell.top() && ink.bottom() <= glyph.baseline + plan.em / 4,
                     qPrintable(where));
        }
        const QImage rest = outsideTheCells(*picture, plan);
        // Nothing dark may lie outside the cells, whether in the margins, in blanks or past a
        // short line.
        QCOMPARE(inkBox(rest, rest.rect()), QRect());
        // The corner is margin, so it shows the background: opaque white.
        QCOMPARE(picture->pixelColor(0, 0), QColor(Qt::white));
    }

    // After Qt's own entries, before the column options; usable only with a
    // result to draw.
    void theMenuOffersThePictureWhileTheBoxHasText() {
        QPlainTextEdit* result = window_->form().result;
        // The menu is checked once over an empty box and once over a box with text; the entries
        // must be present both times and enabled only with text.
        for (const bool empty : {true, false}) {
            showResult(empty ? std::string() : gbk("白日"));
            guwen::testing::withContextMenu(result->viewport(), [empty](QMenu* menu) {
                QStringList texts;
                for (const QAction* action : menu->actions()) texts << action->text();
                // A position above zero means Qt's own entries come before the copy entry.
                const qsizetype copy = texts.indexOf(QStringLiteral("复制为图片"));
                QVERIFY2(copy > 0, qPrintable(texts.join(u'|')));
                // The save entry follows the copy entry directly.
                QCOMPARE(texts.at(copy + 1), QStringLiteral("保存为图片…"));
                // A separator divides the picture entries from Qt's.
                QVERIFY(menu->actions().at(copy - 1)->isSeparator());
                QVERIFY(copy < texts.indexOf(QStringLiteral("竖排标点")));
                QCOMPARE(menu->actions().at(copy)->isEnabled(), !empty);
                QCOMPARE(menu->actions().at(copy + 1)->isEnabled(), !empty);
            });
        }
    }

    // Copies through the menu action and reads the picture back from the system clipboard.
    void copyPutsThePictureOnTheClipboard() {
        const std::string text = columns("白日依山尽黄河入海流", true, false);
        showResult(text);
        actions().copyPicture()->trigger();
        const guwen::PictureLayout plan = guwen::layOutPicture(text, 1);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(int(plan.width), int(plan.height)));
        // Only the first glyph's ink is compared with a picture drawn directly from the same plan.
        QCOMPARE(
            inkBox(copied, guwen::testing::cellOf(plan, plan.glyphs.front())),
            inkBox(*drawPicture(plan, text), guwen::testing::cellOf(plan, plan.glyphs.front())));
        QVERIFY(warnings_.isEmpty());
    }

    // The picture goes to the clipboard while the busy pointer shows (the
    // PNG for Windows is made there), and a clipboard that another program
    // holds is reported rather than passed over in silence.
    void copyShowsTheBusyPointerAndSaysWhenTheClipboardRefuses() {
        showResult(columns("白日依山尽黄河入海流", true, false));
        QList<Qt::CursorShape> pointers;
        // Makes a clipboard writer that records the pointer shape at the moment it is called. It
        // reports success only when takes is set and the picture is not null.
        const auto writer = [&pointers](bool takes) {
            return [&pointers, takes](const QImage& picture) {
                const QCursor* pointer = QGuiApplication::overrideCursor();
                pointers << (pointer != nullptr ? pointer->shape() : Qt::ArrowCursor);
                return takes && !picture.isNull();
            };
        };
        actions().setClipboardWriter(writer(true));
        actions().copyPicture()->trigger();
        // Exactly one write happened, while the wait pointer was shown.
        QCOMPARE(pointers, QList<Qt::CursorShape>{Qt::WaitCursor});
        QVERIFY(warnings_.isEmpty());

        actions().setClipboardWriter(writer(false));
        actions().copyPicture()->trigger();
        // The refused write was attempted once and produced one warning.
        QCOMPARE(pointers.size(), 2);
        QCOMPARE(warnings_.size(), 1);
        QVERIFY2(warnings_.front().contains(QStringLiteral("没有复制到剪贴板")),
                 qPrintable(warnings_.front()));
        // No override pointer remains after the refused copy.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Covers a successful save, a cancelled one and one that cannot be written.
    void saveWritesTheFileTheDialogGives() {
        const std::string text = gbk("白日\r\n依山");
        const QImage saved = windowPicture(text);
        QCOMPARE(dialogsShown_, 1);
        QVERIFY(warnings_.isEmpty());
        const guwen::PictureLayout plan = guwen::layOutPicture(text, 1);
        QCOMPARE(saved.size(), QSize(int(plan.width), int(plan.height)));

        // Cancelled: nothing is written or changed.
        QFile::remove(chosenFile_);
        chosenFile_.clear();
        actions().savePicture()->trigger();
        // The dialog is still asked; cancelling it must write no file and raise no warning.
        QCOMPARE(dialogsShown_, 2);
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("window.png"))));
        QVERIFY(warnings_.isEmpty());

        // A folder that does not exist: a message, and no file.
        chosenFile_ = dir_.filePath(QStringLiteral("missing/picture.png"));
        actions().savePicture()->trigger();
        QCOMPARE(warnings_.size(), 1);
        QVERIFY(warnings_.front().contains(QStringLiteral("没有保存")));
        QVERIFY(!QFile::exists(chosenFile_));
    }

    // 1,021 half cells are one more than 16,384 pixels hold.
    void tooLargeIsRefusedWithTheLimit() {
        // The known text shows afterwards whether the refused copy touched the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // One line of 1,021 half-width characters.
        showResult(std::string(1021, 'a'));
        actions().copyPicture()->trigger();
        actions().savePicture()->trigger();
        // Both the copy and the save are refused, each with its own warning.
        QCOMPARE(warnings_.size(), 2);
        QVERIFY2(warnings_.front().contains(QStringLiteral("16384")),
                 qPrintable(warnings_.front()));
        QVERIFY(warnings_.front().contains(QStringLiteral("6400 万")));
        // The size is refused before any file name is asked for.
        QCOMPARE(dialogsShown_, 0);
        // The clipboard is left exactly as it was.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void suggestedNameIsTheFirstCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // Only the first eight characters are kept.
        QTest::newRow("first eight characters")
            << QStringLiteral("床前明月光疑是地上霜") << QStringLiteral("床前明月光疑是地.png");
        QTest::newRow("blanks and line breaks skipped")
            << QStringLiteral("　床 前\r\n明") << QStringLiteral("床前明.png");
        QTest::newRow("characters no file name takes")
            << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j") << QStringLiteral("abcdefgh.png");
        QTest::newRow("no leading dot") << QStringLiteral("..ab") << QStringLiteral("ab.png");
        // When no character survives, a fixed default name is used.
        QTest::newRow("nothing left")
            << QStringLiteral("　 \r\n") << QStringLiteral("古文转换.png");
    }

    void suggestedNameIsTheFirstCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(PictureActions::suggestedFileName(text), name);
    }

    // The window and guwen-layout draw the same picture of the same text.
    void commandLineDrawsTheSamePicture_data() {
        QTest::addColumn<std::string>("text");
        QTest::newRow("worked example")
            << columns("床前明月光疑是地上霜举头望明月低头思故乡", true, true);
        QTest::newRow("half-width columns") << columns("abc 123, xyz!", false, false);
        QTest::newRow("slanted") << guwen::makeSlantedText(gbk("白日依山尽")).value_or("");
    }

    // Draws the same text through the window's save action and through the command-line program,
    // then compares the ink of each glyph.
    void commandLineDrawsTheSamePicture() {
        QFETCH(std::string, text);
        const QImage window = windowPicture(text);
        QVERIFY(!window.isNull());

        QProcess program;
        // The program's path comes from the build as a macro. The text is sent as GBK, matching
        // the bytes the window holds.
        program.start(QStringLiteral(GUWEN_LAYOUT_PROGRAM),
                      {QStringLiteral("picture"), QStringLiteral("--input-encoding=gbk")});
        QVERIFY(program.waitForStarted(10000));
        program.write(text.data(), qint64(text.size()));
        // Closing stdin lets the program see the end of its input and start drawing.
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(60000));
        // Any diagnostic on stderr fails the test, even when the exit code is zero.
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        // The program writes the PNG to stdout.
        const QImage cli = QImage::fromData(program.readAllStandardOutput(), "PNG");

        QCOMPARE(cli.size(), window.size());
        const guwen::PictureLayout plan = guwen::layOutPicture(text, 1);
        // Both pictures are read through the same plan at scale 1, so the two vectors line up
        // glyph by glyph.
        const std::vector<QRect> windowInk = guwen::testing::glyphInk(window, plan);
        const std::vector<QRect> cliInk = guwen::testing::glyphInk(cli, plan);
        for (std::size_t i = 0; i < plan.glyphs.size(); ++i) {
            // Different renderers may place edges a pixel apart, so each edge may differ by at
            // most one pixel.
            QVERIFY2(
                guwen::testing::sameWithinAPixel(windowInk[i], cliInk[i]),
                qPrintable(describe(windowInk[i]) + QStringLiteral(" / ") + describe(cliInk[i])));
        }
    }
};

// Creates the application object and runs each private slot as a test, with init and cleanup
// around each one. The moc include is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(PictureActionsTest)
#include "picture_actions_test.moc"
