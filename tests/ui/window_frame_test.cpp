// The window's outer size, place and width changes, and what stays out of
// sight. Runs on several offscreen screens: 800 x 800 with the platform's
// 2-pixel frame (thinner than the 3 pixels the form was drawn for), and
// 800 x 600 and 1280 x 800 without any frame.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"

using guwen::testing::control;

namespace {

using Controls = QList<ControlId>;

// Gives the control's rectangle in window coordinates by mapping its own origin into the window
// and keeping its size. That is the frame both visibleArea() and the grabbed image use, so the
// results can be compared directly.
QRect placeInWindow(const QWidget* control, const QWidget& window) {
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

// True when no pixel of the rectangle differs from the window's background.
bool showsOnlyBackground(const QImage& shot, const QRect& rect, QRgb background) {
    // Clipping to the image keeps pixel() inside the shot. A rectangle lying wholly outside the
    // image leaves an empty intersection, so the loops never run and the answer is true.
    const QRect inside = rect.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shot.pixel(x, y) != background) return false;
        }
    }
    return true;
}

}  // namespace

// init builds a fresh window before every test function and cleanup destroys it, so a width set by
// one test never reaches the next.
class WindowFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        // The tests rely on this window being active at the start. outerWidthChangesKeepTheRest
        // moves activation away and then checks that it stays away.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void outerSizeIncludesTheFrame() {
        QCOMPARE(window_->frameGeometry().size(), QSize(622, 668));
        QCOMPARE(window_->outerWidth(), 622);
        // Equal minimum and maximum sizes mean the user cannot resize the window; each width
        // change must keep this true.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
    }

    void startsCentredOnTheWholePrimaryScreen() {
        struct Expected {
            QSize screen;
            QPoint topLeft;
        };
        // Integer halves; a screen smaller than the window gives a negative
        // top edge that nothing corrects.
        const Expected table[] = {
            {{800, 600}, {89, -34}}, {{800, 800}, {89, 66}}, {{1280, 800}, {329, 66}}};
        // Only the primary screen's size picks the row, for example 800 x 800 gives ((800-622)/2,
        // (800-668)/2) = (89, 66). A size with no row skips rather than fails.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        for (const Expected& row : table) {
            if (row.screen != screen) continue;
            QCOMPARE(window_->frameGeometry().topLeft(), row.topLeft);
            return;
        }
        QSKIP("no expectation for this screen size");
    }

    void outerWidthChangesKeepTheRest_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 438;
        QTest::newRow("wide") << 540;
        QTest::newRow("start width") << 622;
    }
    void outerWidthChangesKeepTheRest() {
        QFETCH(int, width);
        QWidget other;
        other.show();
        other.activateWindow();
        // The other window is made active first, so the later checks show that a width change does
        // not take activation back to the main window.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        const QRect before = window_->frameGeometry();

        window_->setOuterWidth(width);
        QCOMPARE(window_->outerWidth(), width);
        // Only the width may change; the top-left corner and the height stay exactly as before.
        QCOMPARE(window_->frameGeometry(), QRect(before.topLeft(), QSize(width, before.height())));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        // Pending events are processed here, so any activation change caused by the resize has
        // arrived before the checks.
        QTest::qWait(0);
        QVERIFY(!window_->isActiveWindow());
        QVERIFY(other.isActiveWindow());
    }

    void onlyTheDesignedPartIsInSight_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<Controls>("inSight");
        QTest::addColumn<Controls>("outOfSight");
        const ControlId group = ControlId::DecorationGroup;
        const ControlId narrow = ControlId::Narrow;
        const ControlId widen = ControlId::Widen;
        const ControlId unused = ControlId::EmptyGroup;
        // Each width lists what must show and what must stay hidden. At 438 the group and the
        // narrow button drop out of sight, and EmptyGroup is hidden at every width.
        QTest::newRow("start width") << 622 << Controls{group, narrow, widen} << Controls{unused};
        QTest::newRow("wide") << 540 << Controls{group, narrow, widen} << Controls{unused};
        QTest::newRow("narrow") << 438 << Controls{widen} << Controls{unused, group, narrow};
    }
    void onlyTheDesignedPartIsInSight() {
        QFETCH(int, width);
        QFETCH(Controls, inSight);
        QFETCH(Controls, outOfSight);
        window_->setOuterWidth(width);
        // The form was drawn for a client area 6 pixels narrower than the
        // window, whatever frame this platform draws.
        QCOMPARE(window_->visibleArea().width(), std::min(width - 6, window_->width()));

        // RGB32 pixels carry an opaque alpha, as QColor::rgb() does, so the pixel comparisons in
        // showsOnlyBackground match exactly.
        const QImage shot = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = window_->palette().color(QPalette::Window).rgb();
        // The band starts just right of the visible area and reaches past the window's right edge;
        // showsOnlyBackground clips it to the shot.
        const QRect hidden(window_->visibleArea().right() + 1, 0, window_->width(),
                           window_->height());
        QVERIFY2(showsOnlyBackground(shot, hidden, background), "something shows beyond the form");
        for (const ControlId id : inSight) {
            const QRect place = placeInWindow(control<QWidget>(*window_, id), *window_);
            QVERIFY2(window_->visibleArea().intersects(place), qPrintable(formName(id)));
            // A control in sight must both overlap the visible area and paint at least one pixel
            // that differs from the background.
            QVERIFY2(!showsOnlyBackground(shot, place, background), qPrintable(formName(id)));
        }
        for (const ControlId id : outOfSight) {
            const QRect place = placeInWindow(control<QWidget>(*window_, id), *window_);
            QVERIFY2(!window_->visibleArea().intersects(place), qPrintable(formName(id)));
            QVERIFY2(showsOnlyBackground(shot, place, background), qPrintable(formName(id)));
        }
    }

  private:
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
