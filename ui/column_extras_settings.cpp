#include "ui/column_extras_settings.h"

#include <QAction>
#include <QSettings>

#include "ui/column_extras.h"

using namespace Qt::Literals::StringLiterals;

void rememberColumnExtras(const ColumnExtras& extras, QSettings& settings) {
    const struct {
        QAction* action;
        QString key;
    } options[] = {{extras.verticalPunctuation(), u"columns/verticalPunctuation"_s},
                   {extras.byLine(), u"columns/byLine"_s}};
    for (const auto& option : options) {
        option.action->setChecked(settings.value(option.key, false).toBool());
        QObject::connect(option.action, &QAction::toggled, &settings,
                         [&settings, key = option.key](bool checked) {
                             settings.setValue(key, checked);
                             settings.sync();
                         });
    }
}
