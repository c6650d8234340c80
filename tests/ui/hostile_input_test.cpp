// Large and odd input through the real window: nothing crashes, a layout
// over the size limit leaves the result box as it was, the source box keeps
// exactly what was pasted.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "codepage/gbk_codec.h"
#include "tests/ui/window_test_support.h"
#include "ui/control_text.h"
#include "ui/main_window.h"

using guwen::testing::control;

// One window serves every slot, shown once in initTestCase. Qt Test runs the slots in the order
// they are declared, so the 16 MiB that hugePasteIsKeptWhole pastes is still in the source box
// when refusedLayoutsLeaveTheResult checks it.
class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    QWidget* widget(ControlId name) { return control<QWidget>(*window_, name); }
    void click(ControlId name) {
        QTest::mouseClick(control<QAbstractButton>(*window_, name), Qt::LeftButton);
    }
    void setLine(ControlId name, const QString& text) {
        control<QLineEdit>(*window_, name)->setText(text);
    }

    // 16 MiB of GBK: Chinese characters with a line break every forty.
    static QString hugeText() {
        const QString line = QStringLiteral(
            "白日依山尽黄河入海流欲穷千里目更上一层楼简体中文国家发展书法为人民服务春眠不觉晓处\r"
            "\n");
        QString text;
        // Dividing 16 MiB by the GBK byte size of one line rounds down, so the added line makes
        // sure the text comes to more than 16 MiB, which the size check after the paste requires.
        const qsizetype lines = (16 << 20) / toGbk(line).size() + 1;
        // Room for all the lines is reserved up front, so the many appends that follow do not keep
        // reallocating.
        text.reserve(lines * line.size());
        for (qsizetype i = 0; i < lines; ++i) text += line;
        return text;
    }

  private slots:
    void initTestCase() { QVERIFY(guwen::testing::showStartedWindow(window_)); }

    void hugePasteIsKeptWhole() {
        const QString text = hugeText();
        QGuiApplication::clipboard()->setText(text);
        click(ControlId::Paste);
        const guwen::GbkText pasted = readBoxText(widget(ControlId::Source));
        // Measured in GBK bytes. A paste that was cut short fails here before the byte-for-byte
        // comparison below.
        QVERIFY(pasted.size() >= std::size_t{16} << 20);
        QCOMPARE(pasted, toGbk(text));
    }

    // Each of these asks for more than the size limit, or for nothing; the
    // result box must keep what it had.
    void refusedLayoutsLeaveTheResult_data() {
        QTest::addColumn<ControlId>("command");
        QTest::addColumn<QString>("perColumn");
        // 2147483647 is the largest 32-bit signed int.
        QTest::newRow("two billion rows") << ControlId::Convert << "2147483647";
        QTest::newRow("more rows than the box takes in") << ControlId::Convert << "65537";
        QTest::newRow("negative") << ControlId::Convert << "-5";
        QTest::newRow("letters") << ControlId::Convert << "abc";
        // The slant runs on the 16 MiB still in the source box from hugePasteIsKeptWhole.
        QTest::newRow("slanted square of 16 MiB") << ControlId::Slant << "5";
    }
    void refusedLayoutsLeaveTheResult() {
        QFETCH(ControlId, command);
        QFETCH(QString, perColumn);
        // A known old result goes in first, so a refused command shows up as this text left
        // unchanged.
        writeBoxText(widget(ControlId::Result), toGbk(QStringLiteral("旧结果")));
        setLine(ControlId::CharsPerColumn, perColumn);
        click(command);
        QCOMPARE(fromGbk(readBoxText(widget(ControlId::Result))), QStringLiteral("旧结果"));
        // The source box must still hold the big paste after each refused command.
        QVERIFY(readBoxText(widget(ControlId::Source)).size() >= std::size_t{16} << 20);
    }

    void thousandCharacterSeparator() {
        const QString separator(1000, QChar(u'★'));
        // The box is emptied before it gets focus. The monkey model treats focus arriving in this
        // box as choosing the custom separator.
        setLine(ControlId::CustomSeparator, QString());
        widget(ControlId::CustomSeparator)->setFocus();
        setLine(ControlId::CustomSeparator, separator);
        writeBoxText(widget(ControlId::Result), toGbk(QStringLiteral("白日\r\n依山\r\n")));
        // Only a press is sent, as in the monkey test; the test relies on decoration happening on
        // the press.
        QTest::mousePress(widget(ControlId::Decorate), Qt::LeftButton, {}, QPoint(5, 5));
        // The first line of the result: the separator before, between and after the two characters
        // of the first line written above.
        const QString expectedLine = separator + u'白' + separator + u'日' + separator;
        QCOMPARE(
            fromGbk(readBoxText(widget(ControlId::Result))).section(QStringLiteral("\r\n"), 0, 0),
            expectedLine);
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
