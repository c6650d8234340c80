// End to end through the real X11 clipboard with xclip as the other program:
// a text copied elsewhere is pasted, converted and copied, and the bytes that
// xclip reads back are the column layout; a result copied as a picture is a
// PNG another program can paste.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "codepage/gbk_codec.h"
#include "tests/ui/window_test_support.h"
#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/picture_actions.h"

using guwen::testing::control;

class ClipboardX11Test : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;

    void click(ControlId name) {
        QTest::mouseClick(control<QAbstractButton>(*window_, name), Qt::LeftButton);
    }

    // Runs xclip while our event loop keeps going, so that this program can
    // answer xclip's request for the selection it owns.
    static QByteArray runXclip(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess xclip;
        if (!input.isNull()) {
            // xclip -i forks a child that serves the selection until another
            // program takes it; left holding our pipes, it would keep the
            // process from ever looking finished.
            xclip.setStandardOutputFile(QProcess::nullDevice());
            xclip.setStandardErrorFile(QProcess::nullDevice());
        }
        xclip.start(QStringLiteral("xclip"), arguments);
        if (!xclip.waitForStarted(5000)) return "<xclip did not start>";
        if (!input.isNull()) xclip.write(input);
        xclip.closeWriteChannel();
        if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
            xclip.kill();
            return "<xclip timed out>";
        }
        return xclip.readAllStandardOutput();
    }

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs the xcb platform on an X server (run through with_xvfb.sh)");
        }
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
            QSKIP("xclip is not installed (apt-get install xclip)");
        }
        QVERIFY(guwen::testing::showStartedWindow(window_));
    }

    void pasteConvertCopyThroughXclip() {
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        // xclip forks and keeps serving the selection in the background.
        QCOMPARE(runXclip({QStringLiteral("-selection"), QStringLiteral("clipboard"),
                           QStringLiteral("-i")},
                          QStringLiteral("白日依山尽\r\n黄河").toUtf8()),
                 QByteArray());
        // Another program now owns the clipboard; only once Qt has seen the
        // change is the paste certain to read it, and our later copy certain
        // to take the clipboard over.
        QVERIFY(!changed.isEmpty() || changed.wait(10000));

        click(ControlId::Paste);
        QCOMPARE(fromGbk(readBoxText(window_->form().source)),
                 QStringLiteral("白日依山尽\r\n黄河"));
        click(ControlId::Convert);
        click(ControlId::Copy);

        const QByteArray read = runXclip(
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
        QCOMPARE(read, QStringLiteral("黃白\r\n河日\r\n  依\r\n  山\r\n  盡\r\n").toUtf8());
    }

    // Two columns of five rows: 2 cells and the margins wide, 5 rows of 46
    // pixels and the margins high.
    void pictureCopiedAsPngThroughXclip() {
        writeBoxText(window_->form().result, toGbk(QStringLiteral("黃白\n河日\n  依\n  山\n  盡")));
        window_->pictureActions().copyPicture()->trigger();
        const QByteArray targets =
            runXclip({QStringLiteral("-selection"), QStringLiteral("clipboard"),
                      QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
        QVERIFY2(targets.split('\n').contains("image/png"), targets.constData());
        const QByteArray png =
            runXclip({QStringLiteral("-selection"), QStringLiteral("clipboard"),
                      QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(64 + 64, 64 + 5 * 46));
    }
};

QTEST_MAIN(ClipboardX11Test)
#include "clipboard_x11_test.moc"
