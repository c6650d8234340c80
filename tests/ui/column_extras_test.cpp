// The column layout's two options beyond the form: found in the context menus
// of "古文转换" and of the result box, in force for the next "古文转换", shown
// on the button's tooltip, and kept between runs by the program's settings.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "codepage/gbk_codec.h"
#include "tests/ui/window_test_support.h"
#include "ui/column_extras.h"
#include "ui/column_extras_settings.h"
#include "ui/control_text.h"

namespace {

using guwen::testing::item;
using guwen::testing::withContextMenu;

const QString kPoemWithTitle = QStringLiteral("静夜思\n床前明月光\n疑是地上霜");

QStringList checkItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isCheckable()) items << action->text();
    }
    return items;
}

}  // namespace

class ColumnExtrasTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    QString convert(const QString& source, const QString& perColumn) {
        const WindowForm& form = window_->form();
        writeBoxText(form.source, toGbk(source));
        form.charsPerColumn->setText(perColumn);
        form.traditional->setChecked(false);
        QTest::mouseClick(form.convert, Qt::LeftButton);
        return form.result->toPlainText();
    }

  private slots:
    void init() { QVERIFY(guwen::testing::showStartedWindow(window_)); }
    void cleanup() { window_.reset(); }

    void bothStartOffAndChangeNothing() {
        QCOMPARE(window_->columnExtras().verticalPunctuation()->isChecked(), false);
        QCOMPARE(window_->columnExtras().byLine()->isChecked(), false);
        QCOMPARE(window_->form().convert->toolTip(), QString());
        QCOMPARE(convert(QStringLiteral("《白日》"), QStringLiteral("5")),
                 QStringLiteral("《\n白\n日\n》\n  \n"));
    }

    void resultBoxMenuKeepsQtsEntriesAndAddsBoth() {
        withContextMenu(window_->form().result->viewport(), [](QMenu* menu) {
            QVERIFY(menu->actions().size() > 4);  // undo, copy, select all …
            QCOMPARE(checkItems(menu),
                     (QStringList{QStringLiteral("竖排标点"), QStringLiteral("按行分列")}));
            QVERIFY(menu->actions().at(0)->text() != QStringLiteral("竖排标点"));
        });
    }

    void convertButtonMenuHoldsBoth() {
        withContextMenu(window_->form().convert, [](QMenu* menu) {
            QCOMPARE(checkItems(menu),
                     (QStringList{QStringLiteral("竖排标点"), QStringLiteral("按行分列")}));
        });
    }

    // Checked in the menu, the option is in force for the next conversion,
    // and the button's tooltip says it is on; unchecked, all is as before.
    void checkedItemsReachTheConversion() {
        withContextMenu(window_->form().convert,
                        [](QMenu* menu) { item(menu, QStringLiteral("按行分列"))->trigger(); });
        QCOMPARE(window_->form().convert->toolTip(), QStringLiteral("已开启：按行分列"));
        QCOMPARE(convert(kPoemWithTitle, QStringLiteral("5")),
                 QStringLiteral("疑床静\n是前夜\n地明思\n上月  \n霜光  \n"));
        // With one column per line an empty box, or "auto", takes the
        // longest line.
        QCOMPARE(convert(QStringLiteral("《静夜思》\n床前明月光"), QString()),
                 QStringLiteral("床《\n前静\n明夜\n月思\n光》\n"));
        QCOMPARE(convert(QStringLiteral("静夜\n床前明"), QStringLiteral("auto")),
                 QStringLiteral("床静\n前夜\n明  \n"));

        withContextMenu(window_->form().result->viewport(),
                        [](QMenu* menu) { item(menu, QStringLiteral("竖排标点"))->trigger(); });
        QCOMPARE(window_->form().convert->toolTip(), QStringLiteral("已开启：竖排标点、按行分列"));
        QCOMPARE(convert(QStringLiteral("《静夜思》\n床前明月光"), QString()),
                 QStringLiteral("床︽\n前静\n明夜\n月思\n光︾\n"));

        window_->columnExtras().verticalPunctuation()->setChecked(false);
        window_->columnExtras().byLine()->setChecked(false);
        QCOMPARE(window_->form().convert->toolTip(), QString());
        QCOMPARE(convert(kPoemWithTitle, QStringLiteral("5")),
                 QStringLiteral("地明静\n上月夜\n霜光思\n  疑床\n  是前\n"));
    }

    // Kept in the settings as they change and read back at the next start.
    void settingsKeepThemBetweenRuns() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("guwen.conf"));
        {
            QSettings settings(file, QSettings::IniFormat);
            rememberColumnExtras(window_->columnExtras(), settings);
            QCOMPARE(window_->columnExtras().byLine()->isChecked(), false);
            window_->columnExtras().byLine()->setChecked(true);
            window_.reset();
        }
        QVERIFY(guwen::testing::showStartedWindow(window_));
        QSettings settings(file, QSettings::IniFormat);
        rememberColumnExtras(window_->columnExtras(), settings);
        QCOMPARE(window_->columnExtras().byLine()->isChecked(), true);
        QCOMPARE(window_->columnExtras().verticalPunctuation()->isChecked(), false);
        QCOMPARE(window_->form().convert->toolTip(), QStringLiteral("已开启：按行分列"));
    }
};

QTEST_MAIN(ColumnExtrasTest)
#include "column_extras_test.moc"
