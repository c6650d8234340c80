#pragma once
// The clipboard's plain text as the system hands it out, before the code
// page 936 boundary. Qt on Windows turns each CR LF into LF when it reads
// text, so there the text is read through the system's own clipboard; the
// other platforms read it through Qt.

#include <QString>

// The clipboard's text with its line breaks as they are; the empty text when
// it holds none.
QString systemClipboardText();

// The clipboard's text as Qt reads it.
QString qtClipboardText();
