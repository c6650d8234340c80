// A seeded monkey: thousands of random things a user can do to the window,
// each followed by checks against a small model of what the window must hold.
// A failure names the seed and the step; MONKEY_SEED and MONKEY_STEPS replay
// or lengthen a run.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include "codepage/gbk_codec.h"
#include "layout/column_conversion.h"
#include "layout/line_decoration.h"
#include "layout/separators.h"
#include "layout/slanted_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

using guwen::GbkText;
using guwen::testing::control;

namespace {

// What the user has put into the window, and what the commands must have
// made of it.
struct Model {
    GbkText source;
    GbkText result;
    // The starting values match what a fresh window shows. check() compares against them from the
    // first step, so any other start fails at once.
    QString perColumn = QStringLiteral("5");
    QString custom;
    bool removeSpaces = false;
    bool fullWidth = true;
    bool traditional = true;
    int separator = 1;  // the checked radio button, 1 to 3
    // 622 at start; Narrow makes it 438 and Widen 540.
    int width = 622;
};

// A text box cannot hold bytes that are not GBK text; what it gives back is
// what the commands read the next time.
GbkText asBoxHoldsIt(const GbkText& bytes) { return toGbk(fromGbk(bytes)); }

}  // namespace

// Each step, act() picks a random user action and updates model_ to what the window must then
// hold, before or after doing it. check() then compares every box, check box, radio button and the
// width with the model. All randomness comes from random_, seeded once, so a seed replays the same
// actions.
class MonkeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    Model model_;
    std::mt19937 random_;
    // Kept for where(), so every failure message names the seed to replay.
    std::uint32_t seed_ = 0;
    int step_ = 0;
    // Set by act() and printed by where() and the trace. Steps that return early leave the
    // previous action's text in place.
    QString lastAction_;

    // Both ends are included. Every draw advances random_, so adding or reordering draws changes
    // what a given seed replays.
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    QWidget* widget(ControlId id) { return control<QWidget>(*window_, id); }
    QAbstractButton* button(ControlId id) { return control<QAbstractButton>(*window_, id); }

    // The form's id of a control, if it is one of the form's.
    std::optional<ControlId> idOf(const QWidget* widget) const {
        // A widget's position in form().all is taken as its ControlId value.
        const auto& all = window_->form().all;
        const auto found = std::find(all.begin(), all.end(), widget);
        // Widgets outside the form, such as a box's inner parts, give no id.
        if (found == all.end()) return std::nullopt;
        return static_cast<ControlId>(found - all.begin());
    }
    // The separator a radio button stands for, 1 to 3; 0 for other controls.
    static int separatorNumber(std::optional<ControlId> id) {
        // An empty optional compares unequal to every id, so a widget that is not a form control
        // gives 0.
        if (id == ControlId::ArrowSeparator) return 1;
        if (id == ControlId::CurrencySeparator) return 2;
        if (id == ControlId::CustomChoice) return 3;
        return 0;
    }
    static QString nameOf(std::optional<ControlId> id) {
        return id ? formName(*id) : QStringLiteral("(not a form control)");
    }

    QString where() const {
        // Names the seed, the step and the last action, enough to replay a failure with
        // MONKEY_SEED.
        return QStringLiteral("seed %1, step %2 (%3)").arg(seed_).arg(step_).arg(lastAction_);
    }

    // Texts a user pastes: GBK text with CR LF line breaks, full-width forms,
    // the stars, characters outside the code page, now and then a large one.
    QString randomText() {
        static const QStringList kPieces = {
            QStringLiteral("白日"),   QStringLiteral("依山尽"), QStringLiteral("简体国"),
            QStringLiteral(" "),      QStringLiteral("\t"),     QStringLiteral("\r\n"),
            QStringLiteral("ａ，５"), QStringLiteral("★☆"),     QStringLiteral("abc"),
            QStringLiteral("~"),      QStringLiteral("😀"),      QStringLiteral("‘’“”"),
            QStringLiteral("　"),     QStringLiteral("餘余馀"), QStringLiteral("é"),
            QStringLiteral("7"),
        };
        QString text;
        // Zero pieces is possible, giving empty clipboard text.
        const int pieces = uniform(0, 12);
        for (int i = 0; i < pieces; ++i)
            text += kPieces.at(uniform(0, static_cast<int>(kPieces.size()) - 1));
        // About one draw in 151 blows the text up to roughly 32 Ki characters. A 10-character text
        // is repeated 3276 times. The inner max avoids dividing by zero on empty text, and the
        // outer one keeps at least one copy.
        if (uniform(0, 150) == 0)
            text = text.repeated(
                std::max<qsizetype>(1, (32 << 10) / std::max<qsizetype>(1, text.size())));
        return text;
    }

    QString randomPerColumn() {
        // Full-width digits, a negative number, the largest int, an empty string, letters and
        // trailing junk test how the count is parsed.
        static const QStringList kValues = {
            QStringLiteral("5"),    QStringLiteral("1"),     QStringLiteral("3"),
            QStringLiteral("０"),   QStringLiteral("-5"),    QStringLiteral("2147483647"),
            QStringLiteral(""),     QStringLiteral("abc"),   QStringLiteral("５"),
            QStringLiteral(" 12x"), QStringLiteral("65537"), QStringLiteral("40"),
        };
        return kValues.at(uniform(0, static_cast<int>(kValues.size()) - 1));
    }

    // The commands, as the model expects them to act.
    void expectColumns() {
        // The same library call the Convert command makes, fed from the model. An empty optional
        // means the command refused, and model_.result then stays as it was.
        const auto result =
            guwen::convertToColumns({model_.source, guwen::parseInteger(toGbk(model_.perColumn)),
                                     model_.traditional, model_.removeSpaces, model_.fullWidth});
        // The result passes through the box's round trip before it is compared, as the box would
        // hold it.
        if (result) model_.result = asBoxHoldsIt(*result);
    }
    void expectSlanted() {
        if (const auto result = guwen::makeSlantedText(model_.source))
            model_.result = asBoxHoldsIt(*result);
    }
    // The separator of the radio button the model has checked; every path
    // returns a whole value, so nothing is read before it is written.
    [[nodiscard]] GbkText expectedSeparator() const {
        // Only the three radio values are ever stored. The default's empty value would make
        // expectDecoration skip.
        switch (model_.separator) {
            case 1:
                return GbkText(guwen::kArrowSeparator);
            case 2:
                return GbkText(guwen::kCurrencySeparator);
            case 3:
                return toGbk(model_.custom);
            default:
                return {};
        }
    }
    void expectDecoration() {
        const GbkText separator = expectedSeparator();
        // An empty custom separator means decoration leaves the result untouched.
        if (separator.empty()) return;
        // Decoration works on the result box's current contents, which model_.result mirrors.
        if (const auto result = guwen::decorateLines(model_.result, separator)) {
            model_.result = asBoxHoldsIt(*result);
        }
    }
    // Copy changes only the clipboard, which the model does not hold, so it has no branch here.
    // The clipboard is read live at the next paste.
    void expectActivation(ControlId name) {
        if (name == ControlId::Convert) expectColumns();
        if (name == ControlId::Slant) expectSlanted();
        if (name == ControlId::Narrow) model_.width = 438;
        if (name == ControlId::Widen) model_.width = 540;
        if (name == ControlId::Paste) {
            // Characters outside the code page come back as the box's round trip makes them.
            model_.source = asBoxHoldsIt(toGbk(QGuiApplication::clipboard()->text()));
        }
        if (name == ControlId::RemoveSpaces) model_.removeSpaces = !model_.removeSpaces;
        if (name == ControlId::FullWidth) model_.fullWidth = !model_.fullWidth;
        if (name == ControlId::Traditional) model_.traditional = !model_.traditional;
        // Clicking the radio button that is already checked leaves the same separator.
        if (separatorNumber(name) != 0) model_.separator = separatorNumber(name);
    }
    void expectFocusArrived() {
        const QWidget* focused = QApplication::focusWidget();
        // The model's rule: focus landing in the custom separator box chooses the third separator.
        if (focused != nullptr && focused == window_->form().customSeparator) model_.separator = 3;
    }

    // Decorate is not in the list because it acts on a press; act() handles it on its own.
    static const QList<ControlId>& activatable() {
        static const QList<ControlId> kNames = {
            ControlId::Convert,
            ControlId::Slant,
            ControlId::Narrow,
            ControlId::Paste,
            ControlId::Copy,
            ControlId::Widen,
            ControlId::RemoveSpaces,
            ControlId::FullWidth,
            ControlId::Traditional,
            ControlId::ArrowSeparator,
            ControlId::CurrencySeparator,
            ControlId::CustomChoice,
        };
        return kNames;
    }

    void act() {
        // When the result is over 256 KiB, the decoration step returns before doing anything,
        // which keeps long runs short.
        const bool resultIsLarge = model_.result.size() > (std::size_t{256} << 10);
        // There are twelve cases, and the default is case 11. Cases 7 and 8 share the key code, so
        // keys are drawn twice as often as the other actions.
        switch (uniform(0, 11)) {
            case 0: {  // click a button, a check box or a radio button
                const ControlId name =
                    activatable().at(uniform(0, static_cast<int>(activatable().size()) - 1));
                lastAction_ = QStringLiteral("click ") + formName(name);
                expectActivation(
                    name);  // paste reads the clipboard before the click changes nothing
                QTest::mouseClick(button(name), Qt::LeftButton);
                break;
            }
            case 1:
                if (resultIsLarge) return;
                lastAction_ = QStringLiteral("press 美化");
                expectDecoration();
                // Decoration fires on the press, so no release is sent.
                QTest::mousePress(widget(ControlId::Decorate), Qt::LeftButton, {}, QPoint(5, 5));
                break;
            case 2: {
                const QString text = randomText();
                lastAction_ = QStringLiteral("copy elsewhere, %1 characters").arg(text.size());
                QGuiApplication::clipboard()->setText(text);
                break;
            }
            case 3: {
                lastAction_ = QStringLiteral("paste");
                expectActivation(ControlId::Paste);
                QTest::mouseClick(button(ControlId::Paste), Qt::LeftButton);
                break;
            }
            case 4: {
                model_.perColumn = randomPerColumn();
                lastAction_ = QStringLiteral("characters per column ") + model_.perColumn;
                // setText with no key events, so only the text changes.
                window_->form().charsPerColumn->setText(model_.perColumn);
                break;
            }
            case 5:
                lastAction_ = QStringLiteral("click into 编辑框4");
                QTest::mouseClick(widget(ControlId::CustomSeparator), Qt::LeftButton);
                // Clicking into the box chooses the custom separator, as focus arriving there
                // does.
                model_.separator = 3;
                break;
            case 6: {
                // Five choices. The empty one makes decoration a no-op, and the 40 stars make a
                // long separator.
                model_.custom = QStringList{QStringLiteral("*"), QStringLiteral("〓"), QString(),
                                            QStringLiteral("ab"), QString(40, QChar(u'★'))}
                                    .at(uniform(0, 4));
                lastAction_ = QStringLiteral("custom separator ") + model_.custom;
                window_->form().customSeparator->setText(model_.custom);
                break;
            }
            case 7:
            case 8: {  // Tab, arrows, Space, Enter, Esc on whatever has the focus
                QWidget* focused = QApplication::focusWidget();
                if (focused == nullptr) return;
                const std::optional<ControlId> name = idOf(focused);
                // Tab is listed twice, so it is drawn 2 times in 7.
                const int key =
                    std::array{
                        Qt::Key_Tab,   Qt::Key_Tab,    Qt::Key_Down,  Qt::Key_Up,
                        Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}[static_cast<std::size_t>(
                        uniform(0, 6))];
                lastAction_ = QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(nameOf(name));
                const bool onRadio = separatorNumber(name) != 0;
                // Space activates buttons, check boxes and radio buttons. In an edit box it types
                // a space instead, handled below.
                if (key == Qt::Key_Space && name && activatable().contains(*name))
                    expectActivation(*name);
                if ((key == Qt::Key_Down || key == Qt::Key_Up) && onRadio) {
                    const int here = separatorNumber(name);
                    // Down steps forward and Up steps back, with wrap. Down from 1 gives (0+1)%3+1
                    // = 2, Down from 3 gives 1, and Up from 1 gives (0+2)%3+1 = 3.
                    model_.separator = (here - 1 + (key == Qt::Key_Down ? 1 : 2)) % 3 + 1;
                }
                if (key == Qt::Key_Space && qobject_cast<QLineEdit*>(focused) != nullptr) {
                    // The caret goes to the end first, so the space lands where the model appends
                    // it.
                    QTest::keyClick(focused, Qt::Key_End);
                    if (name == ControlId::CharsPerColumn) model_.perColumn += u' ';
                    if (name == ControlId::CustomSeparator) model_.custom += u' ';
                }
                if (key == Qt::Key_Space && qobject_cast<QPlainTextEdit*>(focused) != nullptr) {
                    // Any focused multi-line box other than the source box is counted as the
                    // result box.
                    QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
                    (name == ControlId::Source ? model_.source : model_.result) += ' ';
                }
                // Return in a multi-line box breaks the line as CR LF at the end, as the model
                // appends it.
                if (key == Qt::Key_Return && name == ControlId::Source) {
                    QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
                    model_.source += "\r\n";
                }
                if (key == Qt::Key_Return && name == ControlId::Result) {
                    QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
                    model_.result += "\r\n";
                }
                // The key itself goes in after any caret move above.
                QTest::keyClick(focused, static_cast<Qt::Key>(key));
                // Tab may land in the custom separator box, which changes the chosen separator.
                if (key == Qt::Key_Tab) expectFocusArrived();
                break;
            }
            case 9: {  // type at the end of the focused edit box
                QWidget* focused = QApplication::focusWidget();
                if (focused == nullptr) return;
                const std::optional<ControlId> name = idOf(focused);
                // The typed texts include a space and a full-width comma.
                const QString typed = QStringList{QStringLiteral("ab"), QStringLiteral("春 风"),
                                                  QStringLiteral("7"), QStringLiteral("，")}
                                          .at(uniform(0, 3));
                lastAction_ = QStringLiteral("type '%1' into %2").arg(typed, nameOf(name));
                // In any other focused widget nothing is typed and the step does nothing.
                if (name == ControlId::Source)
                    model_.source += toGbk(typed);
                else if (name == ControlId::Result)
                    model_.result += toGbk(typed);
                else if (name == ControlId::CharsPerColumn)
                    model_.perColumn += typed;
                else if (name == ControlId::CustomSeparator)
                    model_.custom += typed;
                else
                    return;
                // The caret goes to the very end first: Ctrl+End in a text
                // box, End in a line box.
                const bool lineBox = qobject_cast<QLineEdit*>(focused) != nullptr;
                QTest::keyClick(focused, Qt::Key_End,
                                lineBox ? Qt::NoModifier : Qt::ControlModifier);
                // Chinese comes from an input method as committed text.
                QInputMethodEvent commit;
                // The commit string is inserted at the caret the way an input method commits text,
                // which plain key events cannot do for Chinese.
                commit.setCommitString(typed);
                QApplication::sendEvent(focused, &commit);
                break;
            }
            case 10:
                lastAction_ = QStringLiteral("narrow");
                // The model is set before the click. check() then compares with outerWidth().
                model_.width = 438;
                QTest::mouseClick(button(ControlId::Narrow), Qt::LeftButton);
                break;
            default:
                lastAction_ = QStringLiteral("widen");
                model_.width = 540;
                QTest::mouseClick(button(ControlId::Widen), Qt::LeftButton);
                break;
        }
    }

    void check() {
        // On a mismatch it logs the control, the step and the first 200 bytes of each side in hex,
        // then returns false so QVERIFY2 fails.
        const auto sameText = [this](ControlId name, const GbkText& expected) {
            const GbkText actual = readBoxText(widget(name));
            if (actual == expected) return true;
            qWarning("%s at %s\n  actual   %s\n  expected %s", qPrintable(formName(name)),
                     qPrintable(where()), qPrintable(guwen::testing::hex(actual.substr(0, 200))),
                     qPrintable(guwen::testing::hex(expected.substr(0, 200))));
            return false;
        };
        QVERIFY2(sameText(ControlId::Source, model_.source),
                 "the source box lost what the user put there");
        QVERIFY2(sameText(ControlId::Result, model_.result),
                 "the result box is not what the last command wrote");
        // Besides matching the model, exactly one radio button must be checked.
        int checked = 0;
        for (const ControlId radio :
             {ControlId::ArrowSeparator, ControlId::CurrencySeparator, ControlId::CustomChoice}) {
            const bool on = button(radio)->isChecked();
            checked += on ? 1 : 0;
            QVERIFY2(on == (model_.separator == separatorNumber(radio)),
                     qPrintable(QStringLiteral("wrong separator at ") + where()));
        }
        QVERIFY2(checked == 1,
                 qPrintable(QStringLiteral("not one radio button checked at ") + where()));
        QVERIFY2(button(ControlId::RemoveSpaces)->isChecked() == model_.removeSpaces,
                 qPrintable(where()));
        QVERIFY2(button(ControlId::FullWidth)->isChecked() == model_.fullWidth,
                 qPrintable(where()));
        QVERIFY2(button(ControlId::Traditional)->isChecked() == model_.traditional,
                 qPrintable(where()));
        QVERIFY2(window_->outerWidth() == model_.width,
                 qPrintable(QStringLiteral("width %1 at ").arg(window_->outerWidth()) + where()));
    }

  private slots:
    void randomUse() {
        // With no MONKEY_SEED a fixed seed is used, so every plain run repeats. A value toUInt
        // cannot read gives seed 0.
        seed_ = qEnvironmentVariableIsSet("MONKEY_SEED")
                    ? qEnvironmentVariable("MONKEY_SEED").toUInt()
                    : 20261211U;
        // qEnvironmentVariableIntValue gives 0 for text it cannot read, which runs no steps.
        const int steps = qEnvironmentVariableIsSet("MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("MONKEY_STEPS")
                              : 2000;
        random_.seed(seed_);
        // MONKEY_TRACE logs every step's action, not just the failing one.
        const bool trace = qEnvironmentVariableIsSet("MONKEY_TRACE");

        window_ = std::make_unique<MainWindow>();
        // This connects the commands to the window; KeyboardTest never calls it, so there the
        // buttons only emit their signals.
        bindWindowCommands(*window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The clipboard starts empty, so a paste before any copy leaves the source box empty, as
        // the model's empty source expects.
        QGuiApplication::clipboard()->clear();

        for (step_ = 1; step_ <= steps; ++step_) {
            act();
            if (trace) qInfo("step %d: %s", step_, qPrintable(lastAction_));
            check();
            // A failing QVERIFY2 returns only from check(), so the loop must stop here at the
            // first failed step.
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
