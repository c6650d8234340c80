// The window systems Qt reports the frame of as they draw it (X11 once the
// window manager has framed the window, Wayland's decorations, offscreen).
#include <QWidget>
#include <QWindow>

#include "ui/window_frame.h"

QMargins systemFrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}
