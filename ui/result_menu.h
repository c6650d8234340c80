#pragma once
// The context menus of the source and result boxes: Qt's own entries (undo,
// copy, select all …) first, then the program's, a group at a time between
// separators. A menu lives only while shown; the actions belong to their
// owners.

#include <QAction>
#include <QList>

class QPlainTextEdit;

void installResultMenu(QPlainTextEdit* result, const QList<QList<QAction*>>& groups);
void installSourceMenu(QPlainTextEdit* source, const QList<QList<QAction*>>& groups);
