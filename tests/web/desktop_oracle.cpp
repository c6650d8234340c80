// What the desktop does, for the web page's tests to hold the page against.
//
//   desktop_oracle codec          prints how the window's code page 936
//                                 boundary reads every one- and two-byte
//                                 sequence and writes every character of the
//                                 Basic Multilingual Plane (and some beyond)
//   desktop_oracle window CASES   runs each case of the JSON file CASES on the
//                                 real window, offscreen, and prints the
//                                 result box and the source box of each
//
// Everything is printed as JSON. Texts that may hold lone surrogates or
// arbitrary bytes go as hex: UTF-16 code units as four digits each, bytes as
// two.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <string>

#include "codepage/gbk_codec.h"
#include "ui/column_extras.h"
#include "ui/control_text.h"
#include "ui/exclusive_radio_button.h"
#include "ui/focus_line_edit.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/source_tools.h"
#include "ui/window_commands.h"
#include "ui/window_form.h"

namespace {

QString unitsHex(const QString& text) {
    QString out;
    for (const QChar unit : text)
        out += QStringLiteral("%1").arg(unit.unicode(), 4, 16, QChar(u'0'));
    return out;
}

QString bytesHex(const std::string& bytes) {
    QString out;
    for (const char byte : bytes)
        out += QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar(u'0'));
    return out;
}

// One character as UTF-16. (QString::fromUcs4 would take U+FEFF at the start
// for a byte order mark and drop it.)
QString fromCodePoint(char32_t codePoint) {
    if (codePoint < 0x10000) return {QChar(static_cast<char16_t>(codePoint))};
    return QString(QChar::highSurrogate(codePoint)) + QChar::lowSurrogate(codePoint);
}

// decode: byte sequence (hex) -> UTF-16 (hex), for every single byte, every
// byte pair that starts with a byte of 0x80 or above, and those pairs again
// followed by "A" and by a two-byte character, so that the tests see what
// the boundary does with the byte after a broken pair.
// encode: UTF-16 (hex) -> bytes (hex) for every character U+0001..U+FFFF
// that is not a surrogate, a sample of the planes above, and the lone
// surrogates with their neighbours.
QJsonObject codecTable() {
    QJsonObject decode;
    auto addDecode = [&decode](const std::string& bytes) {
        decode.insert(bytesHex(bytes), unitsHex(fromGbk(bytes)));
    };
    for (int first = 0x01; first <= 0xFF; ++first) {
        const std::string single{static_cast<char>(first)};
        addDecode(single);
        if (first < 0x80) continue;
        for (int second = 0x01; second <= 0xFF; ++second) {
            const std::string pair = single + static_cast<char>(second);
            addDecode(pair);
            addDecode(pair + "A");
            addDecode(pair + "\xB0\xA1");
        }
    }

    QJsonObject encode;
    auto addEncode = [&encode](const QString& text) {
        encode.insert(unitsHex(text), bytesHex(toGbk(text)));
    };
    for (char32_t codePoint = 0x0001; codePoint <= 0xFFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        addEncode(fromCodePoint(codePoint));
    }
    for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; codePoint += 0x101)
        addEncode(fromCodePoint(codePoint));
    for (const char32_t codePoint :
         {0xE0001U, 0xE0020U, 0xE007FU, 0xE0100U, 0xE01EFU, 0x1D173U, 0x1F600U})
        addEncode(fromCodePoint(codePoint));
    const QChar high(0xD800);
    const QChar low(0xDC00);
    for (const QString& text :
         {QString(high), QString(low), QString(high) + u'b', QString(u'a') + high,
          QString(low) + high, QString(high) + QChar(u'\0') + low,
          QString(u'a') + QChar(u'\0') + u'b', QStringLiteral("a\u200B\uFEFFb\u2764\uFE0F")}) {
        addEncode(text);
    }
    return QJsonObject{{QStringLiteral("decode"), decode}, {QStringLiteral("encode"), encode}};
}

