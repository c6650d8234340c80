#pragma once
// Small helpers shared by the window tests, and every control class of the
// form, so tests can use the window's typed form as it is.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string_view>

#include "testing/hex_bytes.h"
#include "ui/control_table.h"
#include "ui/exclusive_radio_button.h"
#include "ui/focus_line_edit.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/pressable_label.h"
#include "ui/window_commands.h"

// Lets rows of a data-driven test name a control of the form.
Q_DECLARE_METATYPE(ControlId)

namespace guwen::testing {

// Byte strings compare as readable hex in failure messages.
inline QString hex(std::string_view bytes) { return QString::fromStdString(toHex(bytes)); }

// The control a table row names, as the kind a test needs; fails the test
// when it is of another kind.
template <typename Control = QWidget>
Control* control(const MainWindow& window, ControlId id) {
    auto* found = qobject_cast<Control*>(window.form().widget(id));
    if (found == nullptr)
        QTest::qFail(qPrintable(QStringLiteral("no such control ") + formName(id)), __FILE__,
                     __LINE__);
    return found;
}

// Makes the window anew as the program starts it, commands bound, and shows
// it; false when it never reaches the screen.
[[nodiscard]] inline bool showStartedWindow(std::unique_ptr<MainWindow>& window) {
    window = std::make_unique<MainWindow>();
    bindWindowCommands(*window);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

}  // namespace guwen::testing
