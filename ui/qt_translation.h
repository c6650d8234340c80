#pragma once
// Qt's own words (the boxes' context menus, message box buttons, its file
// dialog) in Simplified Chinese, whatever the desktop's language: the
// program's own words are Chinese only, and Qt's must match them.

#include <QString>
#include <QStringList>

// The file Qt's Simplified Chinese translation comes in.
inline constexpr char kQtTranslationFile[] = "qtbase_zh_CN.qm";

// Where the file is looked for, in order: "translations" beside the program
// (where the Windows packages put it), then Qt's own translations folder
// (/usr/share/qt6/translations on Debian).
[[nodiscard]] QStringList qtTranslationFolders();

// Loads the file from the first of the folders holding it and installs it
// into the running application, which must exist. Without it Qt's words
// stay English and the program works on; standard error says once which
// file it missed. Returns the file loaded, or an empty string.
QString installQtTranslation(const QStringList& folders = qtTranslationFolders());
