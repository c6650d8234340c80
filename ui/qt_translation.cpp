/*
 * Finds Qt's Simplified Chinese translation file in a list of folders and installs the first copy
 * that loads. When none does, it prints one line on standard error naming every path tried and
 * returns an empty string.
 */
#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

QStringList qtTranslationFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString installQtTranslation(const QStringList& folders) {
    const QString name = QString::fromLatin1(kQtTranslationFile);
    for (const QString& folder : folders) {
        QString path = QDir(folder).filePath(name);
        // A folder without the file is skipped silently; the error line appears only after every
        // folder has failed.
        if (!QFileInfo::exists(path)) continue;
        // Owned by the application, and alive for as long as it is.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(path) && QCoreApplication::installTranslator(translator)) {
            return path;
        }
        // A file that exists but will not load or install is discarded here, and the next folder
        // is tried, so no unused translator stays attached to the application.
        delete translator;
    }
    QStringList tried;
    for (const QString& folder : folders)
        tried.append(QDir::toNativeSeparators(QDir(folder).filePath(name)));
    std::fprintf(stderr,
                 "guwen: cannot load Qt's Chinese translation %s; Qt's own words stay English\n",
                 qPrintable(tried.join(QStringLiteral(" or "))));
    return {};
}
