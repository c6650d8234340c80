#pragma once
// The system's own code page 936 converter, one file per platform: Qt's
// (ICU's) on Linux, Windows' on Windows. Both follow the same rules, so the
// boundary built on them (gbk_codec.h) behaves the same everywhere. Each
// call converts a whole text; nothing carries over from one call to the next.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// False when there is no converter (a Qt built without ICU on Linux).
bool systemGbkAvailable();

// Characters outside code page 936 and lone surrogates become "?", one for
// each; the default-ignorable ones outside it are dropped instead (the list
// in gbk_ignorable.h). A NUL stays a NUL byte.
QByteArray systemGbkEncode(QStringView text);

// A byte from 0x80 that starts no character, or a lead byte whose partner
// is not a trail byte or is missing at the very end, becomes U+FFFD; a
// rejected partner is read again as the start of the next character.
QString systemGbkDecode(QByteArrayView bytes);
