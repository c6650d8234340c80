// The window on the Windows desktop itself (the Windows platform plugin, run
// under Wine on a virtual X display): its outer size and place as Windows
// reports them, the clipboard as other Windows programs read and write it
// (text, and a picture of the result), fonts for every label, and Qt's own
// words in Chinese from the translation beside the program.

#include <windows.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "codepage/gbk_codec.h"
#include "testing/hex_bytes.h"
#include "ui/clipboard.h"
#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/picture_actions.h"
#include "ui/qt_translation.h"

namespace {

// The window rectangle Windows keeps for the window: caption and borders
// included.
QRect windowRect(QWidget& window) {
    RECT outer{};
    if (GetWindowRect(reinterpret_cast<HWND>(window.winId()), &outer) == FALSE) return {};
    return {QPoint(outer.left, outer.top),
            QSize(outer.right - outer.left, outer.bottom - outer.top)};
}

// The clipboard's Unicode text as another Windows program reads it.
std::u16string clipboardUnicodeText() {
    std::u16string text;
    if (OpenClipboard(nullptr) == FALSE) return u"(clipboard busy)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* units = static_cast<const char16_t*>(GlobalLock(data)); units != nullptr) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Puts Unicode text on the clipboard as another Windows program does.
bool setClipboardUnicodeText(const std::u16string& text) {
    if (OpenClipboard(nullptr) == FALSE) return false;
    EmptyClipboard();
    const SIZE_T size = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    bool done = false;
    if (memory != nullptr) {
        if (auto* units = static_cast<char16_t*>(GlobalLock(memory)); units != nullptr) {
            std::copy(text.begin(), text.end(), units);
            units[text.size()] = u'\0';
            GlobalUnlock(memory);
            done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!done) GlobalFree(memory);
    }
    CloseClipboard();
    return done;
}

// Holds the clipboard open from another thread for a while, as a busy
// program does.
class ClipboardHolder {
  public:
    explicit ClipboardHolder(DWORD milliseconds)
        : thread_([this, milliseconds] {
              HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                           nullptr, nullptr);
              const bool opened = OpenClipboard(owner) != FALSE;
              opened_.set_value(opened);
              Sleep(milliseconds);
              if (opened) CloseClipboard();
              if (owner != nullptr) DestroyWindow(owner);
          }) {}
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    ~ClipboardHolder() { thread_.join(); }

    bool opened() { return openedResult_.get(); }

  private:
    std::promise<bool> opened_;
    std::future<bool> openedResult_ = opened_.get_future();
    std::thread thread_;
};

// The bytes of one clipboard format as another Windows program reads them.
QByteArray clipboardBytes(UINT format) {
    QByteArray bytes;
    if (OpenClipboard(nullptr) == FALSE) return bytes;
    if (HANDLE data = GetClipboardData(format); data != nullptr) {
        if (const auto* start = static_cast<const char*>(GlobalLock(data)); start != nullptr) {
            bytes = QByteArray(start, static_cast<qsizetype>(GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

QString unitsShown(const std::u16string& text) {
    QStringList units;
    for (const char16_t unit : text) units << QString::number(unit, 16).toUpper();
    return units.join(u' ');
}

}  // namespace

class WindowsDesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void outerWindowIs622By668AndCentred() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect outer = windowRect(window);
        // Caption and borders included, as Windows counts them.
        QCOMPARE(outer.size(), QSize(622, 668));
        // Integer halves of the whole primary screen, taskbar included.
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        QCOMPARE(outer.topLeft(), QPoint((screenWidth - 622) / 2, (screenHeight - 668) / 2));
        QCOMPARE(window.outerWidth(), 622);
    }

    // On a scaled screen the outer window is still 622 x 668 of the window's
    // own pixels. Windows draws the frame in whole device pixels, so a frame
    // of an odd number of them leaves the outer size one device pixel off,
    // never more.
    void outerWindowScalesAsAWhole() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal ratio = window.devicePixelRatioF();
        const QSize outer = windowRect(window).size();
        const QSize designed(qRound(622 * ratio), qRound(668 * ratio));
        QVERIFY2(std::abs(outer.width() - designed.width()) <= 1 &&
                     std::abs(outer.height() - designed.height()) <= 1,
                 qPrintable(QStringLiteral("outer %1 x %2 at scale %3, designed %4 x %5")
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(ratio)
                                .arg(designed.width())
                                .arg(designed.height())));
        QCOMPARE(window.outerWidth(), 622);
    }

    // Narrowing and widening keep the outer left and top edges and the outer
    // height as Windows counts them, whatever frame it draws.
    void outerWidthChangesKeepTheCornerAndHeight_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 438;
        QTest::newRow("wide") << 540;
        QTest::newRow("start width") << 622;
    }
    void outerWidthChangesKeepTheCornerAndHeight() {
        QFETCH(int, width);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = windowRect(window);
        window.setOuterWidth(width);
        QCOMPARE(windowRect(window), QRect(before.topLeft(), QSize(width, before.height())));
        QCOMPARE(window.outerWidth(), width);
    }

    // Windows programs expect CR LF line breaks: the result goes out with the
    // pairs it has, and none gains a second CR.
    void clipboardHoldsCrLfExactly() {
        writeClipboardText(guwen::testing::hexBytes("B5 DA D2 BB 0D 0A B5 DA B6 FE 0D 0A 61"));
        const std::u16string expected = u"第一\r\n第二\r\na";
        const std::u16string actual = clipboardUnicodeText();
        QVERIFY2(actual == expected, qPrintable(unitsShown(actual)));
    }

    // What other programs put on the clipboard is pasted with its line
    // breaks as they are (Qt's own reading would turn CR LF into LF), up to
    // the first NUL.
    void clipboardTextOfOtherPrograms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("CR LF stays")
            << QStringLiteral("白日\r\n依山") << QStringLiteral("B0 D7 C8 D5 0D 0A D2 C0 C9 BD");
        QTest::newRow("lone CR and lone LF stay")
            << QStringLiteral("a\rb\nc\r\r\n") << QStringLiteral("61 0D 62 0A 63 0D 0D 0A");
        QTest::newRow("ends at the first NUL")
            << QString::fromStdU16String(std::u16string(u"ab\0\r\ncd", 6))
            << QStringLiteral("61 62");
        QTest::newRow("nothing") << QString() << QString();
    }
    void clipboardTextOfOtherPrograms() {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        QVERIFY(setClipboardUnicodeText(text.toStdU16String()));
        QCOMPARE(QString::fromStdString(guwen::testing::toHex(readClipboardText())), bytes);
    }

