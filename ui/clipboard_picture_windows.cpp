// Qt puts an image on the Windows clipboard as a device-independent bitmap,
// which every program pastes. A picture without transparency it gives no
// "PNG" form, which chat programs and browsers prefer; that one is added as
// data of the type "PNG", which Qt offers as the clipboard format of that
// name, the one Windows programs use for it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/clipboard_picture.h"

void writeClipboardPicture(const QImage& picture, const QByteArray& png) {
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("PNG"), png);
    QGuiApplication::clipboard()->setMimeData(data);
}
