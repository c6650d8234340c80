// Qt's own words in the window are Chinese, as the program's are: the
// standard entries of the three text boxes' context menus, the buttons of
// message boxes and Qt's own file dialog. The keyboard shortcuts the menus
// show stay as they are.
#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"

namespace {

const QRegularExpression kChinese(u"\\p{Han}"_qs);
// Two Latin letters in a row: an English word. A single one stays, the
// mnemonic letter Qt's Chinese entries keep, as in "撤消(U)".
const QRegularExpression kEnglishWord(u"[A-Za-z]{2,}"_qs);

// Each entry of a menu as a screen reader reads it, the shortcut after a tab.
QStringList entries(QMenu* menu) {
    QStringList read;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* entry = list->child(i);
        if (entry->role() == QAccessible::Separator) continue;
        QString words = entry->text(QAccessible::Name);
        const QString shortcut = entry->text(QAccessible::Accelerator);
        if (!shortcut.isEmpty() && !words.contains(u'\t')) words += u'\t' + shortcut;
        read.append(words);
    }
    return read;
}

// The entries of the context menu a right click on target opens. The result
// box runs its menu in a loop of its own; Qt's boxes pop theirs up and
// return.
QStringList contextMenuEntries(QWidget* target) {
    QStringList read;
    const auto readOpenMenu = [&read] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !read.isEmpty()) return;
        read = entries(menu);
        menu->close();
    };
    QTimer whileShown;
    whileShown.setSingleShot(true);
    QObject::connect(&whileShown, &QTimer::timeout, readOpenMenu);
    whileShown.start(0);
    const QPoint place(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, target->mapToGlobal(place));
    QApplication::sendEvent(target, &event);
    readOpenMenu();
    return read;
}

}  // namespace

class QtWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(guwen::testing::showStartedWindow(window_)); }
    void cleanup() { window_.reset(); }

    void contextMenusOfTheBoxesAreChinese_data() {
        QTest::addColumn<ControlId>("box");
        QTest::newRow("source box") << ControlId::Source;
        QTest::newRow("result box") << ControlId::Result;
        QTest::newRow("custom separator box") << ControlId::CustomSeparator;
        QTest::newRow("characters per column box") << ControlId::CharsPerColumn;
    }
    void contextMenusOfTheBoxesAreChinese() {
        QFETCH(ControlId, box);
        QWidget* target = window_->form().widget(box);
        if (auto* multiLine = qobject_cast<QPlainTextEdit*>(target)) target = multiLine->viewport();
        const QStringList read = contextMenuEntries(target);
        // Undo, redo, cut, copy, paste, delete, select all, and ours.
        QVERIFY2(read.size() >= 7, qPrintable(read.join(u" | "_qs)));
        bool ctrlZ = false;
        for (const QString& entry : read) {
            const QString words = entry.section(u'\t', 0, 0);
            const QString shortcut = entry.section(u'\t', 1);
            QVERIFY2(words.contains(kChinese) && !words.contains(kEnglishWord), qPrintable(entry));
            ctrlZ = ctrlZ || shortcut == u"Ctrl+Z"_qs;
        }
        QVERIFY2(ctrlZ, qPrintable(u"no entry shows Ctrl+Z: "_qs + read.join(u" | "_qs)));
    }

    void messageBoxButtonsAreChinese_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK") << int(QMessageBox::Ok) << u"确定"_qs;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << u"取消"_qs;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << u"是(Y)"_qs;
        QTest::newRow("No") << int(QMessageBox::No) << u"否(N)"_qs;
    }
    void messageBoxButtonsAreChinese() {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto standard = static_cast<QMessageBox::StandardButton>(button);
        QMessageBox box(QMessageBox::Warning, u"Tavrin古文转换"_qs, u"图片太大"_qs, standard,
                        window_.get());
        QVERIFY(box.button(standard) != nullptr);
        QCOMPARE(box.button(standard)->text().remove(u'&'), text);
    }

    // Where the desktop offers no save dialog of its own, Qt's is shown:
    // its labels, buttons and tooltips are Chinese too.
    void qtsOwnSaveDialogIsChinese() {
        QFileDialog dialog(window_.get(), u"保存为图片"_qs);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(u"PNG 图片 (*.png)"_qs);
        QStringList english;
        int words = 0;
        const auto checkWords = [&](const QString& text) {
            if (text.isEmpty()) return;
            ++words;
            if (text.contains(kEnglishWord) && !text.contains(u"(*.png)"_qs)) english.append(text);
        };
        for (const QLabel* label : dialog.findChildren<QLabel*>()) checkWords(label->text());
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            checkWords(button->text());
            checkWords(button->toolTip());
        }
        QVERIFY2(words >= 8, "the dialog shows too few words to judge");
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u" | "_qs)));
    }

  private:
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(QtWordsTest)
#include "qt_words_test.moc"
