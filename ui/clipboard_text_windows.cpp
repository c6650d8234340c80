// The Unicode text of the Windows clipboard, read with the system's own
// calls: Windows makes it from the other text formats when a program put
// only those there.
#include <windows.h>

#include <QGuiApplication>

#include <cwchar>

#include "ui/clipboard_text.h"

namespace {

// Another program may hold the clipboard open for a moment; a few short
// waits let it finish without keeping the user waiting.
constexpr int kOpenAttempts = 10;
constexpr DWORD kPauseMilliseconds = 10;

bool openClipboard() {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (attempt > 0) Sleep(kPauseMilliseconds);
        if (OpenClipboard(nullptr) != FALSE) return true;
    }
    return false;
}

}  // namespace

QString systemClipboardText() {
    // Other platform plugins (offscreen) keep a clipboard of their own.
    if (QGuiApplication::platformName() != u"windows") return qtClipboardText();
    // Still busy: Qt's reading, which has retries of its own, is better
    // than nothing, even with LF for CR LF.
    if (!openClipboard()) return qtClipboardText();
    QString text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data)); units != nullptr) {
            // A text without its closing NUL ends where its memory does.
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            text = QString::fromWCharArray(units, static_cast<qsizetype>(wcsnlen(units, capacity)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
