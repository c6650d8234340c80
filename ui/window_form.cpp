/*
 * Builds a WindowForm from the array of controls made from the control table. The array is kept
 * whole in all, and each named field is filled by casting its slot to the class that field needs.
 * A slot whose widget is null or of another class ends the program with qFatal, naming the row's
 * form name. As a result, every field of a returned form is non-null and of the expected class.
 */
#include "ui/window_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGlobal>

#include "ui/exclusive_radio_button.h"
#include "ui/focus_line_edit.h"
#include "ui/link_label.h"
#include "ui/pressable_label.h"

namespace {

template <typename Control>
Control* typed(const WindowForm& form, ControlId id) {
    // qobject_cast checks the meta-object, so a widget of a subclass is accepted for its base
    // class. A null slot fails the same way as a wrong class.
    auto* control = qobject_cast<Control*>(form.widget(id));
    if (control == nullptr) {
        qFatal("control %s is not of the kind its table row gives",
               controlEntry(id).formName.data());
    }
    return control;
}

}  // namespace

WindowForm WindowForm::fromControls(const std::array<QWidget*, kControlCount>& controls) {
    using enum ControlId;
    WindowForm form;
    // This must come before the lookups: typed reads each control through form.widget, which
    // indexes all with a bounds-checked at().
    form.all = controls;
    form.source = typed<QPlainTextEdit>(form, Source);
    form.sourceLabel = typed<QLabel>(form, SourceLabel);
    form.charsPerColumn = typed<QLineEdit>(form, CharsPerColumn);
    form.charsPerColumnLabel = typed<QLabel>(form, CharsPerColumnLabel);
    form.convert = typed<QPushButton>(form, Convert);
    form.result = typed<QPlainTextEdit>(form, Result);
    form.resultLabel = typed<QLabel>(form, ResultLabel);
    form.paste = typed<QPushButton>(form, Paste);
    form.copy = typed<QPushButton>(form, Copy);
    form.removeSpaces = typed<QCheckBox>(form, RemoveSpaces);
    form.fullWidth = typed<QCheckBox>(form, FullWidth);
    form.widen = typed<QPushButton>(form, Widen);
    form.decorationGroup = typed<QGroupBox>(form, DecorationGroup);
    form.arrowSeparator = typed<ExclusiveRadioButton>(form, ArrowSeparator);
    form.currencySeparator = typed<ExclusiveRadioButton>(form, CurrencySeparator);
    form.customChoice = typed<ExclusiveRadioButton>(form, CustomChoice);
    form.customSeparator = typed<FocusLineEdit>(form, CustomSeparator);
    form.decorate = typed<LinkLabel>(form, Decorate);
    form.narrow = typed<QPushButton>(form, Narrow);
    form.slant = typed<QPushButton>(form, Slant);
    form.traditional = typed<QCheckBox>(form, Traditional);
    form.painting = typed<PressableLabel>(form, Painting);
    form.badge = typed<PressableLabel>(form, Badge);
    form.emptyGroup = typed<QGroupBox>(form, EmptyGroup);
    form.banner = typed<PressableLabel>(form, Banner);
    return form;
}