void setChecked(QAbstractButton* box, bool checked) {
    if (box->isChecked() != checked) box->click();
}

// A case: the texts and states a user sets, then the commands pressed in
// order. Every field may be left out and keeps the window's start state.
QJsonObject runCase(const QJsonObject& input) {
    MainWindow window;
    bindWindowCommands(window);
    window.show();
    const WindowForm& form = window.form();
    if (input.contains(QStringLiteral("source")))
        form.source->setPlainText(input.value(QStringLiteral("source")).toString());
    if (input.contains(QStringLiteral("result")))
        form.result->setPlainText(input.value(QStringLiteral("result")).toString());
    if (input.contains(QStringLiteral("perColumn")))
        form.charsPerColumn->setText(input.value(QStringLiteral("perColumn")).toString());
    const struct {
        const char* key;
        QAbstractButton* box;
    } checks[] = {{"traditional", form.traditional},
                  {"removeSpaces", form.removeSpaces},
                  {"fullWidth", form.fullWidth}};
    for (const auto& check : checks) {
        const QString key = QString::fromUtf8(check.key);
        if (input.contains(key)) setChecked(check.box, input.value(key).toBool());
    }
    // The options of the context menus.
    const struct {
        const char* key;
        QAction* item;
    } items[] = {{"verticalPunctuation", window.columnExtras().verticalPunctuation()},
                 {"byLine", window.columnExtras().byLine()},
                 {"removePunctuation", window.columnExtras().removePunctuation()}};
    for (const auto& option : items) {
        option.item->setChecked(input.value(QString::fromUtf8(option.key)).toBool());
    }
    window.columnExtras().setBlockColumns(input.value(QStringLiteral("blockColumns")).toInt());
    const QString separator = input.value(QStringLiteral("separator")).toString();
    if (separator == QStringLiteral("currency")) form.currencySeparator->click();
    if (separator == QStringLiteral("custom")) {
        // A click into the box gives it the focus, which chooses it; the
        // window must be the active one for the focus to arrive.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            std::fprintf(stderr, "the window did not become active\n");
            std::exit(2);
        }
        QTest::mouseClick(form.customSeparator, Qt::LeftButton);
        form.customSeparator->setText(input.value(QStringLiteral("custom")).toString());
    }

    for (const QJsonValue command : input.value(QStringLiteral("commands")).toArray()) {
        const QString name = command.toString();
        if (name == QStringLiteral("convert")) form.convert->click();
        if (name == QStringLiteral("slant")) form.slant->click();
        if (name == QStringLiteral("decorate")) QTest::mousePress(form.decorate, Qt::LeftButton);
        // The source box's tools, from its context menu.
        if (name == QStringLiteral("simplified")) window.sourceTools().toSimplified()->trigger();
        if (name == QStringLiteral("traditional")) window.sourceTools().toTraditional()->trigger();
        if (name == QStringLiteral("lines")) window.sourceTools().readColumns()->trigger();
    }
    return QJsonObject{{QStringLiteral("text"), form.result->toPlainText()},
                       {QStringLiteral("bytes"), bytesHex(readBoxText(form.result))},
                       {QStringLiteral("sourceText"), form.source->toPlainText()},
                       {QStringLiteral("sourceBytes"), bytesHex(readBoxText(form.source))}};
}

QJsonArray runCases(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QJsonArray results;
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll()).array())
        results.append(runCase(value.toObject()));
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QJsonDocument output;
    if (arguments.size() == 2 && arguments.at(1) == QStringLiteral("codec")) {
        output = QJsonDocument(codecTable());
    } else if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("window")) {
        output = QJsonDocument(runCases(arguments.at(2)));
    } else {
        std::fprintf(stderr, "usage: desktop_oracle codec | desktop_oracle window CASES.json\n");
        return 2;
    }
    QTextStream(stdout) << output.toJson(QJsonDocument::Compact);
    return 0;
}
