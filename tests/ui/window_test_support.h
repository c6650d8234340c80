#pragma once
// Small helpers shared by the window tests, and every control class of the
// form, so tests can use the window's typed form as it is.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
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

// Opens the context menu of target as a right click would, hands the menu to
// inspect while it is shown and closes it again.
inline void withContextMenu(QWidget* target, const std::function<void(QMenu*)>& inspect) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr) {
            seen = true;
            inspect(menu);
            menu->close();
        }
    });
    const QPoint place(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, target->mapToGlobal(place));
    QApplication::sendEvent(target, &event);
    QVERIFY2(seen, "no context menu was shown");
}

// The menu's entry with this text, or none.
inline QAction* item(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

}  // namespace guwen::testing
