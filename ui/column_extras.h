#pragma once
// Two options of the column layout that are not on the form: vertical
// punctuation and one column per line. They are check items in the context
// menus of the "古文转换" button and of the result box, so the form, its
// controls and its Tab ring stay exactly as they are; the button's tooltip
// says which of them are on. Both start off.

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;

class ColumnExtras : public QObject {
    Q_OBJECT
  public:
    ColumnExtras(QPushButton* convert, QPlainTextEdit* result, QObject* parent);

    [[nodiscard]] QAction* verticalPunctuation() const { return verticalPunctuation_; }
    [[nodiscard]] QAction* byLine() const { return byLine_; }

    // "" with both off, else the options that are on.
    [[nodiscard]] QString summary() const;

  private:
    void showConvertMenu(const QPoint& place);
    void showResultMenu(const QPoint& place);
    void updateToolTip();

    QPushButton* convert_;
    QPlainTextEdit* result_;
    QAction* verticalPunctuation_;
    QAction* byLine_;
};
