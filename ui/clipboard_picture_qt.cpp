// Qt offers an image on the clipboard as image/png and the other types its
// image writers know, each made only when a program asks for it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/clipboard_picture.h"

bool writeClipboardPicture(const QImage& picture) {
    auto* data = new QMimeData;
    data->setImageData(picture);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    // A display's clipboard is ours once we own it; one without a display
    // (offscreen) keeps the data it was given.
    return clipboard->ownsClipboard() || clipboard->mimeData() == data;
}
