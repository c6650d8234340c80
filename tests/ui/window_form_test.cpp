// The form: every control in its place with its kind, text and initial
// state, the settings shared by each kind, and the events the commands use.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/exclusive_radio_button.h"
#include "ui/focus_line_edit.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/pressable_label.h"

using guwen::testing::control;

namespace {

// The class a control of each kind must be (or derive from).
const char* className(ControlKind kind) {
    // The name is tested with inherits(), so a subclass passes too; both picture kinds must be
    // PressableLabel.
    switch (kind) {
        case ControlKind::MultiLineBox:
            return "QPlainTextEdit";
        case ControlKind::SingleLineBox:
            return "QLineEdit";
        case ControlKind::FocusReportingBox:
            return "FocusLineEdit";
        case ControlKind::PushButton:
            return "QPushButton";
        case ControlKind::CheckBox:
            return "QCheckBox";
        case ControlKind::RadioButton:
            return "QRadioButton";
        case ControlKind::TextLabel:
            return "QLabel";
        case ControlKind::GroupBox:
            return "QGroupBox";
        case ControlKind::LinkLabel:
            return "LinkLabel";
        case ControlKind::PictureBox:
        case ControlKind::LinkPictureBox:
            return "PressableLabel";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

// The table's texts are UTF-8 views with no terminator, so the length is passed explicitly.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tries each widget type in turn and returns at the first match, so a button gives its caption and
// a group box its title; any other widget gives the empty string.
QString displayedText(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) return box->toPlainText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    return {};
}

// Maps the control's origin into window coordinates, so controls inside the decoration group
// compare with places measured from the window.
QRect placeInWindow(const QWidget* control, const QWidget& window) {
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

}  // namespace

class WindowFormTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsAreWhereTheFormPutsThem_data() {
        QTest::addColumn<ControlId>("id");
        // One row for each table entry, named by its form name.
        for (const ControlEntry& entry : controlTable())
            QTest::newRow(utf8(entry.formName).toUtf8().constData()) << entry.id;
    }
    void controlsAreWhereTheFormPutsThem() {
        QFETCH(ControlId, id);
        const ControlEntry& entry = controlEntry(id);
        MainWindow window;
        const QWidget* widget = window.form().widget(id);

        QCOMPARE(widget->objectName(), utf8(entry.formName));
        QVERIFY2(widget->inherits(className(entry.kind)), widget->metaObject()->className());
        const QWidget* group = window.form().decorationGroup;
        QCOMPARE(widget->parentWidget(), entry.inDecorationGroup ? group : &window);
        // The table places group members relative to the group, so the group's own top-left is
        // added to get the place in the window.
        const QRect place =
            entry.inDecorationGroup
                ? entry.place.translated(controlEntry(ControlId::DecorationGroup).place.topLeft())
                : entry.place;
        QCOMPARE(placeInWindow(widget, window), place);
        QCOMPARE(displayedText(widget), utf8(entry.text));
        QCOMPARE(widget->accessibleName(), utf8(entry.accessibleName));
        // isVisibleTo is used because the window is never shown in this test.
        QVERIFY(widget->isVisibleTo(&window));
        QVERIFY(widget->isEnabled());
    }

    // The group's controls are placed in the group; in the window the first
    // of them stands at (447, 74).
    void decorationChoicesSitInsideTheirGroup() {
        MainWindow window;
        // The first choice in the group, checked in window coordinates.
        QCOMPARE(placeInWindow(window.form().arrowSeparator, window), QRect(447, 74, 56, 24));
        const QRect group = placeInWindow(window.form().decorationGroup, window);
        for (const ControlEntry& entry : controlTable()) {
            if (entry.inDecorationGroup)
                QVERIFY(group.contains(placeInWindow(window.form().widget(entry.id), window)));
        }
    }

    // Every pair of controls is compared in window coordinates, in both orders.
    void noControlOverlapsAnother() {
        MainWindow window;
        const auto& controls = window.form().all;
        for (const QWidget* a : controls) {
            for (const QWidget* b : controls) {
                // A control and its ancestor are skipped, as the group encloses its own choices.
                if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
                QVERIFY2(
                    !placeInWindow(a, window).intersects(placeInWindow(b, window)),
                    qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));
            }
        }
    }

