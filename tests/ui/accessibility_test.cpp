// What a screen reader is told about every control of the form, through
// Qt's accessibility interfaces (which the Linux AT-SPI bridge and Windows'
// UI Automation both read): its role, the name it is read by and the label
// that names it. Every control has its own Chinese name, so a reader can
// tell the two text boxes, the two arrows and the pictures apart.
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>

#include "tests/ui/window_test_support.h"
#include "ui/control_table.h"
#include "ui/main_window.h"

namespace {

// The role each kind of control has for a screen reader: what it does, not
// the class it happens to be.
QAccessible::Role roleOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::MultiLineBox:
        case ControlKind::SingleLineBox:
        case ControlKind::FocusReportingBox:
            return QAccessible::EditableText;
        case ControlKind::PushButton:
            return QAccessible::Button;
        case ControlKind::CheckBox:
            return QAccessible::CheckBox;
        case ControlKind::RadioButton:
            return QAccessible::RadioButton;
        case ControlKind::TextLabel:
            return QAccessible::StaticText;
        case ControlKind::GroupBox:
            return QAccessible::Grouping;
        case ControlKind::PictureBox:
            return QAccessible::Graphic;
        case ControlKind::LinkLabel:
        case ControlKind::LinkPictureBox:
            return QAccessible::Link;
    }
    return QAccessible::NoRole;
}

QAccessibleInterface* accessible(const MainWindow& window, ControlId id) {
    return QAccessible::queryAccessibleInterface(window.form().widget(id));
}

QList<QObject*> related(QAccessibleInterface* control, QAccessible::Relation relation) {
    QList<QObject*> objects;
    for (const auto& [other, kind] : control->relations(relation)) objects.append(other->object());
    return objects;
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    // A label and the box it names are read by the same words; every other
    // name is the control's own.
    void everyControlHasItsOwnChineseName() {
        const QRegularExpression chinese(u"\\p{Han}"_qs);
        MainWindow window;
        QSet<QString> spoken;
        for (const ControlEntry& entry : controlTable()) {
            const QString name = formName(entry.id);
            const QString read = accessible(window, entry.id)->text(QAccessible::Name);
            QVERIFY2(read.contains(chinese), qPrintable(name + u" has no Chinese name"_qs));
            if (entry.labels) {
                QCOMPARE(read, accessible(window, *entry.labels)->text(QAccessible::Name));
                continue;
            }
            QVERIFY2(!spoken.contains(read), qPrintable(name + u" shares its name: "_qs + read));
            spoken.insert(read);
        }
    }

    void eachControlHasTheRoleOfWhatItDoes_data() {
        QTest::addColumn<ControlId>("id");
        for (const ControlEntry& entry : controlTable())
            QTest::newRow(utf8(entry.formName).toUtf8().constData()) << entry.id;
    }
    void eachControlHasTheRoleOfWhatItDoes() {
        QFETCH(ControlId, id);
        MainWindow window;
        QCOMPARE(accessible(window, id)->role(), roleOf(controlEntry(id).kind));
    }

    // A control that shows words is read by them, a label's without its
    // colon; the choices of the decoration group are read as radio buttons
    // with their checked state.
    void controlsWithWordsAreReadByThem() {
        MainWindow window;
        for (const ControlEntry& entry : controlTable()) {
            if (entry.text.empty() || entry.kind == ControlKind::SingleLineBox) continue;
            QString shown = utf8(entry.text);
            shown.remove(u'：');
            if (shown == u"->"_qs || shown == u"<-"_qs) continue;  // arrows, not words
            QCOMPARE(accessible(window, entry.id)->text(QAccessible::Name), shown);
        }
        QAccessibleInterface* arrow = accessible(window, ControlId::ArrowSeparator);
        QVERIFY(arrow->state().checkable);
        QVERIFY(arrow->state().checked);
        QVERIFY(!accessible(window, ControlId::CurrencySeparator)->state().checked);
    }

    // Each label names its box, in both directions, and a reader reads the
    // box by the label's words.
    void labelsNameTheirBoxes() {
        MainWindow window;
        int labels = 0;
        for (const ControlEntry& entry : controlTable()) {
            if (!entry.labels) continue;
            ++labels;
            QWidget* label = window.form().widget(entry.id);
            QWidget* box = window.form().widget(*entry.labels);
            QCOMPARE(qobject_cast<QLabel*>(label)->buddy(), box);
            QCOMPARE(related(accessible(window, entry.id), QAccessible::Labelled),
                     QList<QObject*>{box});
            QCOMPARE(related(accessible(window, *entry.labels), QAccessible::Label),
                     QList<QObject*>{label});
        }
        QCOMPARE(labels, 3);
    }

    // A screen reader's "press" on a radio button does what a click does:
    // it checks that one and unchecks the rest of the group.
    void pressingARadioButtonChecksItAlone() {
        MainWindow window;
        QAccessibleInterface* currency = accessible(window, ControlId::CurrencySeparator);
        QVERIFY(currency->actionInterface() != nullptr);
        currency->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(window.form().currencySeparator->isChecked());
        QVERIFY(!window.form().arrowSeparator->isChecked());
        QVERIFY(!window.form().customChoice->isChecked());
    }

    // The links' "press" does what a click does.
    void pressingALinkPressesIt() {
        MainWindow window;
        bool pressed = false;
        connect(window.form().decorate, &PressableLabel::pressed, this, [&] { pressed = true; });
        QAccessibleInterface* link = accessible(window, ControlId::Decorate);
        QVERIFY(link->actionInterface() != nullptr);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(pressed);
    }

    void theWindowIsAWindowNamedByItsTitle() {
        MainWindow window;
        QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(self->role(), QAccessible::Window);
        QCOMPARE(self->text(QAccessible::Name), u"Tavrin古文转换"_qs);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
