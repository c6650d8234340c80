#include "ui/column_extras.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

QAction* checkItem(const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setCheckable(true);
    return action;
}

}  // namespace

ColumnExtras::ColumnExtras(QPushButton* convert, QObject* parent)
    : QObject(parent),
      convert_(convert),
      verticalPunctuation_(checkItem(u"竖排标点"_s, this)),
      byLine_(checkItem(u"按行分列"_s, this)) {
    verticalPunctuation_->setObjectName(u"verticalPunctuation"_s);
    byLine_->setObjectName(u"byLine"_s);
    verticalPunctuation_->setToolTip(u"括号、引号和破折号换成竖排的写法"_s);
    byLine_->setToolTip(u"原文每一行另起一列；每列字数留空或写 auto 时按最长的一行"_s);

    convert_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(convert_, &QWidget::customContextMenuRequested, this, &ColumnExtras::showConvertMenu);
    for (QAction* action : {verticalPunctuation_, byLine_}) {
        connect(action, &QAction::toggled, this, &ColumnExtras::updateToolTip);
    }
}

QString ColumnExtras::summary() const {
    QStringList on;
    for (const QAction* action : {verticalPunctuation_, byLine_}) {
        if (action->isChecked()) on << action->text();
    }
    return on.isEmpty() ? QString() : u"已开启："_s + on.join(u"、"_s);
}

// The menu lives only while shown; the actions belong to this object.
void ColumnExtras::showConvertMenu(const QPoint& place) {
    QMenu menu(convert_);
    menu.setObjectName(u"convertMenu"_s);
    menu.addActions(actions());
    menu.exec(convert_->mapToGlobal(place));
}

void ColumnExtras::updateToolTip() { convert_->setToolTip(summary()); }
