/*
 * Owns the column-layout option actions and the block-size submenu, and offers them on the convert
 * button's right-click menu. The three check items and the exclusive block group are children of
 * this object, while the submenu is held by unique_ptr. The right-click menu is built anew each
 * time around the same actions. Any toggle or block choice rewrites the button's tooltip from
 * summary(). A new block size, whether picked in the menu or set in code, is announced through
 * blockColumnsChanged.
 */
#include "ui/column_extras.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include "layout/column_conversion.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QAction* checkItem(const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setCheckable(true);
    return action;
}

// E.g. 12 gives 每块 12 列, and kNoBlocks gives 不分块.
QString blockText(std::int32_t columns) {
    return columns == guwen::kNoBlocks ? u"不分块"_s : u"每块 %1 列"_s.arg(columns);
}

}  // namespace

QList<std::int32_t> ColumnExtras::blockChoices() { return {guwen::kNoBlocks, 8, 10, 12, 15, 20}; }

ColumnExtras::ColumnExtras(QPushButton* convert, QObject* parent)
    : QObject(parent),
      convert_(convert),
      verticalPunctuation_(checkItem(u"竖排标点"_s, this)),
      byLine_(checkItem(u"按行分列"_s, this)),
      removePunctuation_(checkItem(u"去除标点"_s, this)),
      blocksMenu_(std::make_unique<QMenu>(u"分块"_s)),
      blockGroup_(new QActionGroup(this)) {
    verticalPunctuation_->setObjectName(u"verticalPunctuation"_s);
    byLine_->setObjectName(u"byLine"_s);
    removePunctuation_->setObjectName(u"removePunctuation"_s);
    blocksMenu_->setObjectName(u"blocksMenu"_s);
    verticalPunctuation_->setToolTip(u"括号、引号和破折号换成竖排的写法"_s);
    byLine_->setToolTip(u"原文每一行另起一列；每列字数留空或写 auto 时按最长的一行"_s);
    removePunctuation_->setToolTip(u"分列之前删去所有标点，换行留下"_s);
    blocksMenu_->menuAction()->setToolTip(u"列数多时每隔几列另起一块，块与块上下排列"_s);

    for (const std::int32_t columns : blockChoices()) {
        QAction* choice = checkItem(blockText(columns), blockGroup_);
        choice->setData(columns);
        // Only kNoBlocks starts checked, so blockColumns() begins at kNoBlocks.
        choice->setChecked(columns == guwen::kNoBlocks);
        blocksMenu_->addAction(choice);
    }
    // triggered fires for user choices and not for setChecked, so setBlockColumns emits the signal
    // itself.
    connect(blockGroup_, &QActionGroup::triggered, this, [this](QAction* choice) {
        updateToolTip();
        emit blockColumnsChanged(choice->data().toInt());
    });

    convert_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(convert_, &QWidget::customContextMenuRequested, this, &ColumnExtras::showConvertMenu);
    for (QAction* action : {verticalPunctuation_, byLine_, removePunctuation_}) {
        connect(action, &QAction::toggled, this, &ColumnExtras::updateToolTip);
    }
}

ColumnExtras::~ColumnExtras() = default;

QList<QAction*> ColumnExtras::actions() const {
    return {verticalPunctuation_, byLine_, removePunctuation_, blocksMenu_->menuAction()};
}

std::int32_t ColumnExtras::blockColumns() const {
    const QAction* checked = blockGroup_->checkedAction();
    return checked == nullptr ? guwen::kNoBlocks : checked->data().toInt();
}

void ColumnExtras::setBlockColumns(std::int32_t columns) {
    // E.g. 9 is not offered and becomes kNoBlocks; an unchanged value returns early and sends no
    // signal.
    if (!blockChoices().contains(columns)) columns = guwen::kNoBlocks;
    if (columns == blockColumns()) return;
    for (QAction* choice : blockGroup_->actions()) {
        // The group is exclusive by default, so checking one choice unchecks the one checked
        // before it.
        if (choice->data().toInt() == columns) choice->setChecked(true);
    }
    updateToolTip();
    emit blockColumnsChanged(columns);
}

QString ColumnExtras::summary() const {
    QStringList on;
    for (const QAction* action : {verticalPunctuation_, byLine_, removePunctuation_}) {
        if (action->isChecked()) on << action->text();
    }
    if (blockColumns() != guwen::kNoBlocks) on << blockText(blockColumns());
    // E.g. 竖排标点 on with blocks of 10 columns gives 已开启：竖排标点、每块 10 列.
    return on.isEmpty() ? QString() : u"已开启："_s + on.join(u"、"_s);
}

// The menu lives only while shown; the actions belong to this object.
void ColumnExtras::showConvertMenu(const QPoint& place) {
    // addActions takes no ownership, so the actions outlive this stack menu, which is destroyed
    // after exec returns.
    QMenu menu(convert_);
    menu.setObjectName(u"convertMenu"_s);
    menu.addActions(actions());
    menu.exec(convert_->mapToGlobal(place));
}

void ColumnExtras::updateToolTip() { convert_->setToolTip(summary()); }
