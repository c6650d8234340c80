/*
 * Each window command is a free function that reads the controls, calls one layout or text
 * routine, and writes back only when that routine yields a result. bindWindowCommands wires button
 * clicks, action triggers and label presses to these functions. Every slot captures the window
 * pointer and fetches the form anew when its event arrives.
 */
#include "ui/window_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "layout/column_conversion.h"
#include "layout/column_reading.h"
#include "layout/line_decoration.h"
#include "layout/separators.h"
#include "layout/slanted_text.h"
#include "text/simplified.h"
#include "text/traditional.h"
#include "ui/clipboard.h"
#include "ui/column_extras.h"
#include "ui/control_text.h"
#include "ui/exclusive_radio_button.h"
#include "ui/focus_line_edit.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/source_tools.h"
#include "ui/web_links.h"

namespace {

constexpr int kNarrowWidth = 438;
constexpr int kWideWidth = 540;

}  // namespace

void runColumnConversion(const WindowForm& form, const ColumnExtras& extras) {
    guwen::ConversionOptions options;
    options.source = readBoxText(form.source);
    options.charsPerColumn = guwen::parseInteger(readBoxText(form.charsPerColumn));
    options.traditional = form.traditional->isChecked();
    options.removeSpaces = form.removeSpaces->isChecked();
    options.fullWidth = form.fullWidth->isChecked();
    options.verticalPunctuation = extras.verticalPunctuation()->isChecked();
    options.byLine = extras.byLine()->isChecked();
    options.removePunctuation = extras.removePunctuation()->isChecked();
    options.blockColumns = extras.blockColumns();
    // An empty optional from convertToColumns leaves the result box untouched, so a failed
    // conversion never clears an earlier result.
    if (const auto result = guwen::convertToColumns(options)) writeBoxText(form.result, *result);
}

void simplifySource(const WindowForm& form) {
    replaceBoxTextUndoably(form.source, guwen::toSimplified(readBoxText(form.source)));
}

void traditionalizeSource(const WindowForm& form) {
    replaceBoxTextUndoably(form.source, guwen::toTraditional(readBoxText(form.source)));
}

void readSourceColumns(const WindowForm& form) {
    // Only a result replaces the source text; otherwise the box stays as it was and no undo step
    // is added.
    if (const auto lines = guwen::readColumnsAsLines(readBoxText(form.source), false)) {
        replaceBoxTextUndoably(form.source, *lines);
    }
}

void runSlantedText(const WindowForm& form) {
    if (const auto result = guwen::makeSlantedText(readBoxText(form.source))) {
        writeBoxText(form.result, *result);
    }
}

// The order of the checks sets priority: if several buttons were checked, arrow wins over
// currency, and currency over custom. The custom box's text is returned as is, even when empty.
std::optional<guwen::GbkText> chooseSeparator(const WindowForm& form) {
    if (form.arrowSeparator->isChecked()) return guwen::GbkText(guwen::kArrowSeparator);
    if (form.currencySeparator->isChecked()) return guwen::GbkText(guwen::kCurrencySeparator);
    if (form.customChoice->isChecked()) return readBoxText(form.customSeparator);
    return std::nullopt;
}

void runDecoration(const WindowForm& form) {
    const std::optional<guwen::GbkText> separator = chooseSeparator(form);
    // Both no choice and an empty custom separator make the press do nothing, so decorateLines
    // never receives an empty separator.
    if (!separator || separator->empty()) return;
    // The result replaces the box also when it is empty; only a result over
    // the size limit leaves the box as it was.
    if (const auto result = guwen::decorateLines(readBoxText(form.result), *separator)) {
        writeBoxText(form.result, *result);
    }
}

void enableCustomSeparator(const WindowForm& form) {
    // The state is read after the click, so a click that leaves the choice unchecked changes
    // nothing.
    if (form.customChoice->isChecked()) form.customSeparator->setEnabled(true);
}

// Writing a checked state raises no click, so no command runs because of it.
void selectCustomSeparator(const WindowForm& form) {
    // The other two buttons are cleared explicitly, so the three always end with only the custom
    // choice checked, whatever exclusivity the buttons keep themselves.
    form.currencySeparator->setChecked(false);
    form.arrowSeparator->setChecked(false);
    form.customChoice->setChecked(true);
}

void narrowWindow(MainWindow& window) { window.setOuterWidth(kNarrowWidth); }

void widenWindow(MainWindow& window) { window.setOuterWidth(kWideWidth); }

void pasteSource(const WindowForm& form) { writeBoxText(form.source, readClipboardText()); }

void copyResult(const WindowForm& form) { writeClipboardText(readBoxText(form.result)); }

void bindWindowCommands(MainWindow& window) {
    // Every connection uses the window as its context object, so Qt drops the connection when the
    // window is destroyed and no slot runs with a dangling w.
    MainWindow* w = &window;
    const WindowForm& form = window.form();
    // Takes any callable that accepts MainWindow&; a copy of the command is stored in the slot.
    const auto onClick = [w](QAbstractButton* button, auto command) {
        QObject::connect(button, &QAbstractButton::clicked, w, [w, command] { command(*w); });
    };
    // Adapts a function of the form alone to MainWindow&, looking the form up at click time.
    const auto formCommand = [](void (*command)(const WindowForm&)) {
        return [command](MainWindow& win) { command(win.form()); };
    };
    // Conversion also needs the column extras, so it gets its own lambda instead of formCommand.
    onClick(form.convert,
            [](MainWindow& win) { runColumnConversion(win.form(), win.columnExtras()); });
    onClick(form.slant, formCommand(runSlantedText));
    onClick(form.customChoice, formCommand(enableCustomSeparator));
    onClick(form.narrow, narrowWindow);
    onClick(form.widen, widenWindow);
    onClick(form.paste, formCommand(pasteSource));
    onClick(form.copy, formCommand(copyResult));

    // Actions emit triggered rather than clicked, hence a second binder for the source tools.
    const auto onTrigger = [w](QAction* action, void (*command)(const WindowForm&)) {
        QObject::connect(action, &QAction::triggered, w, [w, command] { command(w->form()); });
    };
    const SourceTools& tools = window.sourceTools();
    onTrigger(tools.toSimplified(), simplifySource);
    onTrigger(tools.toTraditional(), traditionalizeSource);
    onTrigger(tools.readColumns(), readSourceColumns);

    // Decoration is a label, so it runs on the press signal, at the moment the button goes down.
    QObject::connect(form.decorate, &PressableLabel::pressed, w, [w] { runDecoration(w->form()); });
    // Focusing the custom box, by mouse or keyboard, switches the separator choice to custom.
    QObject::connect(form.customSeparator, &FocusLineEdit::focusReceived, w,
                     [w] { selectCustomSeparator(w->form()); });
    QObject::connect(form.badge, &PressableLabel::pressed, w,
                     [] { openBannerLink(kFirstBannerAddress); });
    QObject::connect(form.banner, &PressableLabel::pressed, w,
                     [] { openBannerLink(kSecondBannerAddress); });
}
