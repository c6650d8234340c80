// Linked into every test program that makes the window: Qt's own words are
// loaded in Chinese as soon as the application exists, as the program's
// main() loads them, so the tests see the menus and buttons a user sees.
#include <QCoreApplication>

#include "ui/qt_translation.h"

namespace {

void loadQtTranslation() { installQtTranslation(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(loadQtTranslation)
