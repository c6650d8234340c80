#pragma once
// A picture on the system clipboard, in the forms that other programs on
// this platform paste.

#include <QImage>

// Replaces what the clipboard held with the picture. False when the system
// would not take it: another program holds the clipboard open.
bool writeClipboardPicture(const QImage& picture);
