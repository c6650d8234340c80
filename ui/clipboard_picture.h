#pragma once
// A picture on the system clipboard, in the forms that other programs on
// this platform paste.

#include <QByteArray>
#include <QImage>

// Replaces what the clipboard held; png is the same picture as a PNG file.
void writeClipboardPicture(const QImage& picture, const QByteArray& png);
