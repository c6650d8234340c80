// Every control of the form has its own Chinese accessible name, so a screen
// reader can tell the two text boxes, the two arrows and the pictures apart.
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>

#include "ui/control_table.h"
#include "ui/main_window.h"

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    // Screen readers and outside tools find the controls by their form
    // names, the objectName of each.
    void everyControlHasItsOwnChineseName() {
        const QRegularExpression chinese(u"\\p{Han}"_qs);
        MainWindow window;
        QSet<QString> spoken;
        for (const ControlEntry& entry : controlTable()) {
            const QString name = formName(entry.id);
            const auto* control = window.findChild<QWidget*>(name);
            QVERIFY2(control != nullptr, qPrintable(name));
            const QString accessible = control->accessibleName();
            QVERIFY2(accessible.contains(chinese),
                     qPrintable(name + u" has no Chinese accessible name"_qs));
            QVERIFY2(!spoken.contains(accessible),
                     qPrintable(name + u" shares its name: "_qs + accessible));
            spoken.insert(accessible);
        }
        QCOMPARE(spoken.size(), qsizetype{kControlCount});
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
