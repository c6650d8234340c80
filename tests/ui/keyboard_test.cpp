// The keyboard: Tab walks a fixed ring of 16 stops, Shift+Tab moves nothing,
// the arrow keys step through the radio buttons, Space activates, Enter only
// breaks lines in the multi-line boxes, Esc and F1 do nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "tests/ui/window_test_support.h"
#include "ui/control_text.h"
#include "ui/main_window.h"

using guwen::testing::control;

namespace {

// The Tab stops, in the order the form makes them.
QList<ControlId> focusRing() {
    // The ring is built in controlTable order, keeping only the kinds that takesFocus accepts, so
    // adding a control to the table changes the expected Tab order.
    QList<ControlId> ring;
    for (const ControlEntry& entry : controlTable()) {
        if (takesFocus(entry.kind)) ring.append(entry.id);
    }
    return ring;
}

// Object names, so that the lists compare directly with focusName().
QStringList formNames(const QList<ControlId>& ids) {
    QStringList names;
    for (const ControlId id : ids) names.append(formName(id));
    return names;
}

// The order matters: boxTexts lists the boxes in this order, and the Enter test takes indexes 0
// and 1 to be the two multi-line boxes.
const QList<ControlId> kEditBoxes = {ControlId::Source, ControlId::Result,
                                     ControlId::CharsPerColumn, ControlId::CustomSeparator};

// The key goes to whatever has focus at that moment, as a user's key would.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// A placeholder instead of a null pointer, so a failed comparison still prints something readable.
QString focusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QStringLiteral("(none)");
}

}  // namespace

