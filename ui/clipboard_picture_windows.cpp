// Qt puts an image on the Windows clipboard as a device-independent bitmap,
// which every program pastes. A picture without transparency it gives no
// "PNG" form, which chat programs and browsers prefer; that one is added as
// data of the type "PNG", which Qt offers as the clipboard format of that
// name, the one Windows programs use for it. It is encoded here, where it is
// used, and left out if encoding fails rather than offered empty.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/clipboard_picture.h"
#include "ui/result_picture.h"

bool writeClipboardPicture(const QImage& picture) {
    auto* data = new QMimeData;
    data->setImageData(picture);
    if (const QByteArray png = pngBytes(picture); !png.isEmpty())
        data->setData(QStringLiteral("PNG"), png);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    // Qt tries a few times while another program holds the clipboard open,
    // then drops the data; only then is the clipboard not ours. Without the
    // system's clipboard (the offscreen platform) Qt keeps the data itself.
    return clipboard->ownsClipboard() || clipboard->mimeData() == data;
}
