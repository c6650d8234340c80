// The text boxes' font keeps the promise the layouts rest on: every one-byte
// character is half a cell wide and every two-byte character a whole cell, so
// the cells of a column stand under each other. Run once per device pixel
// ratio (QT_SCALE_FACTOR), since hinting and rounding change with it.
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codepage/gbk_codec.h"
#include "tests/ui/window_test_support.h"
#include "ui/cell_font.h"
#include "ui/control_text.h"
#include "ui/main_window.h"

namespace {

struct TableCharacter {
    QString text;       // one character as the boxes hold it
    int byteCount = 0;  // its length in code page 936, as the boundary writes it
};

// What the text boundary turns a code into: one real character, or nothing
// for a code that is undefined (a replacement character) or user-defined
// (private use, which no font shows the same way twice).
std::optional<QString> definedCharacter(const std::string& bytes) {
    const QString text = fromGbk(bytes);
    if (text.size() != 1) return std::nullopt;
    const char16_t code = text.front().unicode();
    if (code == u'\uFFFD' || (code >= 0xE000 && code <= 0xF8FF)) return std::nullopt;
    return text;
}

// Every printable one-byte character and every defined two-byte character
// of code page 936, each with the byte count it has in the boxes' text.
std::vector<TableCharacter> wholeTable() {
    std::vector<TableCharacter> table;
    for (int byte = 0x20; byte <= 0x80; ++byte) {
        if (byte == 0x7F) continue;
        if (const auto text = definedCharacter(std::string(1, static_cast<char>(byte))))
            table.push_back({*text, static_cast<int>(toGbk(*text).size())});
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            if (const auto text = definedCharacter(bytes))
                table.push_back({*text, static_cast<int>(toGbk(*text).size())});
        }
    }
    return table;
}

QString describe(const TableCharacter& character) {
    return QStringLiteral("%1 (U+%2)")
        .arg(character.text)
        .arg(character.text.front().unicode(), 4, 16, QLatin1Char('0'));
}

// The one line of a block, laid out by the box's own document.
QTextLine laidOutLine(QPlainTextEdit* box, const QTextBlock& block) {
    box->document()->documentLayout()->blockBoundingRect(block);
    QTextLayout* layout = block.layout();
    return layout != nullptr && layout->lineCount() == 1 ? layout->lineAt(0) : QTextLine();
}

}  // namespace

class CellFontTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    [[nodiscard]] const WindowForm& form() const { return window_->form(); }

  private slots:
    void init() { QVERIFY(guwen::testing::showStartedWindow(window_)); }
    void cleanup() { window_.reset(); }

    void onlyTheThreeTextBoxesUseTheCellFont() {
        const std::optional<QFont> cell = cellFont();
        QVERIFY2(cell.has_value(), "the cell font built into the program did not load");
        const QList<QWidget*> boxes{form().source, form().result, form().customSeparator};
        for (QWidget* control : form().all) {
            const bool isBox = boxes.contains(control);
            QVERIFY2((QFontInfo(control->font()).family() == cell->family()) == isBox,
                     qPrintable(control->objectName()));
            if (isBox) QCOMPARE(control->font().pixelSize(), cell->pixelSize());
        }
        // Still an ordinary box: typing goes in and undo takes it out again.
        QPlainTextEdit* result = form().result;
        result->setFocus();
        QTest::keyClicks(result, QStringLiteral("gu wen"));
        QCOMPARE(result->toPlainText(), QStringLiteral("gu wen"));
        result->undo();
        QCOMPARE(result->toPlainText(), QString());
    }

    // The whole table, not a sample: the characters in lines of the result
    // box, and after each one the pen stands at exactly its bytes so far
    // times half a cell. A cell is one em of the box's font.
    void everyCharacterEndsWhereItsBytesSay() {
        const std::vector<TableCharacter> table = wholeTable();
        int twoByte = 0;
        for (const TableCharacter& character : table) twoByte += character.byteCount == 2 ? 1 : 0;
        // 95 printable ASCII characters and the euro sign the boundary writes
        // as 0x80; the 21,791 codes the font is made from.
        QCOMPARE(static_cast<int>(table.size()) - twoByte, 96);
        QCOMPARE(twoByte, 21791);

        QPlainTextEdit* result = form().result;
        const qreal halfCell = QFontInfo(result->font()).pixelSize() / 2.0;
        QVERIFY(halfCell > 0);
        const QRawFont raw = QRawFont::fromFont(result->font());

        // Lines of a few hundred characters keep the walk along each line short.
        constexpr std::size_t kPerLine = 200;
        QStringList lines;
        for (std::size_t start = 0; start < table.size(); start += kPerLine) {
            QString line;
            for (std::size_t i = start; i < std::min(table.size(), start + kPerLine); ++i)
                line += table[i].text;
            lines.append(line);
        }
        result->setPlainText(lines.join(QLatin1Char('\n')));

        QStringList wrong;
        QStringList missing;
        QTextBlock block = result->document()->firstBlock();
        for (std::size_t start = 0; start < table.size(); start += kPerLine) {
            QVERIFY(block.isValid());
            const QTextLine line = laidOutLine(result, block);
            QVERIFY2(line.isValid(), "a line of the table was wrapped");
            int bytes = 0;
            // The line starts after the document's margin.
            const qreal origin = line.cursorToX(0);
            qreal previousX = 0;
            for (std::size_t i = start; i < std::min(table.size(), start + kPerLine); ++i) {
                const TableCharacter& character = table[i];
                bytes += character.byteCount;
                const int position = static_cast<int>(i - start) + 1;
                const qreal x = line.cursorToX(position) - origin;
                if (x - previousX != character.byteCount * halfCell)
                    wrong.append(QStringLiteral("%1 advances %2, not %3")
                                     .arg(describe(character))
                                     .arg(x - previousX)
                                     .arg(character.byteCount * halfCell));
                else if (x != bytes * halfCell)
                    wrong.append(QStringLiteral("after %1 at %2, not %3")
                                     .arg(describe(character))
                                     .arg(x)
                                     .arg(bytes * halfCell));
                if (!raw.supportsCharacter(character.text.front()))
                    missing.append(describe(character));
                previousX = x;
            }
            block = block.next();
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 characters fall back to another font: %2")
                                .arg(missing.size())
                                .arg(missing.mid(0, 20).join(QStringLiteral(", ")))));
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("%1 characters off their cells: %2")
                                .arg(wrong.size())
                                .arg(wrong.mid(0, 20).join(QStringLiteral("; ")))));
    }

    void cellsOfEveryRowStandUnderEachOther_data() {
        QTest::addColumn<bool>("fullWidth");
        QTest::addColumn<bool>("decorate");
        QTest::newRow("full width") << true << false;
        QTest::newRow("half width") << false << false;
        QTest::newRow("full width, then decorated with ¤") << true << true;
        QTest::newRow("half width, then decorated with ¤") << false << true;
    }

    // Fourteen characters in columns of five leave a filler cell, two ASCII
    // spaces, at the head of the last row: it must be exactly as wide as the
    // characters above it.
    void cellsOfEveryRowStandUnderEachOther() {
        QFETCH(bool, fullWidth);
        QFETCH(bool, decorate);
        writeBoxText(form().source, toGbk(QStringLiteral("白日依山尽黄河入海流欲穷千里")));
        form().fullWidth->setChecked(fullWidth);
        QTest::mouseClick(form().convert, Qt::LeftButton);
        if (decorate) {
            QTest::mouseClick(form().currencySeparator, Qt::LeftButton);
            QTest::mousePress(form().decorate, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QPlainTextEdit* result = form().result;
        // Five rows, each ended by a line break.
        QCOMPARE(result->document()->blockCount(), 6);
        QCOMPARE(result->document()->lastBlock().text(), QString());
        QVERIFY2(result->toPlainText().contains(QStringLiteral("  ")),
                 "the result has no filler cell to check");

        // x of the start of each two-byte cell of a row, as the box draws it.
        const auto cellStarts = [result](const QTextBlock& block) {
            QList<int> starts;
            int bytes = 0;
            const QString text = block.text();
            for (qsizetype i = 0; i <= text.size(); ++i) {
                if (bytes % 2 == 0) {
                    QTextCursor cursor(block);
                    cursor.setPosition(block.position() + static_cast<int>(i));
                    starts.append(result->cursorRect(cursor).x());
                }
                if (i < text.size()) bytes += static_cast<int>(toGbk(text.mid(i, 1)).size());
            }
            return starts;
        };
        const QList<int> first = cellStarts(result->document()->firstBlock());
        QVERIFY(first.size() > 2);
        const QTextBlock end = result->document()->lastBlock();
        for (QTextBlock block = result->document()->firstBlock(); block != end;
             block = block.next()) {
            const QList<int> starts = cellStarts(block);
            QCOMPARE(starts.size(), first.size());
            for (qsizetype k = 0; k < starts.size(); ++k) {
                QVERIFY2(starts[k] == first[k],
                         qPrintable(QStringLiteral("row \"%1\": cell %2 starts at %3, above at %4")
                                        .arg(block.text())
                                        .arg(k)
                                        .arg(starts[k])
                                        .arg(first[k])));
            }
        }
    }
};

QTEST_MAIN(CellFontTest)
#include "cell_font_test.moc"
