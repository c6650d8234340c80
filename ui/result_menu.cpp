/*
 * Gives a text box a context menu that is built fresh on each request: Qt's standard entries for
 * the box, then each group of actions after its own separator. The two public functions differ
 * only in the object name the menu carries.
 */
#include "ui/result_menu.h"

#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

void installBoxMenu(QPlainTextEdit* box, const QString& menuName,
                    const QList<QList<QAction*>>& groups) {
    // Without the custom policy the box shows its standard menu itself, and the request signal is
    // never emitted.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box, menuName, groups](const QPoint& place) {
                         QMenu* menu = box->createStandardContextMenu(place);
                         menu->setObjectName(menuName);
                         for (const QList<QAction*>& group : groups) {
                             menu->addSeparator();
                             menu->addActions(group);
                         }
                         // The request position is in viewport coordinates, so the viewport maps
                         // it to the screen. exec blocks until the menu closes; deleting the menu
                         // then removes Qt's entries, while the added actions keep their own
                         // owners.
                         menu->exec(box->viewport()->mapToGlobal(place));
                         delete menu;
                     });
}

}  // namespace

void installResultMenu(QPlainTextEdit* result, const QList<QList<QAction*>>& groups) {
    installBoxMenu(result, u"resultMenu"_s, groups);
}

void installSourceMenu(QPlainTextEdit* source, const QList<QList<QAction*>>& groups) {
    installBoxMenu(source, u"sourceMenu"_s, groups);
}
