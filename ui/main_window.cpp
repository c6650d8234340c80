#include "ui/main_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/accessible_controls.h"
#include "ui/cell_font_boxes.h"
#include "ui/column_extras.h"
#include "ui/control_kinds.h"
#include "ui/focus_line_edit.h"
#include "ui/focus_ring.h"
#include "ui/picture_actions.h"
#include "ui/pictures.h"
#include "ui/pressable_label.h"
#include "ui/result_menu.h"
#include "ui/source_tools.h"
#include "ui/window_frame.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize kStartOuterSize{622, 668};
// The frame the form was drawn for; see visibleArea().
constexpr int kDesignedFrameWidth = 3;

// A window of fixed size has no resizing border: on Windows it gets the thin
// fixed frame the form was drawn for.
constexpr Qt::WindowFlags kFixedFrameFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Centred on the whole primary screen, taskbars included, in integer
// arithmetic: a screen smaller than the window gives negative coordinates,
// which stay.
QPoint startPosition(QSize outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect area = screen->geometry();
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

constexpr std::size_t indexOf(ControlId id) { return static_cast<std::size_t>(id); }

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, kFixedFrameFlags), outerSize_(kStartOuterSize) {
    installAccessibleControls();
    setWindowTitle(u"Tavrin古文转换"_s);
    setWindowIcon(QIcon(u":/assets/icon.png"_s));
    // The window shows the button face; the controls that have no
    // background of their own take it over.
    QPalette colors = palette();
    colors.setBrush(QPalette::Window, colors.button());
    setPalette(colors);

    buildControls();
    applyOuterSize();
    move(startPosition(outerSize_));
}

void MainWindow::buildControls() {
    std::array<QWidget*, kControlCount> controls{};
    QList<QWidget*> focusStops;
    for (const ControlEntry& entry : controlTable()) {
        QWidget* parent =
            entry.inDecorationGroup ? controls.at(indexOf(ControlId::DecorationGroup)) : this;
        QWidget* control = makeControl(entry, parent);
        control->setObjectName(fromUtf8(entry.formName));
        control->setAccessibleName(fromUtf8(entry.accessibleName));
        control->setAccessibleDescription(fromUtf8(entry.accessibleDescription));
        control->setGeometry(entry.place);
        controls.at(indexOf(entry.id)) = control;
        if (takesFocus(entry.kind)) focusStops.append(control);
    }
    // A label names its box to screen readers. The labels' texts hold no
    // mnemonic, so this adds no shortcut.
    for (const ControlEntry& entry : controlTable()) {
        if (entry.labels) {
            qobject_cast<QLabel*>(controls.at(indexOf(entry.id)))
                ->setBuddy(controls.at(indexOf(*entry.labels)));
        }
    }
    form_ = WindowForm::fromControls(controls);
    columnExtras_ = new ColumnExtras(form_.convert, this);
    pictureActions_ = new PictureActions(form_.result, this);
    installResultMenu(form_.result, {pictureActions_->actions(), columnExtras_->actions()});
    sourceTools_ = new SourceTools(this);
    installSourceMenu(form_.source, {sourceTools_->actions()});

    showJpegPicture(form_.painting, u":/assets/painting.jpg"_s, PictureFit::NaturalSize);
    showJpegPicture(form_.badge, u":/assets/badge.jpg"_s, PictureFit::Stretched);
    playAnimation(form_.banner, u":/assets/banner.gif"_s);

    // Last, so it lies above every control.
    edgeCover_ = new QWidget(this);
    edgeCover_->setObjectName(u"edgeCover"_s);
    edgeCover_->setAutoFillBackground(true);

    useCellFont({form_.source, form_.result, form_.customSeparator});
    // Creation order is the focus order.
    new FocusRing(this, focusStops);  // owned by the window
    form_.source->setFocus(Qt::OtherFocusReason);
}

int MainWindow::outerWidth() const {
    const QMargins frame = frameMargins();
    return frame.left() + width() + frame.right();
}

void MainWindow::setOuterWidth(int width) {
    outerSize_.setWidth(width);
    applyOuterSize();
}

QRect MainWindow::visibleArea() const {
    const int designedWidth = outerSize_.width() - 2 * kDesignedFrameWidth;
    return {0, 0, std::clamp(designedWidth, 0, width()), height()};
}

QMargins MainWindow::frameMargins() const { return systemFrameMargins(*this); }

// Qt places the window by the frame it knows of. Where the system draws
// another one, the outer corner lands off the start place by the
// difference, and the window moves by it once.
void MainWindow::keepStartPlace() {
    const QWindow* handle = windowHandle();
    if (handle == nullptr) return;
    const QMargins system = frameMargins();
    const QMargins assumed = handle->frameMargins();
    const QPoint offset(system.left() - assumed.left(), system.top() - assumed.top());
    if (!offset.isNull()) move(startPosition(outerSize_) + offset);
}

// The outer size is what is fixed, but Qt sizes the client area; the frame
// is known only once the window manager has framed the window, and may
// change later, so the client size is derived again whenever it does.
void MainWindow::applyOuterSize() {
    appliedFrame_ = frameMargins();
    setFixedSize(outerSize_.width() - appliedFrame_.left() - appliedFrame_.right(),
                 outerSize_.height() - appliedFrame_.top() - appliedFrame_.bottom());

    const QRect visible = visibleArea();
    edgeCover_->setGeometry(visible.right() + 1, 0, width() - visible.width(), height());
    edgeCover_->setVisible(visible.width() < width());
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Polish:
            emit created();
            break;
        case QEvent::Show:
            if (frameMargins() != appliedFrame_) applyOuterSize();
            if (!startPlaceKept_) {
                startPlaceKept_ = true;
                keepStartPlace();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (frameMargins() != appliedFrame_) applyOuterSize();
            break;
        default:
            break;
    }
    return handled;
}

// The focus ring moves the focus on Tab itself. Qt would also move it on
// Shift+Tab and on the arrow keys over push buttons and check boxes, which
// this window does not do.
bool MainWindow::focusNextPrevChild(bool /*next*/) { return true; }
