#pragma once
// Three tools that change the source box's text in place, from its context
// menu: simplified characters, traditional characters, and a column layout
// read back into lines (one line a column, the rightmost first). Each
// replaces the whole text in one step that the box's undo takes back. The
// commands they run are bound with the others (ui/window_commands.h).

#include <QList>
#include <QObject>

class QAction;

class SourceTools : public QObject {
    Q_OBJECT
  public:
    explicit SourceTools(QObject* parent);

    [[nodiscard]] QAction* toSimplified() const { return toSimplified_; }
    [[nodiscard]] QAction* toTraditional() const { return toTraditional_; }
    [[nodiscard]] QAction* readColumns() const { return readColumns_; }
    [[nodiscard]] QList<QAction*> actions() const {
        return {toSimplified_, toTraditional_, readColumns_};
    }

  private:
    QAction* toSimplified_;
    QAction* toTraditional_;
    QAction* readColumns_;
};
