/*
 * Gives screen readers custom accessibility interfaces for three control classes, through a
 * factory that Qt consults for each object it describes. Each interface wraps the widget Qt hands
 * it and recovers the concrete type with static_cast. That cast holds because the classes sit in
 * an anonymous namespace and only the factory constructs them, after a qobject_cast. The radio
 * button and the link add a press action, and installAccessibleControls registers the factory at
 * most once.
 */
#include "ui/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/exclusive_radio_button.h"
#include "ui/main_window.h"
#include "ui/pressable_label.h"

namespace {

// The name a control shows, when no accessible name was given.
QString nameOrShown(const QWidget* control, const QString& shown) {
    const QString given = control->accessibleName();
    return given.isEmpty() ? shown : given;
}

class AccessibleRadioButton : public QAccessibleWidget {
  public:
    explicit AccessibleRadioButton(ExclusiveRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOrShown(widget(), button()->text());
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Checkable is set so readers announce a checked state, and that state is read from the
        // button each time Qt asks.
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // click() runs the button's own toggling and signals, as a mouse click would.
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    [[nodiscard]] ExclusiveRadioButton* button() const {
        return static_cast<ExclusiveRadioButton*>(widget());
    }
};

class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(PressableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOrShown(widget(), label()->text());
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) emit label()->pressed();
    }

  private:
    [[nodiscard]] PressableLabel* label() const { return static_cast<PressableLabel*>(widget()); }
};

// Qt asks with the name of each class of the object in turn, most derived
// first; nothing given here leaves the question to Qt's own interfaces.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String("ExclusiveRadioButton")) {
        if (auto* button = qobject_cast<ExclusiveRadioButton*>(object)) {
            return new AccessibleRadioButton(button);
        }
    }
    // There is no class-name test here: the first question, asked with the most derived name,
    // already matches a PressableLabel. A label that is not a link gets Qt's own interface.
    if (auto* label = qobject_cast<PressableLabel*>(object); label != nullptr && label->isLink()) {
        return new AccessibleLink(label);
    }
    if (className == QLatin1String("MainWindow")) {
        if (auto* window = qobject_cast<MainWindow*>(object)) {
            return new QAccessibleWidget(window, QAccessible::Window);
        }
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    // A function-local static runs its initializer once, even when first calls come at the same
    // time, so the factory is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}
