// On Windows the frame is the window rectangle minus the client rectangle
// of the native window. Qt's own account takes off what it reckons to be
// invisible resize borders, which Windows counts in the window rectangle
// all the same: for a fixed 3-pixel frame under Wine Qt reports -1 on the
// left, right and bottom.
#include <windows.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cmath>

#include "ui/window_frame.h"

namespace {

int toWindowPixels(long devicePixels, qreal ratio) {
    return static_cast<int>(std::lround(static_cast<qreal>(devicePixels) / ratio));
}

}  // namespace

QMargins systemFrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) return {};
    // Other platform plugins (offscreen) have window ids of their own.
    if (QGuiApplication::platformName() != u"windows") return handle->frameMargins();
    // internalWinId() does not create the native window; before it exists
    // nothing is drawn, and Qt's figure is all there is. A window id of
    // the Windows platform is the value of the HWND.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    auto* const hwnd = reinterpret_cast<HWND>(window.internalWinId());
    if (hwnd == nullptr) return handle->frameMargins();
    RECT outer{};
    RECT client{};
    POINT clientOrigin{0, 0};
    if (GetWindowRect(hwnd, &outer) == FALSE || GetClientRect(hwnd, &client) == FALSE ||
        ClientToScreen(hwnd, &clientOrigin) == FALSE) {
        return handle->frameMargins();
    }
    // On a scaled screen a side can be a fraction of a window pixel. Each
    // pair of opposite sides is rounded as a whole, so the client size made
    // from the outer size and the frame is off by at most one device pixel.
    // Rounded one by one, 3-pixel borders at scale 2 would count as 2 window
    // pixels each, 4 in all where 3 are drawn.
    const qreal ratio = window.devicePixelRatioF();
    const long left = clientOrigin.x - outer.left;
    const long top = clientOrigin.y - outer.top;
    const long right = outer.right - (clientOrigin.x + client.right);
    const long bottom = outer.bottom - (clientOrigin.y + client.bottom);
    const int leftSide = toWindowPixels(left, ratio);
    const int topSide = toWindowPixels(top, ratio);
    return {leftSide, topSide, toWindowPixels(left + right, ratio) - leftSide,
            toWindowPixels(top + bottom, ratio) - topSide};
}