    void clipboardWithoutTextGivesNothing() {
        QVERIFY(OpenClipboard(nullptr) != FALSE);
        EmptyClipboard();
        CloseClipboard();
        QCOMPARE(QString::fromStdString(guwen::testing::toHex(readClipboardText())), QString());
    }

    // A program that holds the clipboard open for a moment delays the paste;
    // the text still comes whole.
    void brieflyBusyClipboardIsWaitedFor() {
        QVERIFY(setClipboardUnicodeText(u"白日\r\n依山"));
        ClipboardHolder holder(50);
        QVERIFY(holder.opened());
        const bool busy = OpenClipboard(nullptr) == FALSE;
        if (!busy) CloseClipboard();
        QVERIFY2(busy, "the other thread does not hold the clipboard");
        QCOMPARE(QString::fromStdString(guwen::testing::toHex(readClipboardText())),
                 QStringLiteral("B0 D7 C8 D5 0D 0A D2 C0 C9 BD"));
    }

    // A picture pastes into other programs as a bitmap and, for those that
    // prefer it (chat programs, browsers), as PNG. Two columns of five rows:
    // 2 cells and the margins wide, 5 rows of 46 pixels and the margins high.
    void pictureOnTheClipboardAsBitmapAndPng() {
        MainWindow window;
        writeBoxText(window.form().result, toGbk(QStringLiteral("黃白\n河日\n  依\n  山\n  盡")));
        window.pictureActions().copyPicture()->trigger();
        const QSize size(64 + 64, 64 + 5 * 46);

        const QByteArray png = clipboardBytes(RegisterClipboardFormatW(L"PNG"));
        QVERIFY2(png.startsWith("\x89PNG"), png.left(16).toHex(' ').constData());
        QCOMPARE(QImage::fromData(png, "PNG").size(), size);

        QVERIFY(IsClipboardFormatAvailable(CF_DIB) != FALSE);
        const QByteArray dib = clipboardBytes(CF_DIB);
        QVERIFY(dib.size() >= qsizetype(sizeof(BITMAPINFOHEADER)));
        BITMAPINFOHEADER header{};
        std::copy_n(dib.constData(), sizeof header, reinterpret_cast<char*>(&header));
        QCOMPARE(
            QSize(static_cast<int>(header.biWidth), static_cast<int>(std::abs(header.biHeight))),
            size);
    }

