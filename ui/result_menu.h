#pragma once
// The result box's context menu: Qt's own entries (undo, copy, select all …)
// first, then the program's, a group at a time between separators. The
// menu lives only while shown; the actions belong to their owners.

#include <QAction>
#include <QList>

class QPlainTextEdit;

void installResultMenu(QPlainTextEdit* result, const QList<QList<QAction*>>& groups);
