/*
 * Starts the program. It sets up translation, the icon and the settings location, then refuses to
 * start without a GBK codec. It then builds the window, binds its commands and ties its column
 * options to the settings. Any std::exception thrown while building shows an error box and exits
 * with 1.
 */
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>

#include <exception>
#include <memory>

#include "codepage/gbk_codec.h"
#include "ui/column_extras_settings.h"
#include "ui/main_window.h"
#include "ui/qt_translation.h"
#include "ui/window_commands.h"

namespace {

int refuseToStart(const QString& reason) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavrin古文转换"), reason);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installQtTranslation();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    // The Wayland app id, which must match the desktop entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(GUWEN_APP_ID));
    // Where the settings live: ~/.config/tavrin/guwen.conf on Linux,
    // HKEY_CURRENT_USER\Software\tavrin\guwen on Windows.
    QCoreApplication::setOrganizationName(QStringLiteral("tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("guwen"));
    // The organization and application names above must be set before this line, because a
    // default-constructed QSettings reads them. It is declared before window, so it is destroyed
    // after it, which rememberColumnExtras requires.
    QSettings settings;

    // The check comes after the QApplication exists, because the error box needs one.
    if (!gbkCodecAvailable()) {
        return refuseToStart(QStringLiteral("此系统的 Qt 不支持 GBK 编码，无法显示中文文本。"));
    }

    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>();
        bindWindowCommands(*window);
        rememberColumnExtras(window->columnExtras(), settings);
    } catch (const std::exception&) {
        return refuseToStart(QStringLiteral("无法创建主窗口。"));
    }

    window->show();
    window->activateWindow();
    return QApplication::exec();
}
