#pragma once
// The window's controls by what they do. MainWindow fills it as it makes the
// controls from the control table; the commands work on it.

#include <array>

#include "ui/control_table.h"

class ExclusiveRadioButton;
class FocusLineEdit;
class LinkLabel;
class PressableLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

struct WindowForm {
    QPlainTextEdit* source = nullptr;
    QLabel* sourceLabel = nullptr;
    QLineEdit* charsPerColumn = nullptr;
    QLabel* charsPerColumnLabel = nullptr;
    QPushButton* convert = nullptr;
    QPlainTextEdit* result = nullptr;
    QLabel* resultLabel = nullptr;
    QPushButton* paste = nullptr;
    QPushButton* copy = nullptr;
    QCheckBox* removeSpaces = nullptr;
    QCheckBox* fullWidth = nullptr;
    QPushButton* widen = nullptr;
    QGroupBox* decorationGroup = nullptr;
    ExclusiveRadioButton* arrowSeparator = nullptr;
    ExclusiveRadioButton* currencySeparator = nullptr;
    ExclusiveRadioButton* customChoice = nullptr;
    FocusLineEdit* customSeparator = nullptr;
    LinkLabel* decorate = nullptr;
    QPushButton* narrow = nullptr;
    QPushButton* slant = nullptr;
    QCheckBox* traditional = nullptr;
    PressableLabel* painting = nullptr;
    PressableLabel* badge = nullptr;
    QGroupBox* emptyGroup = nullptr;
    PressableLabel* banner = nullptr;

    // The same controls in table order, for code that walks the whole form.
    std::array<QWidget*, kControlCount> all{};

    [[nodiscard]] QWidget* widget(ControlId id) const {
        return all.at(static_cast<std::size_t>(id));
    }

    // Names the controls made from the table. A control whose class does not
    // match its row's kind stops the program at once: that is a broken build,
    // not something a user can cause.
    static WindowForm fromControls(const std::array<QWidget*, kControlCount>& controls);
};
