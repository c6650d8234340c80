// The banner pictures open their pages through the system's own "open"
// action: QDesktopServices asks the Windows shell, which under Wine hands
// web addresses to winebrowser, which starts the Unix browsers named in
// Wine's registry. The test names a recording script there, presses the
// real controls and reads back what the "browser" was given.

#include <windows.h>

#include <QFile>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/web_links.h"

using guwen::testing::control;

namespace {

constexpr wchar_t kBrowserKey[] = L"Software\\Wine\\WineBrowser";
constexpr wchar_t kBrowserValue[] = L"Browsers";

// A host path as the Windows side sees it: the host's root is drive Z.
QString windowsPath(const QString& hostPath) { return QStringLiteral("Z:") + hostPath; }

std::optional<std::wstring> readBrowsers() {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kBrowserKey, kBrowserValue, RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, kBrowserKey, kBrowserValue, RRF_RT_REG_SZ, nullptr,
                     value.data(), &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

bool writeBrowsers(const std::wstring& value) {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, kBrowserKey, kBrowserValue, REG_SZ, value.c_str(),
                           bytes) == ERROR_SUCCESS;
}

// The addresses the recording script was given so far.
QStringList openedAddresses() {
    QFile file(windowsPath(QStringLiteral(GUWEN_OPENED_ADDRESSES)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class SystemLinksTest : public QObject {
    Q_OBJECT

    std::optional<std::wstring> savedBrowsers_;
    std::unique_ptr<MainWindow> window_;

    void press(ControlId name) {
        QTest::mousePress(control<QWidget>(*window_, name), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(control<QWidget>(*window_, name), Qt::LeftButton, {}, QPoint(5, 5));
    }

  private slots:
    // The prefix's own browsers come back afterwards; until then every web
    // address opened in it goes to the recording script.
    void initTestCase() {
        savedBrowsers_ = readBrowsers();
        QVERIFY(writeBrowsers(QStringLiteral(GUWEN_ADDRESS_RECORDER).toStdWString()));
        QFile::remove(windowsPath(QStringLiteral(GUWEN_OPENED_ADDRESSES)));
    }
    void cleanupTestCase() {
        if (savedBrowsers_) {
            writeBrowsers(*savedBrowsers_);
        } else {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kBrowserKey, kBrowserValue);
        }
    }

    void init() { QVERIFY(guwen::testing::showStartedWindow(window_)); }
    void cleanup() { window_.reset(); }

    // Each press opens its address once, in order; the link label "美化"
    // opens nothing, so the banner pressed after it is the next address.
    void bannersOpenTheirAddressesThroughTheSystem() {
        constexpr int kWaitMilliseconds = 30000;
        QStringList expected{kFirstBannerAddress};
        press(ControlId::Badge);
        QTRY_COMPARE_WITH_TIMEOUT(openedAddresses(), expected, kWaitMilliseconds);
        expected << kSecondBannerAddress;
        press(ControlId::Banner);
        QTRY_COMPARE_WITH_TIMEOUT(openedAddresses(), expected, kWaitMilliseconds);
        press(ControlId::Decorate);
        expected << kSecondBannerAddress;
        press(ControlId::Banner);
        QTRY_COMPARE_WITH_TIMEOUT(openedAddresses(), expected, kWaitMilliseconds);
    }
};

QTEST_MAIN(SystemLinksTest)
#include "system_links_test.moc"