// Each slot gets a new window through init and cleanup, so focus and checked states do not carry
// over between slots. Clicks on every button are counted to catch keys that activate something
// they should not.
class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        clicks_ = 0;
        // findChildren over QAbstractButton covers push buttons, check boxes and radio buttons
        // alike.
        for (auto* button : window_->findChildren<QAbstractButton*>()) {
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                ++clicks_;
                lastClicked_ = button->objectName();
            });
        }
    }
    void cleanup() { window_.reset(); }

    void tabWalksTheRingInCreationOrder_data() {
        QTest::addColumn<int>("outerWidth");
        // 622 is the starting width; 438 and 540 are the widths the monkey model expects after
        // Narrow and Widen.
        QTest::newRow("at start") << 622;
        QTest::newRow("narrowed, stops out of sight included") << 438;
        QTest::newRow("widened") << 540;
    }
    void tabWalksTheRingInCreationOrder() {
        QFETCH(int, outerWidth);
        // At the narrow width some stops are out of sight, but they must stay in the ring.
        window_->setOuterWidth(outerWidth);
        // When the window is shown, focus starts on the first stop.
        QCOMPARE(focusName(), formName(focusRing().first()));

        QStringList visited;
        for (qsizetype i = 0; i < focusRing().size(); ++i) {
            press(Qt::Key_Tab);
            visited.append(focusName());
        }
        const QStringList ring = formNames(focusRing());
        // Tab pressed once per stop visits the ring rotated by one. For a ring A, B, C the visits
        // are B, C, A, ending back on the first stop.
        QCOMPARE(visited, ring.mid(1) + ring.mid(0, 1));
    }

    void tabSkipsADisabledStop() {
        // With the custom separator box disabled, Tab from the third radio button must skip it and
        // land on the stop after it, Narrow.
        window_->form().customSeparator->setEnabled(false);
        window_->form().customChoice->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), formName(ControlId::Narrow));
    }

    void tabIsNeverTyped() {
        auto* source = window_->form().source;
        source->setPlainText(QStringLiteral("ab"));
        // In the multi-line source box Tab moves focus instead of typing a tab, so the text stays
        // "ab".
        press(Qt::Key_Tab);
        QCOMPARE(source->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(focusName(), formName(ControlId::CharsPerColumn));
    }

    void shiftTabAndArrowsMoveNoFocus_data() {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        // Qt reports Shift+Tab as Key_Backtab.
        QTest::newRow("Shift+Tab in 编辑框3") << ControlId::CharsPerColumn << int(Qt::Key_Backtab);
        QTest::newRow("Shift+Tab on 转换") << ControlId::Convert << int(Qt::Key_Backtab);
        QTest::newRow("Shift+Tab on 单选框2")
            << ControlId::CurrencySeparator << int(Qt::Key_Backtab);
        QTest::newRow("Shift+Tab in 编辑框1") << ControlId::Source << int(Qt::Key_Backtab);
        QTest::newRow("Down on 转换") << ControlId::Convert << int(Qt::Key_Down);
        QTest::newRow("Right on 选择框1") << ControlId::RemoveSpaces << int(Qt::Key_Right);
        QTest::newRow("Left on 按钮4") << ControlId::Widen << int(Qt::Key_Left);
    }
    void shiftTabAndArrowsMoveNoFocus() {
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        control<QWidget>(*window_, focused)->setFocus();
        press(key);
        QCOMPARE(focusName(), formName(focused));
        // No click either: arrows on a push button or a check box must not activate it.
        QCOMPARE(clicks_, 0);
    }

    void arrowsStepThroughTheRadioButtons_data() {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<ControlId>("reached");
        // The radio buttons step in the order arrow, currency, custom, and wrap at both ends.
        QTest::newRow("Down from 单选框2")
            << ControlId::CurrencySeparator << int(Qt::Key_Down) << ControlId::CustomChoice;
        QTest::newRow("Right from 单选框1")
            << ControlId::ArrowSeparator << int(Qt::Key_Right) << ControlId::CurrencySeparator;
        QTest::newRow("Down from 单选框3 wraps")
            << ControlId::CustomChoice << int(Qt::Key_Down) << ControlId::ArrowSeparator;
        QTest::newRow("Up from 单选框1 wraps")
            << ControlId::ArrowSeparator << int(Qt::Key_Up) << ControlId::CustomChoice;
        QTest::newRow("Left from 单选框3")
            << ControlId::CustomChoice << int(Qt::Key_Left) << ControlId::CurrencySeparator;
    }
    void arrowsStepThroughTheRadioButtons() {
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        QFETCH(ControlId, reached);
        auto* target = control<QAbstractButton>(*window_, reached);
        // The lambda records the checked state at the moment clicked is emitted, proving the
        // button is already checked when its click handler runs.
        bool checkedWhenClicked = false;
        connect(target, &QAbstractButton::clicked, this,
                [&] { checkedWhenClicked = target->isChecked(); });
        control<QWidget>(*window_, focused)->setFocus();

        press(key);
        QCOMPARE(focusName(), formName(reached));
        QCOMPARE(clicks_, 1);
        QCOMPARE(lastClicked_, formName(reached));
        QVERIFY(checkedWhenClicked);
        // After the step, only the reached radio button is checked.
        for (const ControlId radio :
             {ControlId::ArrowSeparator, ControlId::CurrencySeparator, ControlId::CustomChoice}) {
            QCOMPARE(control<QAbstractButton>(*window_, radio)->isChecked(), radio == reached);
        }
    }

    void spaceActivatesTheFocusedControl_data() {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<bool>("checkedAfter");
        // A push button is not checkable, so it reads unchecked afterwards. The check box starts
        // unchecked, so one Space turns it on.
        QTest::newRow("push button") << ControlId::Convert << false;
        QTest::newRow("check box toggles") << ControlId::RemoveSpaces << true;
        QTest::newRow("radio button") << ControlId::CurrencySeparator << true;
    }
    void spaceActivatesTheFocusedControl() {
        QFETCH(ControlId, focused);
        QFETCH(bool, checkedAfter);
        control<QWidget>(*window_, focused)->setFocus();
        press(Qt::Key_Space);
        QCOMPARE(clicks_, 1);
        QCOMPARE(lastClicked_, formName(focused));
        QCOMPARE(control<QAbstractButton>(*window_, focused)->isChecked(), checkedAfter);
    }

    void enterOnlyBreaksLinesInMultiLineBoxes_data() {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        // One row per Tab stop, so Return is tried on every control.
        for (const ControlId stop : focusRing()) {
            QTest::newRow(qPrintable(QStringLiteral("Return on ") + formName(stop)))
                << stop << int(Qt::Key_Return);
        }
        // Keypad Enter arrives as Key_Enter, a separate key from Return, so it gets its own rows.
        QTest::newRow("keypad Enter on 转换") << ControlId::Convert << int(Qt::Key_Enter);
        QTest::newRow("keypad Enter in 编辑框2") << ControlId::Result << int(Qt::Key_Enter);
    }
    void enterOnlyBreaksLinesInMultiLineBoxes() {
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        control<QWidget>(*window_, focused)->setFocus();
        // The hex bytes of all four edit boxes, taken before the key is pressed.
        const QStringList before = boxTexts();

        press(key);
        QCOMPARE(focusName(), formName(focused));
        QCOMPARE(clicks_, 0);
        // Both multi-line boxes start empty; a break makes them CR LF.
        QStringList expected = before;
        // indexOf gives -1 for a control that is not an edit box. The line boxes, at 2 and 3, must
        // stay unchanged like every other control.
        const qsizetype box = kEditBoxes.indexOf(focused);
        if (box == 0 || box == 1) expected[box] = QStringLiteral("0D 0A");
        QCOMPARE(boxTexts(), expected);
    }

    void escAndF1DoNothing_data() {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        QTest::newRow("Esc in 编辑框1") << ControlId::Source << int(Qt::Key_Escape);
        QTest::newRow("Esc on 按钮3") << ControlId::Copy << int(Qt::Key_Escape);
        QTest::newRow("F1 in 编辑框3") << ControlId::CharsPerColumn << int(Qt::Key_F1);
        QTest::newRow("F1 on 单选框1") << ControlId::ArrowSeparator << int(Qt::Key_F1);
    }
    void escAndF1DoNothing() {
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        // Text is put in the source box so that Esc clearing it would show up.
        writeBoxText(window_->form().source, "abc");
        control<QWidget>(*window_, focused)->setFocus();
        const QStringList before = boxTexts();

        press(key);
        // Esc must not close or hide the window.
        QVERIFY(window_->isVisible());
        QCOMPARE(focusName(), formName(focused));
        QCOMPARE(boxTexts(), before);
        QCOMPARE(clicks_, 0);
    }

    void focusComesBackWhenTheWindowIsActivatedAgain() {
        window_->form().copy->setFocus();
        // A second top-level window takes activation away. It is a local, so it is destroyed when
        // the slot ends.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(focusName(), formName(ControlId::Copy));
    }

    void closingEndsAtOnceWithTextInTheBoxes() {
        writeBoxText(window_->form().source, "abc");
        writeBoxText(window_->form().result, "abc");
        // Nothing vetoes the close; with it the last window is gone and the
        // event loop ends.
        QVERIFY(window_->close());
        QVERIFY(!window_->isVisible());
        // Qt's default; with it the closed window ends the event loop.
        QVERIFY(QApplication::quitOnLastWindowClosed());
    }

  private:
    // Hex of each box's bytes in kEditBoxes order, so a failure prints exactly which bytes
    // changed.
    [[nodiscard]] QStringList boxTexts() const {
        QStringList texts;
        for (const ControlId name : kEditBoxes)
            texts.append(guwen::testing::hex(readBoxText(control<QWidget>(*window_, name))));
        return texts;
    }

    std::unique_ptr<MainWindow> window_;
    // Reset in init, and raised by the clicked handlers connected there.
    int clicks_ = 0;
    // The object name of the last button that emitted clicked.
    QString lastClicked_;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
