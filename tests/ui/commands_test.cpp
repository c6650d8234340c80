// The window's commands driven through the real widgets: buttons clicked,
// pictures pressed, the custom box focused, the clipboard used.
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

#include "codepage/gbk_codec.h"
#include "layout/result_limit.h"
#include "tests/ui/window_test_support.h"
#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/web_links.h"
#include "ui/window_commands.h"

using guwen::testing::control;

// Stands in for the browser: records every address the desktop is asked to
// open, so no test ever starts a real one.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    // Addresses in the order the desktop was asked to open them; init clears the list, so each
    // test sees only its own requests.
    QList<QUrl> opened;
    // Registered by its name "open" in initTestCase, so it must stay a slot with exactly this
    // signature.
    Q_SLOT void open(const QUrl& url) { opened.append(url); }
};

// Each test gets a freshly started window from init, and cleanup destroys it. The recorder lives
// as long as the test object, so the URL handler is set once for the whole run.
class CommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    UrlRecorder urls_;

    // The four lookups fetch a form control by its ControlId and view it as the type the test
    // needs; a wrong type would make the test fail on that control.
    QPlainTextEdit* box(ControlId name) { return control<QPlainTextEdit>(*window_, name); }
    QLineEdit* line(ControlId name) { return control<QLineEdit>(*window_, name); }
    QAbstractButton* button(ControlId name) { return control<QAbstractButton>(*window_, name); }
    QWidget* widget(ControlId name) { return control<QWidget>(*window_, name); }

    // The text of an edit box as the commands see it, shown as Unicode with
    // CR LF line breaks.
    QString boxText(ControlId name) { return fromGbk(readBoxText(widget(name))); }
    // Goes through the same code page 936 boundary the commands read from, so a test feeds the
    // boxes exactly the bytes a user's text would become.
    void setBoxText(ControlId name, const QString& text) {
        writeBoxText(widget(name), toGbk(text));
    }

    void click(ControlId name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // A user's double click reaches a widget as press, release, double
    // click, release; QTest's mouseDClick sends only the double-click part.
    void doubleClick(ControlId name) {
        QTest::mouseClick(widget(name), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(widget(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Only the press is sent: the decoration picture and the banners act on the press, as the
    // decoration and banner tests below show.
    void press(ControlId name) {
        QTest::mousePress(widget(name), Qt::LeftButton, {}, QPoint(5, 5));
    }

  private slots:
    // Replaces the http handler for the whole run with the recorder's slot; cleanupTestCase
    // removes it again, so no later code calls into a destroyed recorder.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("http"), &urls_, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    // The window is also activated: without an active window, hasFocus in the custom-box tests
    // would report false even after a click.
    void init() {
        QVERIFY(guwen::testing::showStartedWindow(window_));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        urls_.opened.clear();
    }
    void cleanup() { window_.reset(); }

    // Rows whose count is zero, letters, empty, negative or too large, and the row whose source is
    // empty, all expect "旧结果": the command must then leave the result box as it was. The
    // full-width digit "５" is read as 5.
    void columnConversion_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("perColumn");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<bool>("fullWidth");
        QTest::addColumn<QString>("expected");
        const QString previous = QStringLiteral("旧结果");
        // Seven characters at five per column make two columns, read right to left: 白日依山尽 on the
        // right, 黄河 on the left, padded with two-space filler cells. Traditional turns 黄 into 黃
        // and 尽 into 盡, and every row ends in CR LF.
        QTest::newRow("start options, traditional and full width")
            << "白日依山尽黄河"
            << "5" << true << false << true << "黃白\r\n河日\r\n  依\r\n  山\r\n  盡\r\n";
        QTest::newRow("full-width five counts as 5")
            << "白日依山尽黄河"
            << "５" << false << false << true << "黄白\r\n河日\r\n  依\r\n  山\r\n  尽\r\n";
        QTest::newRow("half width and spaces kept")
            << "a b"
            << "1" << false << false << false << "  b a\r\n";
        QTest::newRow("spaces removed") << "a b"
                                        << "1" << false << true << true << "  ｂａ\r\n";
        QTest::newRow("zero keeps the old result") << "白日"
                                                   << "0" << true << false << true << previous;
        QTest::newRow("letters keep the old result") << "白日"
                                                     << "abc" << true << false << true << previous;
        QTest::newRow("nothing keeps the old result") << "白日"
                                                      << "" << true << false << true << previous;
        QTest::newRow("negative keeps the old result") << "白日"
                                                       << "-5" << true << false << true << previous;
        // The largest int value is rejected just like zero, and the old result stays.
        QTest::newRow("two billion rows keep the old result")
            << "白日"
            << "2147483647" << true << false << true << previous;
        QTest::newRow("empty source keeps the old result")
            << ""
            << "5" << true << false << true << previous;
    }
    // Writes the "旧结果" result first, so a rejected conversion is visible as an unchanged box. The
    // last check makes sure converting never touches the source.
    void columnConversion() {
        QFETCH(QString, source);
        QFETCH(QString, perColumn);
        QFETCH(bool, traditional);
        QFETCH(bool, removeSpaces);
        QFETCH(bool, fullWidth);
        QFETCH(QString, expected);
        setBoxText(ControlId::Source, source);
        setBoxText(ControlId::Result, QStringLiteral("旧结果"));
        line(ControlId::CharsPerColumn)->setText(perColumn);
        button(ControlId::Traditional)->setChecked(traditional);
        button(ControlId::RemoveSpaces)->setChecked(removeSpaces);
        button(ControlId::FullWidth)->setChecked(fullWidth);
        click(ControlId::Convert);
        QCOMPARE(boxText(ControlId::Result), expected);
        QCOMPARE(boxText(ControlId::Source), source);
    }

    // Each character goes on its own row, indented by one more two-space cell than the row above,
    // and letters come out full width. A source of nothing but line breaks empties the result,
    // while an empty source leaves the old result in place.
    void slantedText_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three characters") << "一二三"
                                          << "一\r\n  二\r\n    三";
        QTest::newRow("letters come out full width") << "ab"
                                                     << "ａ\r\n  ｂ";
        QTest::newRow("only line breaks clear the result") << "\r\n\r\n"
                                                           << "";
        QTest::newRow("empty source keeps the old result") << ""
                                                           << "旧结果";
    }
    void slantedText() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        setBoxText(ControlId::Source, source);
        setBoxText(ControlId::Result, QStringLiteral("旧结果"));
        line(ControlId::CharsPerColumn)->setText(QStringLiteral("abc"));  // not read
        click(ControlId::Slant);
        QCOMPARE(boxText(ControlId::Result), expected);
    }

    // The arrow separator is chosen at start; the "¤" radio button then switches it. Decoration
    // puts the separator before, between and after the characters, and ends the line with CR LF.
    void decorationFollowsTheSeparatorChoice() {
        setBoxText(ControlId::Result, QStringLiteral("白日"));
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("↑白↑日↑\r\n"));

        click(ControlId::CurrencySeparator);
        setBoxText(ControlId::Result, QStringLiteral("白日"));
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("¤白¤日¤\r\n"));
    }

    // Clicking into the custom box must check the custom radio button and uncheck the other two,
    // without raising the button's clicked signal; the spy counts those signals.
    void focusingTheCustomBoxSelectsIt() {
        QSignalSpy customClicks(button(ControlId::CustomChoice), &QAbstractButton::clicked);
        line(ControlId::CustomSeparator)->setText(QStringLiteral("★☆"));
        QTest::mouseClick(line(ControlId::CustomSeparator), Qt::LeftButton);
        QVERIFY(line(ControlId::CustomSeparator)->hasFocus());
        QVERIFY(button(ControlId::CustomChoice)->isChecked());
        QVERIFY(!button(ControlId::ArrowSeparator)->isChecked());
        QVERIFY(!button(ControlId::CurrencySeparator)->isChecked());
        QCOMPARE(customClicks.count(), 0);  // the writes raise no click

        setBoxText(ControlId::Result, QStringLiteral("白日"));
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("★☆白★☆日★☆\r\n"));
    }

    // Focus alone selects the custom choice; with its box left empty, pressing the decoration
    // leaves the result unchanged.
    void emptyCustomSeparatorChangesNothing() {
        line(ControlId::CustomSeparator)->setFocus();
        QVERIFY(button(ControlId::CustomChoice)->isChecked());
        setBoxText(ControlId::Result, QStringLiteral("白日"));
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("白日"));
    }

    // Choosing the arrow after typing "#" must not disable the custom box, and the "#" in it must
    // no longer be used.
    void arrowAfterCustomUsesArrowAndKeepsBoxEnabled() {
        line(ControlId::CustomSeparator)->setFocus();
        line(ControlId::CustomSeparator)->setText(QStringLiteral("#"));
        click(ControlId::ArrowSeparator);
        QVERIFY(line(ControlId::CustomSeparator)->isEnabled());
        QVERIFY(!button(ControlId::CustomChoice)->isChecked());
        setBoxText(ControlId::Result, QStringLiteral("白"));
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("↑白↑\r\n"));
    }

    // With all three radio buttons unchecked there is no separator, so the result keeps its text.
    void noCheckedRadioButtonChangesNothing() {
        for (ControlId name :
             {ControlId::ArrowSeparator, ControlId::CurrencySeparator, ControlId::CustomChoice})
            button(name)->setChecked(false);
        setBoxText(ControlId::Result, QStringLiteral("白日"));
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("白日"));
    }

    void decoratingAnEmptyBoxLeavesItEmpty() {
        setBoxText(ControlId::Result, QString());
        press(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QString());
    }

    // The box is disabled first, so only the click on the custom radio button can have enabled it
    // again.
    void customClickEnablesTheCustomBox() {
        line(ControlId::CustomSeparator)->setEnabled(false);
        click(ControlId::CustomChoice);
        QVERIFY(line(ControlId::CustomSeparator)->isEnabled());
    }

    // A single decoration shows that the double-click part of the sequence adds no second press.
    void doubleClickOnDecorationDecoratesOnce() {
        setBoxText(ControlId::Result, QStringLiteral("白"));
        doubleClick(ControlId::Decorate);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("↑白↑\r\n"));
    }

    // Twenty presses on a two-line text: the length never shrinks and never passes
    // kMaxResultBytes. Ending above a quarter of the limit shows the text really grew before the
    // cap held it.
    void repeatedDecorationStopsAtTheSizeLimit() {
        setBoxText(ControlId::Result, QStringLiteral("白日依山尽\r\n黄河入海流\r\n"));
        std::uint64_t previousLength = 0;
        for (int pressCount = 0; pressCount < 20; ++pressCount) {
            press(ControlId::Decorate);
            const std::uint64_t length = readBoxText(widget(ControlId::Result)).size();
            QVERIFY(length <= guwen::kMaxResultBytes);
            QVERIFY(length >= previousLength);
            previousLength = length;
        }
        QVERIFY(previousLength > guwen::kMaxResultBytes / 4);
    }

    // Narrow gives 438 and widen gives 540. A repeated click changes nothing, so the last
    // direction in each sequence decides the width.
    void widthAfterAnySequence_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << "<" << 438;
        QTest::newRow("narrow twice") << "<<" << 438;
        QTest::newRow("widen") << ">" << 540;
        QTest::newRow("narrow then widen") << "<>" << 540;
        QTest::newRow("widen then narrow") << "><" << 438;
        QTest::newRow("back and forth") << "<><><>>" << 540;
    }
    // Only the width may change: the frame's top-left corner and its height are checked against
    // their values before the clicks.
    void widthAfterAnySequence() {
        QFETCH(QString, clicks);
        QFETCH(int, width);
        const QPoint topLeft = window_->frameGeometry().topLeft();
        const int height = window_->frameGeometry().height();
        for (const QChar c : clicks) {
            // "->" stays in sight at every width; "<-" only while wide.
            click(c == u'<' ? ControlId::Narrow : ControlId::Widen);
        }
        QCOMPARE(window_->outerWidth(), width);
        QCOMPARE(window_->frameGeometry().topLeft(), topLeft);
        QCOMPARE(window_->frameGeometry().height(), height);
    }

    // CR LF from the clipboard reaches the source box as code page bytes, and copying gives the
    // same line breaks back to the clipboard.
    void pasteAndCopyKeepLineBreaks() {
        QGuiApplication::clipboard()->setText(QStringLiteral("白日依山尽\r\n黄河入海流"));
        click(ControlId::Paste);
        QCOMPARE(readBoxText(widget(ControlId::Source)),
                 toGbk(QStringLiteral("白日依山尽\r\n黄河入海流")));

        setBoxText(ControlId::Result, QStringLiteral("黃白\r\n河日\r\n"));
        click(ControlId::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("黃白\r\n河日\r\n"));
    }

    // A NUL inside the clipboard text ends the paste, so only "白日" reaches the box.
    void pasteStopsAtTheFirstNul() {
        QGuiApplication::clipboard()->setText(QStringLiteral("白日") + QChar(u'\0') +
                                              QStringLiteral("依山"));
        click(ControlId::Paste);
        QCOMPARE(boxText(ControlId::Source), QStringLiteral("白日"));
    }

    // A clipboard holding only a picture has no text, and pasting it clears the source instead of
    // keeping "白日".
    void pasteOfAPictureEmptiesTheSource() {
        setBoxText(ControlId::Source, QStringLiteral("白日"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(picture);
        click(ControlId::Paste);
        QCOMPARE(boxText(ControlId::Source), QString());
    }

    // Copying an empty result still replaces the picture already on the clipboard: what is left is
    // text only, and that text is empty.
    void copyOfAnEmptyResultReplacesEverything() {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QGuiApplication::clipboard()->setImage(picture);
        setBoxText(ControlId::Result, QString());
        click(ControlId::Copy);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(!data->hasImage());
        QVERIFY(data->hasText());
        QCOMPARE(data->text(), QString());
    }

    // The emoji has no code in code page 936, so it becomes a full-width question mark. Three
    // characters at five per column then fill one column, with two filler rows below.
    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        QGuiApplication::clipboard()->setText(QStringLiteral("白😀日"));
        click(ControlId::Paste);
        line(ControlId::CharsPerColumn)->setText(QStringLiteral("5"));
        button(ControlId::Traditional)->setChecked(false);
        click(ControlId::Convert);
        QCOMPARE(boxText(ControlId::Result), QStringLiteral("白\r\n？\r\n日\r\n  \r\n  \r\n"));
    }

    // Badge, banner, badge opens the first, second and first address, in that order. Path and
    // query are checked on their own as well, so a change to either part fails here.
    void bannerPressesOpenTheirAddresses() {
        press(ControlId::Badge);
        press(ControlId::Banner);
        press(ControlId::Badge);
        QCOMPARE(urls_.opened, (QList<QUrl>{QUrl(kFirstBannerAddress), QUrl(kSecondBannerAddress),
                                            QUrl(kFirstBannerAddress)}));
        QCOMPARE(urls_.opened.first().path(), QStringLiteral("/voip/"));
        QCOMPARE(urls_.opened.first().query(), QStringLiteral("t=1&id=30946"));
        QCOMPARE(urls_.opened.at(1).path(), QStringLiteral("/txlink.php"));
        QCOMPARE(urls_.opened.at(1).query(), QStringLiteral("alid=25012"));
    }

    // The double click holds one press, which must open exactly one address.
    void bannerDoubleClickOpensOnce() {
        doubleClick(ControlId::Banner);
        QCOMPARE(urls_.opened.size(), 1);
    }

    // The decoration picture responds to a press too, but it must open no address.
    void decorationOpensNoAddress() {
        press(ControlId::Decorate);
        QVERIFY(urls_.opened.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs each private slot, wrapping every test in init and
// cleanup. The moc include after it is needed because both QObject classes are declared in this
// file.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
