// Texts cross between the edit boxes and the engine as code page 936 bytes
// with CR LF line breaks, in both directions, and nothing at the boundary
// fails or loses a byte silently.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "codepage/gbk_codec.h"
#include "tests/ui/window_test_support.h"
#include "ui/control_text.h"
#include "ui/focus_line_edit.h"
#include "ui/main_window.h"
#include "ui/pressable_label.h"

using guwen::testing::control;
using guwen::testing::hex;
using guwen::testing::hexBytes;

namespace {

// Every two-byte cell of code page 936: lead 81..FE, trail 40..7E and 80..FE.
std::string allTwoByteCells() {
    // Lead bytes 0x81 to 0xFE give 126 values and trail bytes 0x40 to 0xFE without 0x7F give 190,
    // so 126 × 190 = 23940 cells, the count the round-trip test checks.
    std::string cells;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            cells.push_back(static_cast<char>(lead));
            cells.push_back(static_cast<char>(trail));
        }
    }
    return cells;
}

// The first cell where two texts of whole cells part, for a readable failure.
QString firstDifferentCell(const std::string& expected, const std::string& actual) {
    // Steps two bytes at a time and stops at the shorter text; when every shared cell matches, the
    // texts can only differ in length, which the last line reports.
    for (std::size_t i = 0; i + 2 <= expected.size() && i + 2 <= actual.size(); i += 2) {
        if (expected.compare(i, 2, actual, i, 2) != 0) {
            // Names the expected cell and what came back in its place, both in hex.
            return QStringLiteral("cell %1 reads back as %2")
                .arg(hex(expected.substr(i, 2)), hex(actual.substr(i, 2)));
        }
    }
    return QStringLiteral("lengths %1 and %2").arg(expected.size()).arg(actual.size());
}

}  // namespace

class TextBoundaryTest : public QObject {
    Q_OBJECT

  private slots:
    // Every test below needs the converter, so without it the whole case fails here at once.
    void initTestCase() { QVERIFY2(gbkCodecAvailable(), "this Qt has no GBK converter"); }

