#pragma once
// The options of the column layout that are not on the form: vertical
// punctuation, one column per line, punctuation removed, and columns cut into
// blocks. They are items in the context menus of the "古文转换" button and
// of the result box (ui/result_menu.h), so the form, its controls and its Tab
// ring stay exactly as they are; the button's tooltip says which of them are
// on. All start off.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QPushButton;

class ColumnExtras : public QObject {
    Q_OBJECT
  public:
    ColumnExtras(QPushButton* convert, QObject* parent);
    ~ColumnExtras() override;
    ColumnExtras(const ColumnExtras&) = delete;
    ColumnExtras& operator=(const ColumnExtras&) = delete;

    [[nodiscard]] QAction* verticalPunctuation() const { return verticalPunctuation_; }
    [[nodiscard]] QAction* byLine() const { return byLine_; }
    [[nodiscard]] QAction* removePunctuation() const { return removePunctuation_; }
    // The submenu "分块": one radio item a choice, "不分块" first.
    [[nodiscard]] QMenu* blocksMenu() const { return blocksMenu_.get(); }
    // The three check items, then the submenu.
    [[nodiscard]] QList<QAction*> actions() const;

    // Columns a block, or guwen::kNoBlocks; always one of blockChoices().
    [[nodiscard]] std::int32_t blockColumns() const;
    // Checks the choice of that many columns; a number not offered checks
    // "不分块".
    void setBlockColumns(std::int32_t columns);
    // The numbers the submenu offers, kNoBlocks first.
    static QList<std::int32_t> blockChoices();

    // "" with all off, else the options that are on.
    [[nodiscard]] QString summary() const;

    // A different choice of blocks was made.
    Q_SIGNAL void blockColumnsChanged(std::int32_t columns);

  private:
    void showConvertMenu(const QPoint& place);
    void updateToolTip();

    QPushButton* convert_;
    QAction* verticalPunctuation_;
    QAction* byLine_;
    QAction* removePunctuation_;
    // A menu takes no QObject parent; it is this object's all the same.
    std::unique_ptr<QMenu> blocksMenu_;
    QActionGroup* blockGroup_;
};
