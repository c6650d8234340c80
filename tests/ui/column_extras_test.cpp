// The column layout's options beyond the form: found in the context menus of
// "古文转换" and of the result box, in force for the next "古文转换", shown on
// the button's tooltip, and kept between runs by the program's settings.
#include <QAction>
#include <QActionGroup>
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
#include "layout/column_conversion.h"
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

const QStringList kCheckItems = {QStringLiteral("竖排标点"), QStringLiteral("按行分列"),
                                 QStringLiteral("去除标点")};
const QStringList kBlockItems = {QStringLiteral("不分块"),     QStringLiteral("每块 8 列"),
                                 QStringLiteral("每块 10 列"), QStringLiteral("每块 12 列"),
                                 QStringLiteral("每块 15 列"), QStringLiteral("每块 20 列")};

// The options as a context menu shows them: the check items, then "分块", a
// submenu of radio items of which exactly one is checked.
void expectOptionItems(const QMenu* menu) {
    QCOMPARE(checkItems(menu), kCheckItems);
    const QAction* blocks = menu->actions().constLast();
    QCOMPARE(blocks->text(), QStringLiteral("分块"));
    QVERIFY(blocks->menu() != nullptr);
    QStringList choices;
    int checked = 0;
    for (const QAction* choice : blocks->menu()->actions()) {
        choices << choice->text();
        QVERIFY(choice->isCheckable() && choice->actionGroup() != nullptr);
        QVERIFY(choice->actionGroup()->isExclusive());
        checked += choice->isChecked() ? 1 : 0;
    }
    QCOMPARE(choices, kBlockItems);
    QCOMPARE(checked, 1);
}

// Chooses an item of the "分块" submenu through the button's real menu.
void chooseBlocks(QPushButton* convert, const QString& choice) {
    withContextMenu(convert, [&choice](QMenu* menu) {
        QMenu* blocks = item(menu, QStringLiteral("分块"))->menu();
        QVERIFY(blocks != nullptr);
        QAction* wanted = item(blocks, choice);
        QVERIFY(wanted != nullptr);
        wanted->trigger();
    });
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
        QCOMPARE(window_->columnExtras().removePunctuation()->isChecked(), false);
        QCOMPARE(window_->columnExtras().blockColumns(), guwen::kNoBlocks);
        QCOMPARE(window_->form().convert->toolTip(), QString());
        QCOMPARE(convert(QStringLiteral("《白日》"), QStringLiteral("5")),
                 QStringLiteral("《\n白\n日\n》\n  \n"));
    }

    void resultBoxMenuKeepsQtsEntriesAndAddsTheOptions() {
        withContextMenu(window_->form().result->viewport(), [](QMenu* menu) {
            QVERIFY(menu->actions().size() > 4);  // undo, copy, select all …
            expectOptionItems(menu);
            QVERIFY(menu->actions().at(0)->text() != QStringLiteral("竖排标点"));
        });
    }

    void convertButtonMenuHoldsTheOptions() {
        withContextMenu(window_->form().convert, [](QMenu* menu) { expectOptionItems(menu); });
    }

    // Punctuation goes before the columns are cut, so the text fills fewer
    // of them; blocks cut the columns of one row into rows of blocks.
    void punctuationAndBlocksReachTheConversion() {
        withContextMenu(window_->form().result->viewport(),
                        [](QMenu* menu) { item(menu, QStringLiteral("去除标点"))->trigger(); });
        QCOMPARE(window_->form().convert->toolTip(), QStringLiteral("已开启：去除标点"));
        QCOMPARE(convert(QStringLiteral("《白日》，依山。"), QStringLiteral("5")),
                 QStringLiteral("白\n日\n依\n山\n  \n"));
        window_->columnExtras().removePunctuation()->setChecked(false);

        chooseBlocks(window_->form().convert, QStringLiteral("每块 8 列"));
        QCOMPARE(window_->columnExtras().blockColumns(), 8);
        QCOMPARE(window_->form().convert->toolTip(), QStringLiteral("已开启：每块 8 列"));
        // Nine full columns and the one after them: a block of eight, then
        // the last two, padded on the left to eight columns.
        QCOMPARE(convert(QStringLiteral("一二三四五六七八九"), QStringLiteral("1")),
                 QStringLiteral("八七六五四三二一\n\n              九\n"));

        chooseBlocks(window_->form().convert, QStringLiteral("不分块"));
        QCOMPARE(window_->columnExtras().blockColumns(), guwen::kNoBlocks);
        QCOMPARE(window_->form().convert->toolTip(), QString());
        QCOMPARE(convert(QStringLiteral("一二三四五六七八九"), QStringLiteral("1")),
                 QStringLiteral("  九八七六五四三二一\n"));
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
            window_->columnExtras().removePunctuation()->setChecked(true);
            chooseBlocks(window_->form().convert, QStringLiteral("每块 12 列"));
            window_.reset();
        }
        QVERIFY(guwen::testing::showStartedWindow(window_));
        {
            QSettings settings(file, QSettings::IniFormat);
            rememberColumnExtras(window_->columnExtras(), settings);
            QCOMPARE(window_->columnExtras().byLine()->isChecked(), true);
            QCOMPARE(window_->columnExtras().verticalPunctuation()->isChecked(), false);
            QCOMPARE(window_->columnExtras().removePunctuation()->isChecked(), true);
            QCOMPARE(window_->columnExtras().blockColumns(), 12);
            QCOMPARE(window_->form().convert->toolTip(),
                     QStringLiteral("已开启：按行分列、去除标点、每块 12 列"));
            withContextMenu(window_->form().convert, [](QMenu* menu) {
                QVERIFY(
                    item(item(menu, QStringLiteral("分块"))->menu(), QStringLiteral("每块 12 列"))
                        ->isChecked());
            });
            chooseBlocks(window_->form().convert, QStringLiteral("不分块"));
            window_.reset();
        }
        QVERIFY(guwen::testing::showStartedWindow(window_));
        QSettings settings(file, QSettings::IniFormat);
        rememberColumnExtras(window_->columnExtras(), settings);
        QCOMPARE(window_->columnExtras().blockColumns(), guwen::kNoBlocks);
    }

    // A settings file written by hand, or by another version, may hold a
    // number the menu does not offer: no blocks then, as at the first start.
    void settingsWithABlockSizeNotOfferedReadAsNoBlocks() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QSettings settings(dir.filePath(QStringLiteral("guwen.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("columns/blockColumns"), 9);
        rememberColumnExtras(window_->columnExtras(), settings);
        QCOMPARE(window_->columnExtras().blockColumns(), guwen::kNoBlocks);
        QCOMPARE(window_->form().convert->toolTip(), QString());
    }
};

QTEST_MAIN(ColumnExtrasTest)
#include "column_extras_test.moc"