    // Expected bytes are written as spaced uppercase hex, the form hex() gives; "白" for example is
    // B0 D7.
    void encodesForTheEngine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("ascii") << QStringLiteral("a1 ~") << "61 31 20 7E";
        QTest::newRow("two-byte characters")
            << QStringLiteral("白日↑¤") << "B0 D7 C8 D5 A1 FC A1 E8";
        QTest::newRow("euro sign is the single byte 80") << QStringLiteral("€") << "80";
        QTest::newRow("character outside the code page becomes ?")
            << QStringLiteral("a😀b") << "61 3F 62";
        QTest::newRow("lone surrogate becomes ?") << (QString(QChar(0xD800)) + u'b') << "3F 62";
        QTest::newRow("lone surrogate at the very end becomes ?")
            << (QString(u'a') + QChar(0xD800)) << "61 3F";
        // The NUL is dropped while each lone surrogate still gives its own ?, so dropping the NUL
        // does not join the two halves into one character.
        QTest::newRow("NUL between two lone surrogates keeps both ?")
            << (QString(QChar(0xD800)) + QChar(u'\0') + QChar(0xDC00)) << "3F 3F";
        // The zero-width space and byte order mark vanish, and the heart with its variation
        // selector becomes a single ?, leaving 61 62 3F.
        QTest::newRow("invisible format characters vanish")
            << QStringLiteral("a\u200B\uFEFFb\u2764\uFE0F") << "61 62 3F";
        QTest::newRow("NUL never enters the engine") << QString::fromUtf16(u"a\0b", 3) << "61 62";
        QTest::newRow("empty") << QString() << "";
    }
    void encodesForTheEngine() {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        QCOMPARE(hex(toGbk(text)), bytes);
    }

    // A byte that does not form a character becomes U+FFFD and decoding goes on at the next byte:
    // in 81 30 41, 30 is below the trail range, so 81 alone is replaced and 30 and 41 read as
    // "0A".
    void decodesFromTheEngine_data() {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("two-byte characters") << "C4 E3 BA C3" << QStringLiteral("你好");
        QTest::newRow("lead byte left alone at the end")
            << "C4 E3 C4" << QStringLiteral("你\uFFFD");
        QTest::newRow("lone lead byte") << "A1" << QStringLiteral("\uFFFD");
        QTest::newRow("lead byte before a line break keeps the break")
            << "C4 0D 0A" << QStringLiteral("\uFFFD\r\n");
        QTest::newRow("invalid trail byte keeps the next character")
            << "81 30 41" << QStringLiteral("\uFFFD0A");
        QTest::newRow("empty") << "" << QString();
    }
    void decodesFromTheEngine() {
        QFETCH(QString, bytes);
        QFETCH(QString, text);
        QCOMPARE(fromGbk(hexBytes(bytes.toStdString())), text);
    }

    // Runs once for a multi-line and once for a single-line box, the rows boxes() adds.
    void everyTwoByteCellRoundTrips_data() { boxes(); }
    void everyTwoByteCellRoundTrips() {
        QFETCH(ControlId, box);
        MainWindow window;
        auto* target = control<QWidget>(window, box);
        const std::string cells = allTwoByteCells();
        // 23940 cells of two bytes each, 47880 bytes.
        QCOMPARE(cells.size(), std::size_t{23940} * 2);

        // Writing and reading back goes through the engine's bytes in both directions, so the text
        // must come back unchanged.
        writeBoxText(target, cells);
        const std::string back = readBoxText(target);
        // On a mismatch the message names the first cell that differs instead of printing nearly
        // 48000 bytes.
        QVERIFY2(back == cells, qPrintable(firstDifferentCell(cells, back)));
    }

    void everyOneByteCharacterRoundTrips_data() { boxes(); }
    void everyOneByteCharacterRoundTrips() {
        QFETCH(ControlId, box);
        MainWindow window;
        auto* target = control<QWidget>(window, box);
        const bool multiLine = qobject_cast<QPlainTextEdit*>(target) != nullptr;
        // Starts at 0x01 because NUL never enters the engine, as the encoding rows show.
        for (int code = 0x01; code < 0x80; ++code) {
            // A lone CR or LF starts a new line in a multi-line box and reads
            // back as the pair; the pair is checked on its own.
            if (multiLine && (code == '\r' || code == '\n')) continue;
            // Each character sits between two fixed bytes, so a byte lost or added at either side
            // changes the hex.
            const std::string text{'<', static_cast<char>(code), '>'};
            writeBoxText(target, text);
            QCOMPARE(hex(readBoxText(target)), hex(text));
        }
    }

    // Lines are counted as the box's blocks: a break at the end still opens a second, empty line,
    // and empty text is one block.
    void multiLineBoxKeepsCrLfLines_data() {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<int>("lines");
        QTest::newRow("two lines") << "61 0D 0A 62" << 2;
        QTest::newRow("break at the end") << "61 0D 0A" << 2;
        QTest::newRow("only breaks") << "0D 0A 0D 0A" << 3;
        QTest::newRow("two-byte text") << "B0 D7 0D 0A C8 D5" << 2;
        QTest::newRow("empty") << "" << 1;
    }
    void multiLineBoxKeepsCrLfLines() {
        QFETCH(QString, bytes);
        QFETCH(int, lines);
        MainWindow window;
        auto* result = window.form().result;
        // The hex row becomes raw bytes, so "61 0D 0A 62" is a, CR, LF, b.
        const std::string text = hexBytes(bytes.toStdString());

        writeBoxText(result, text);
        QCOMPARE(result->blockCount(), lines);
        QCOMPARE(hex(readBoxText(result)), hex(text));
    }

    void typedTextReadsAsEngineBytes_data() {
        QTest::addColumn<ControlId>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("new line reads as CR LF")
            << ControlId::Source << QStringLiteral("白\n日") << "B0 D7 0D 0A C8 D5";
        // An emoji outside the code page reads as ?, and the typed line break as CR LF.
        QTest::newRow("character outside the code page")
            << ControlId::Source << QStringLiteral("😀\n") << "3F 0D 0A";
        // The full-width digit ５ is the two-byte cell A3 B5.
        QTest::newRow("single-line box")
            << ControlId::CharsPerColumn << QStringLiteral("５") << "A3 B5";
        // An untouched box must read as zero bytes, not as anything written earlier.
        QTest::newRow("empty box gives the empty text")
            << ControlId::CustomSeparator << QString() << "";
    }
    void typedTextReadsAsEngineBytes() {
        QFETCH(ControlId, box);
        QFETCH(QString, typed);
        QFETCH(QString, bytes);
        MainWindow window;
        auto* target = control<QWidget>(window, box);
        // Text is typed through the box's own setter, not writeBoxText, so only the reading
        // direction is tested.
        if (auto* multiLine = qobject_cast<QPlainTextEdit*>(target)) {
            multiLine->setPlainText(typed);
        } else {
            qobject_cast<QLineEdit*>(target)->setText(typed);
        }
        QCOMPARE(hex(readBoxText(target)), bytes);
    }

    void singleLineBoxHasNoLengthLimit() {
        MainWindow window;
        auto* perColumn = window.form().charsPerColumn;
        // 40000 single bytes plus one two-byte cell, 40002 bytes in all, well past QLineEdit's
        // default limit of 32767 characters.
        const std::string text = std::string(40000, 'x') + hexBytes("B0 D7");

        writeBoxText(perColumn, text);
        // Only the length is compared; a cut at any limit would shorten it.
        QCOMPARE(readBoxText(perColumn).size(), text.size());
    }

    // Counts every button click and every focus report from the custom box while text is written.
    void writingRaisesNoEvent() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        int events = 0;
        for (auto* button : window.findChildren<QAbstractButton*>()) {
            connect(button, &QAbstractButton::clicked, this, [&events] { ++events; });
        }
        auto* custom = window.form().customSeparator;
        connect(custom, &FocusLineEdit::focusReceived, this, [&events] { ++events; });

        // Each box gets the bytes A1 FC 0D 0A, "↑" followed by a line break.
        for (ControlId name : {ControlId::Source, ControlId::Result, ControlId::CharsPerColumn,
                               ControlId::CustomSeparator}) {
            writeBoxText(control<QWidget>(window, name), hexBytes("A1 FC 0D 0A"));
        }
        QCOMPARE(events, 0);
        // Writing must also leave the focus in the source box, where the window starts.
        QCOMPARE(window.focusWidget(), window.form().source);
    }

  private:
    // Shared rows for the two round-trip tests: one multi-line box and one single-line box.
    static void boxes() {
        QTest::addColumn<ControlId>("box");
        QTest::newRow("multi-line box") << ControlId::Result;
        QTest::newRow("single-line box") << ControlId::CustomSeparator;
    }
};

QTEST_MAIN(TextBoundaryTest)
#include "text_boundary_test.moc"
