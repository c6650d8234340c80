// Qt offers an image on the clipboard as image/png and the other types its
// image writers know, each made when a program asks for it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/clipboard_picture.h"

void writeClipboardPicture(const QImage& picture, const QByteArray& /*png*/) {
    auto* data = new QMimeData;
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
}
