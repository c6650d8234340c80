/*
 * Restores three checkable column options and the block column count from QSettings, then writes
 * each later change straight back. Each value is applied before its signal is connected, so
 * restoring the state does not write it back again.
 */
#include "ui/column_extras_settings.h"

#include <QAction>
#include <QSettings>

#include <cstdint>

#include "layout/column_conversion.h"
#include "ui/column_extras.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kBlockColumnsKey = u"columns/blockColumns"_s;

}  // namespace

void rememberColumnExtras(ColumnExtras& extras, QSettings& settings) {
    const struct {
        QAction* action;
        QString key;
    } options[] = {{extras.verticalPunctuation(), u"columns/verticalPunctuation"_s},
                   {extras.byLine(), u"columns/byLine"_s},
                   {extras.removePunctuation(), u"columns/removePunctuation"_s}};
    for (const auto& option : options) {
        option.action->setChecked(settings.value(option.key, false).toBool());
        // With settings as the context object, the connection is dropped when settings is
        // destroyed. The key is copied into the lambda because options is a local array that ends
        // with this function.
        QObject::connect(option.action, &QAction::toggled, &settings,
                         [&settings, key = option.key](bool checked) {
                             settings.setValue(key, checked);
                             // sync writes the change to storage at once instead of waiting for
                             // settings to be destroyed.
                             settings.sync();
                         });
    }
    // A missing key reads as guwen::kNoBlocks.
    extras.setBlockColumns(settings.value(kBlockColumnsKey, guwen::kNoBlocks).toInt());
    QObject::connect(&extras, &ColumnExtras::blockColumnsChanged, &settings,
                     [&settings](std::int32_t columns) {
                         settings.setValue(kBlockColumnsKey, columns);
                         settings.sync();
                     });
}
