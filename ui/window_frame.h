#pragma once
// The frame the system really draws around a top-level window: caption and
// borders, in the window's own (device-independent) pixels. Qt's own account
// of the frame (QWindow::frameMargins) can differ from it, so the window's
// outer size and place are reckoned from this one.

#include <QMargins>

class QWidget;

// Empty while the window has no native window yet or no frame at all.
QMargins systemFrameMargins(const QWidget& window);
