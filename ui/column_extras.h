#pragma once
// Two options of the column layout that are not on the form: vertical
// punctuation and one column per line. They are check items in the context
// menus of the "古文转换" button and of the result box (ui/result_menu.h),
// so the form, its controls and its Tab ring stay exactly as they are; the
// button's tooltip says which of them are on. Both start off.

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QPoint;
class QPushButton;

class ColumnExtras : public QObject {
    Q_OBJECT
  public:
    ColumnExtras(QPushButton* convert, QObject* parent);

    [[nodiscard]] QAction* verticalPunctuation() const { return verticalPunctuation_; }
    [[nodiscard]] QAction* byLine() const { return byLine_; }
    [[nodiscard]] QList<QAction*> actions() const { return {verticalPunctuation_, byLine_}; }

    // "" with both off, else the options that are on.
    [[nodiscard]] QString summary() const;

  private:
    void showConvertMenu(const QPoint& place);
    void updateToolTip();

    QPushButton* convert_;
    QAction* verticalPunctuation_;
    QAction* byLine_;
};