    // Each row names a check box or radio button and whether it starts checked.
    void startsInItsInitialState_data() {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<bool>("checked");
        QTest::newRow("去除空格 unchecked") << ControlId::RemoveSpaces << false;
        QTest::newRow("全角 checked") << ControlId::FullWidth << true;
        QTest::newRow("繁体 checked") << ControlId::Traditional << true;
        QTest::newRow("↑型 checked") << ControlId::ArrowSeparator << true;
        QTest::newRow("¤型 unchecked") << ControlId::CurrencySeparator << false;
        QTest::newRow("自定义 unchecked") << ControlId::CustomChoice << false;
    }
    void startsInItsInitialState() {
        QFETCH(ControlId, id);
        QFETCH(bool, checked);
        MainWindow window;
        QCOMPARE(control<QAbstractButton>(window, id)->isChecked(), checked);
    }

    void startsWithTheCaretInTheSourceBox() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.form().source);
    }

    void isAPlainFixedTopLevelWindow() {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Tavrin古文转换"));
        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), nullptr);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void raisesItsCreationEventOnceBeforeShowing() {
        MainWindow window;
        QSignalSpy created(&window, &MainWindow::created);
        // Starts true, so the check below only passes once the signal has run the lambda while the
        // window was still hidden.
        bool visibleWhenRaised = true;
        connect(&window, &MainWindow::created, this,
                [&] { visibleWhenRaised = window.isVisible(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hiding and showing again must not raise the signal a second time.
        window.hide();
        window.show();
        QCOMPARE(created.count(), 1);
        QVERIFY(!visibleWhenRaised);
    }

    void multiLineBoxesScrollInsteadOfWrapping_data() { multiLineBoxes(); }
    void multiLineBoxesScrollInsteadOfWrapping() {
        QFETCH(ControlId, name);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = control<QPlainTextEdit>(window, name);
        QVERIFY(box->horizontalScrollBar()->isVisible());
        QVERIFY(box->verticalScrollBar()->isVisible());

        // 200 characters with no break stay one line: the box scrolls across instead of wrapping.
        box->setPlainText(QString(200, u'长'));
        QCOMPARE(box->document()->lineCount(), 1);
        QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    }

    void selectionIsHiddenWhileTheBoxLacksFocus_data() { multiLineBoxes(); }
    void selectionIsHiddenWhileTheBoxLacksFocus() {
        QFETCH(ControlId, name);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* box = control<QPlainTextEdit>(window, name);
        box->setPlainText(QStringLiteral("选中的文字"));
        // Focus goes to the convert button first, so the selection is made in a box that lacks
        // focus.
        window.form().convert->setFocus();
        const QImage unselected = box->grab().toImage();

        box->selectAll();
        // The selection must not be painted while the box lacks focus; once it gains focus, the
        // picture must change.
        QCOMPARE(box->grab().toImage(), unselected);
        box->setFocus();
        QVERIFY(box->grab().toImage() != unselected);
    }

    void singleLineBoxesAcceptAnyText_data() {
        QTest::addColumn<ControlId>("name");
        QTest::newRow("编辑框3") << ControlId::CharsPerColumn;
        QTest::newRow("编辑框4") << ControlId::CustomSeparator;
    }
    void singleLineBoxesAcceptAnyText() {
        QFETCH(ControlId, name);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* box = control<QLineEdit>(window, name);
        box->setFocus();
        // The box is emptied first, so the typed keys are the whole text.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("abc-5"));
        QCOMPARE(box->text(), QStringLiteral("abc-5"));
        QVERIFY(box->validator() == nullptr);
        // No validator and a very large length limit, so typed text is never refused or cut.
        QVERIFY(box->maxLength() > 1000000);
    }

    void noPushButtonIsADefaultButton() {
        MainWindow window;
        // Checks both flags on every push button found in the window.
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault() && !button->autoDefault(),
                     qPrintable(button->objectName()));
        }
    }

    // One row clicks a button that is not checked, the other clicks the one already checked.
    void radioButtonClicksKeepOneChecked_data() {
        QTest::addColumn<ControlId>("clicked");
        QTest::newRow("another button") << ControlId::CustomChoice;
        QTest::newRow("the checked button") << ControlId::ArrowSeparator;
    }
    void radioButtonClicksKeepOneChecked() {
        QFETCH(ControlId, clicked);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = control<QRadioButton>(window, clicked);
        // Records the checked state at the moment clicked is raised, so the button must already be
        // checked by then.
        bool checkedWhenRaised = false;
        connect(button, &QAbstractButton::clicked, this,
                [&] { checkedWhenRaised = button->isChecked(); });

        // Clicks near the left edge at mid-height rather than the widget's centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        QVERIFY(checkedWhenRaised);
        // Exactly the clicked button ends up checked; clicking the already checked ↑型 leaves it
        // checked.
        for (const ControlId other :
             {ControlId::ArrowSeparator, ControlId::CurrencySeparator, ControlId::CustomChoice}) {
            QCOMPARE(control<QRadioButton>(window, other)->isChecked(), other == clicked);
        }
    }

    void writingACheckedStateTouchesOneButtonOnly() {
        MainWindow window;
        auto* arrow = window.form().arrowSeparator;
        auto* custom = window.form().customChoice;
        QSignalSpy arrowClicks(arrow, &QAbstractButton::clicked);
        QSignalSpy customClicks(custom, &QAbstractButton::clicked);

        // Checking one button from code leaves the others as they are, so for a moment two are
        // checked.
        custom->setChecked(true);
        QVERIFY(arrow->isChecked());
        arrow->setChecked(false);
        QVERIFY(!arrow->isChecked());
        QVERIFY(custom->isChecked());
        // Writing the state from code raises no clicked signal.
        QCOMPARE(arrowClicks.count() + customClicks.count(), 0);
    }

    void linkLabelLooksLikeALink() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* link = window.form().decorate;
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!link->font().underline());
        QCOMPARE(link->alignment(), Qt::AlignCenter);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);

        QTest::mouseMove(link);
        // The colour changes under the pointer, so QTRY waits for the hover to be handled.
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(51, 153, 254));
        // Moving onto another control leaves the link and brings back the plain colour.
        QTest::mouseMove(window.form().sourceLabel);
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void pressIsRaisedOnceByAButtonDown_data() {
        QTest::addColumn<ControlId>("name");
        QTest::newRow("图片框2") << ControlId::Badge;
        QTest::newRow("图片框3") << ControlId::Banner;
        QTest::newRow("美化") << ControlId::Decorate;
    }
    void pressIsRaisedOnceByAButtonDown() {
        QFETCH(ControlId, name);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* target = control<PressableLabel>(window, name);
        QSignalSpy presses(target, &PressableLabel::pressed);

        QTest::mousePress(target, Qt::LeftButton);
        // The right button raises nothing, so the count stays at one.
        QCOMPARE(presses.count(), 1);  // at the press, before the release
        QTest::mouseRelease(target, Qt::LeftButton);
        QTest::mouseClick(target, Qt::RightButton);
        QCOMPARE(presses.count(), 1);
        // A double click arrives as a press, a release and then a double
        // click event in place of the second press.
        presses.clear();
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseDClick(target, Qt::LeftButton);
        // One press in all, from the single click that comes first.
        QCOMPARE(presses.count(), 1);
    }

    void customBoxReportsEveryFocusGain() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* custom = window.form().customSeparator;
        QSignalSpy received(custom, &FocusLineEdit::focusReceived);

        // Focus gained by a mouse click and focus gained by Tab are each reported once.
        QTest::mouseClick(custom, Qt::LeftButton);
        QCOMPARE(received.count(), 1);
        // customChoice comes just before the custom box in tab order, so one Tab moves into it.
        window.form().customChoice->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), custom);
        QCOMPARE(received.count(), 2);

        // Focus that comes back from a popup, as after closing a context menu, is not reported.
        QFocusEvent returnFromMenu(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(custom, &returnFromMenu);
        QCOMPARE(received.count(), 2);
    }

  private:
    // Shared rows for the tests on the two multi-line boxes, source and result.
    static void multiLineBoxes() {
        QTest::addColumn<ControlId>("name");
        QTest::newRow("编辑框1") << ControlId::Source;
        QTest::newRow("编辑框2") << ControlId::Result;
    }
};

QTEST_MAIN(WindowFormTest)
#include "window_form_test.moc"
