/*
 * Makes the three source-box actions, each with its text, object name and tooltip, parented to the
 * SourceTools object. They do nothing until commands are connected to their triggered signals.
 */
#include "ui/source_tools.h"

#include <QAction>
#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace {

QAction* tool(const QString& text, const QString& name, const QString& tip, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    action->setToolTip(tip);
    return action;
}

}  // namespace

SourceTools::SourceTools(QObject* parent)
    : QObject(parent),
      toSimplified_(tool(u"转为简体"_s, u"toSimplified"_s, u"繁体字换成简体字"_s, this)),
      toTraditional_(tool(u"转为繁体"_s, u"toTraditional"_s, u"简体字换成繁体字"_s, this)),
      readColumns_(tool(u"竖排转横排"_s, u"readColumns"_s,
                        u"竖排的文字读回横排：每一列一行，从最右一列起"_s, this)) {}
