// Qt hands out the clipboard's text as the system holds it.
#include "ui/clipboard_text.h"

QString systemClipboardText() { return qtClipboardText(); }
