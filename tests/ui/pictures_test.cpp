// The pictures: decoded with libjpeg or played by QMovie, shown at natural
// size or stretched, and a picture that cannot be decoded leaves an empty box
// that still takes presses.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/jpeg_image.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/pressable_label.h"

using guwen::testing::control;

namespace {

// Reads a resource or file whole. A file that cannot be opened gives an empty array, so a missing
// asset shows up as a failed comparison later on rather than as an error here.
QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Brings every picture to one pixel format, so comparisons look at colours only; QImage equality
// also takes the format into account, so the same pixels in two formats would otherwise differ.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What a box shows, as the user would see it.
QImage shown(QWidget* box) { return rgb(box->grab().toImage()); }

// Compares each pixel with one colour and stops at the first that differs. An image with no pixels
// counts as uniform.
bool isUniform(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour) return false;
        }
    }
    return true;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row names a JPEG resource and the width and height its decoded picture must have.
    void decodesLikeQtsOwnJpegReader_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("painting") << QStringLiteral(":/assets/painting.jpg") << QSize(290, 415);
        QTest::newRow("badge") << QStringLiteral(":/assets/badge.jpg") << QSize(124, 65);
    }
    void decodesLikeQtsOwnJpegReader() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // The size is checked before the skip below, so even where Qt has no JPEG reader the
        // dimensions are still verified.
        const QImage decoded = decodeJpeg(resource(path));
        QCOMPARE(decoded.size(), size);

        if (!QImageReader::supportedImageFormats().contains("jpeg"))
            QSKIP("Qt has no JPEG reader to compare with");
        // Both sides go through rgb(), so only the decoded colours must match, pixel for pixel.
        QCOMPARE(rgb(decoded), rgb(QImage(path)));
    }

    // Rows: nothing at all, plain text, the painting cut at 60 bytes so its header is incomplete,
    // and a whole picture in another format.
    void refusesWhatItCannotDecode_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray painting = resource(QStringLiteral(":/assets/painting.jpg"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("this is not a JPEG at all");
        QTest::newRow("cut inside the header") << painting.left(60);
        QTest::newRow("a GIF") << resource(QStringLiteral(":/assets/banner.gif"));
    }
    void refusesWhatItCannotDecode() {
        QFETCH(QByteArray, data);
        QVERIFY(decodeJpeg(data).isNull());  // and the process is still here
    }

    // Half the painting's bytes still hold the whole header, so the result keeps the full 290 by
    // 415 size; only the size is compared, not the pixels of the missing half.
    void survivesDataCutInsideThePixels() {
        const QByteArray painting = resource(QStringLiteral(":/assets/painting.jpg"));
        const QImage image = decodeJpeg(painting.left(painting.size() / 2));
        QCOMPARE(image.size(), QSize(290, 415));
    }

    void paintingShowsAtNaturalSizeClipped() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The expected picture is the top-left corner of the decoded painting, so the box must
        // show it unscaled from its origin.
        const QImage painting = rgb(decodeJpeg(resource(QStringLiteral(":/assets/painting.jpg"))));
        // 2 columns at the right and 39 rows at the bottom stay hidden.
        QCOMPARE(shown(window.form().painting), painting.copy(0, 0, 288, 376));
    }

    void badgeIsStretchedOverTheWholeBox() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage badge = decodeJpeg(resource(QStringLiteral(":/assets/badge.jpg")));
        const QImage box = shown(window.form().badge);
        // The 124 by 65 badge is stretched to 328 by 168, by about 2.65 across and 2.58 down, so
        // the aspect ratio is ignored, and the smooth filtering must match too for the pixels to
        // agree.
        QCOMPARE(box.size(), QSize(328, 168));
        QCOMPARE(box, rgb(badge.scaled(328, 168, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }

    void bannerPlaysFourFramesForEver() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = window.form().banner;
        QMovie* movie = box->movie();
        QVERIFY(movie != nullptr);
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->frameCount(), 4);
        // QMovie takes a loop count of -1 to mean it repeats without end.
        QCOMPARE(movie->loopCount(), -1);  // endless
        // The frame is 200 by 200 while the box is 200 by 168.
        QCOMPARE(movie->frameRect().size(), QSize(200, 200));

        // The delays as the file gives them: QMovie's nextFrameDelay() is the
        // time left on its running timer, which a loaded machine shortens.
        QImageReader reader(QStringLiteral(":/assets/banner.gif"));
        // A separate reader walks the same four frames, each of which must give a 200 ms delay.
        for (int frame = 0; frame < 4; ++frame) {
            QVERIFY(!reader.read().isNull());
            QCOMPARE(reader.nextImageDelay(), 200);
        }

        // Pausing stops the movie's timer, so jumpToFrame alone decides which frame is on screen
        // when the box is grabbed.
        movie->setPaused(true);
        for (int frame = 0; frame < 4; ++frame) {
            QVERIFY(movie->jumpToFrame(frame));
            // Natural size: the bottom 32 rows are not shown.
            QCOMPARE(shown(box), rgb(movie->currentImage()).copy(0, 0, 200, 168));
        }
    }

    void undecodablePictureLeavesTheBackgroundAndStillPresses_data() {
        QTest::addColumn<bool>("animated");
        QTest::newRow("JPEG box") << false;
        QTest::newRow("animation box") << true;
    }
    void undecodablePictureLeavesTheBackgroundAndStillPresses() {
        QFETCH(bool, animated);
        // The first 60 bytes of the painting, the same input the "cut inside the header" row
        // refuses to decode.
        QTemporaryFile broken;
        QVERIFY(broken.open());
        broken.write(resource(QStringLiteral(":/assets/painting.jpg")).left(60));
        broken.close();

        QWidget parent;
        parent.resize(300, 300);
        auto* box = new PressableLabel(&parent);
        // The box is as large as the banner's, so an empty picture covers the same area.
        box->setGeometry(10, 10, 200, 168);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        // Both functions report a failed picture by returning false; the row chooses which one is
        // tried.
        const bool shownOk = animated
                                 ? playAnimation(box, broken.fileName())
                                 : showJpegPicture(box, broken.fileName(), PictureFit::NaturalSize);
        QVERIFY(!shownOk);
        // A box with nothing to show paints no pixels of its own, so every pixel must equal the
        // parent's window colour.
        QVERIFY(isUniform(shown(box), parent.palette().color(QPalette::Window).rgb()));

        // The failed picture must not take away the box's press signal.
        QSignalSpy presses(box, &PressableLabel::pressed);
        QTest::mousePress(box, Qt::LeftButton);
        QCOMPARE(presses.count(), 1);
    }

    void iconIsTheProgramsOwn32PixelPicture() {
        const QImage icon(QStringLiteral(":/assets/icon.png"));
        QCOMPARE(icon.size(), QSize(32, 32));
        MainWindow window;
        // Both sides are compared in premultiplied ARGB so the icon's transparency counts as well
        // as its colours.
        QCOMPARE(window.windowIcon().pixmap(32, 32).toImage().convertToFormat(
                     QImage::Format_ARGB32_Premultiplied),
                 icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
