// The source box's three text tools: offered in its context menu after Qt's
// own entries, each replacing the box's text through the code page 936
// boundary in one step that one Ctrl+Z takes back.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "tests/ui/window_test_support.h"
#include "ui/source_tools.h"

namespace {

using guwen::testing::item;
using guwen::testing::withContextMenu;

}  // namespace

class SourceToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    QPlainTextEdit* source() const { return window_->form().source; }

    // Right-clicks the source box and chooses the tool from its menu.
    void useTool(const QString& tool) {
        withContextMenu(source()->viewport(), [&tool](QMenu* menu) {
            QAction* chosen = item(menu, tool);
            QVERIFY2(chosen != nullptr, qPrintable(tool));
            chosen->trigger();
        });
    }

  private slots:
    void init() { QVERIFY(guwen::testing::showStartedWindow(window_)); }
    void cleanup() { window_.reset(); }

    void menuKeepsQtsEntriesAndAddsTheTools() {
        withContextMenu(source()->viewport(), [](QMenu* menu) {
            const QList<QAction*> actions = menu->actions();
            QVERIFY(actions.size() > 6);  // undo, redo, cut, copy, paste …
            QVERIFY(actions.at(0)->text().contains(QStringLiteral("Ctrl+Z")));  // Qt's undo
            QStringList tail;
            for (qsizetype i = actions.size() - 3; i < actions.size(); ++i) {
                tail << actions.at(i)->text();
            }
            QCOMPARE(tail, (QStringList{QStringLiteral("转为简体"), QStringLiteral("转为繁体"),
                                        QStringLiteral("竖排转横排")}));
            QVERIFY(actions.at(actions.size() - 4)->isSeparator());
        });
    }

    void toolsReplaceTheTextAndOneUndoRestoresIt_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("traditional to simplified, corner brackets back to quotes")
            << QStringLiteral("转为简体") << QStringLiteral("這個國家\n「體育」發達")
            << QStringLiteral("这个国家\n‘体育’发达");
        QTest::newRow("simplified to traditional, a character outside the code page as ?")
            << QStringLiteral("转为繁体") << QStringLiteral("这个国家😀\n体育")
            << QStringLiteral("這個國家?\n體育");
        // As a chat delivers a layout: trailing spaces gone.
        QTest::newRow("columns read back, one line a column, rightmost first")
            << QStringLiteral("竖排转横排") << QStringLiteral("疑床静\n是前夜\n地明思\n上月\n霜光")
            << QStringLiteral("静夜思\n床前明月光\n疑是地上霜\n");
        QTest::newRow("a layout with a title and filler read back")
            << QStringLiteral("竖排转横排") << QStringLiteral("床︽\n前静\n明  \n")
            << QStringLiteral("︽静\n床前明\n");
    }
    void toolsReplaceTheTextAndOneUndoRestoresIt() {
        QFETCH(QString, tool);
        QFETCH(QString, before);
        QFETCH(QString, after);
        source()->setPlainText(before);
        source()->setFocus();
        useTool(tool);
        QCOMPARE(source()->toPlainText(), after);
        QTest::keyClick(source(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(source()->toPlainText(), before);
        QTest::keyClick(source(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(source()->toPlainText(), after);
    }

    // An edit before a tool stays undoable after it, step by step.
    void earlierEditsStayInTheUndoHistory() {
        source()->setPlainText(QStringLiteral("國"));
        source()->setFocus();
        source()->moveCursor(QTextCursor::End);
        source()->insertPlainText(QStringLiteral("家"));  // as an input method types
        useTool(QStringLiteral("转为简体"));
        QCOMPARE(source()->toPlainText(), QStringLiteral("国家"));
        QTest::keyClick(source(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(source()->toPlainText(), QStringLiteral("國家"));
        QTest::keyClick(source(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(source()->toPlainText(), QStringLiteral("國"));
    }

    // Only line breaks hold no cell to read: the box and its history stay.
    void columnsWithoutACellLeaveTheBoxAsItWas() {
        source()->setPlainText(QStringLiteral("\n\n"));
        useTool(QStringLiteral("竖排转横排"));
        QCOMPARE(source()->toPlainText(), QStringLiteral("\n\n"));
        QVERIFY(!source()->document()->isUndoAvailable());
    }
};

QTEST_MAIN(SourceToolsTest)
#include "source_tools_test.moc"
