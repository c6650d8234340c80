#include "ui/result_menu.h"

#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

void installResultMenu(QPlainTextEdit* result, const QList<QList<QAction*>>& groups) {
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(result, &QWidget::customContextMenuRequested, result,
                     [result, groups](const QPoint& place) {
                         QMenu* menu = result->createStandardContextMenu(place);
                         menu->setObjectName(u"resultMenu"_s);
                         for (const QList<QAction*>& group : groups) {
                             menu->addSeparator();
                             menu->addActions(group);
                         }
                         menu->exec(result->viewport()->mapToGlobal(place));
                         delete menu;
                     });
}