    // A program that keeps the clipboard open longer than Qt waits: the
    // picture is not copied, and the user is told so.
    void pictureNotCopiedWhileTheClipboardIsHeld() {
        MainWindow window;
        QStringList warnings;
        window.pictureActions().setDialogs(
            {[](QWidget*, const QString&) { return QString(); },
             [&warnings](QWidget*, const QString& message) { warnings << message; }});
        writeBoxText(window.form().result, toGbk(QStringLiteral("黃白\n河日")));
        {
            ClipboardHolder holder(2000);
            QVERIFY(holder.opened());
            window.pictureActions().copyPicture()->trigger();
        }
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.front().contains(QStringLiteral("没有复制到剪贴板")),
                 qPrintable(warnings.front()));

        // Free again: the picture is copied, with no message.
        window.pictureActions().copyPicture()->trigger();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(clipboardBytes(RegisterClipboardFormatW(L"PNG")).startsWith("\x89PNG"));
    }

    // The controls speak in the font Windows gives dialogs and message
    // boxes (on a Chinese Windows its Chinese user-interface font), not in
    // one the program picked; only the three text boxes have the cell font.
    void labelsUseTheSystemsMessageFont() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        QVERIFY(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) !=
                FALSE);
        const QString systemFamily = QString::fromWCharArray(metrics.lfMessageFont.lfFaceName);
        MainWindow window;
        const QWidget* const cellFontBoxes[] = {window.form().widget(ControlId::Source),
                                                window.form().widget(ControlId::Result),
                                                window.form().widget(ControlId::CustomSeparator)};
        for (const QWidget* control : window.form().all) {
            if (std::find(std::begin(cellFontBoxes), std::end(cellFontBoxes), control) !=
                std::end(cellFontBoxes))
                continue;
            QVERIFY2(
                control->font().family() == systemFamily,
                qPrintable(control->objectName() + QStringLiteral(": ") + control->font().family() +
                           QStringLiteral(", system: ") + systemFamily));
        }
    }

    // Every character of every label and button has a font on this system;
    // with none, Windows draws each as an empty box.
    void everyLabelHasAFont() {
        MainWindow window;
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        QVERIFY2(!families.isEmpty(), "no Chinese font installed");
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QGroupBox* group : window.findChildren<QGroupBox*>()) texts << group->title();
        for (const QString& text : texts) {
            for (const char32_t character : text.toUcs4()) {
                if (character < 0x80) continue;
                const QFont own = window.font();
                bool found = QFontMetrics(own).inFontUcs4(character);
                for (const QString& family : families) {
                    if (found) break;
                    found = QFontMetrics(QFont(family)).inFontUcs4(character);
                }
                QVERIFY2(found, qPrintable(QStringLiteral("no font for U+%1 in \"%2\"")
                                               .arg(static_cast<int>(character), 4, 16)
                                               .arg(text)));
            }
        }
    }

    // Qt's own words come from the translation beside the program, where
    // the packages put it: a message box's button, shown on the Windows
    // desktop, reads 确定 to the eye and to a screen reader.
    void messageBoxButtonReadsChinese() {
        const QString besideProgram = QDir(qtTranslationFolders().constFirst())
                                          .filePath(QString::fromLatin1(kQtTranslationFile));
        QVERIFY2(QFileInfo::exists(besideProgram), qPrintable(besideProgram));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tavrin古文转换"),
                        QStringLiteral("图片太大"), QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("确定"));
        QCOMPARE(QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name),
                 QStringLiteral("确定"));
    }
};

QTEST_MAIN(WindowsDesktopTest)
#include "windows_desktop_test.moc"
