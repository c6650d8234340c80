/*
 * Builds each kind of form control with the settings its kind shares, and makeControl picks the
 * builder from a table row's kind after converting the row's UTF-8 text to QString. Palette
 * helpers make text black. Edit boxes also get a white background and an inactive selection drawn
 * like plain text. Both single-line builders go through setUpSingleLineBox, so the two boxes
 * differ only in their class. Every control is created with the given parent, which owns it.
 */
#include "ui/control_kinds.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

#include "ui/exclusive_radio_button.h"
#include "ui/focus_line_edit.h"
#include "ui/link_label.h"
#include "ui/pressable_label.h"

namespace {

// Only WindowText changes, so the control keeps the rest of the palette it inherited.
void useBlackText(QWidget* control) {
    QPalette colors = control->palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(colors);
}

// Qt paints a selection in an unfocused box with the inactive highlight;
// making that invisible hides the selection until the box has the focus
// again, without dropping it.
void useEditColors(QWidget* box) {
    QPalette colors = box->palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    colors.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colors.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    box->setPalette(colors);
}

void setUpSingleLineBox(QLineEdit* box) {
    // The largest int is the highest limit setMaxLength accepts.
    box->setMaxLength(std::numeric_limits<int>::max());
    useEditColors(box);
}

}  // namespace

QPlainTextEdit* makeMultiLineBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    useEditColors(box);
    return box;
}

QLineEdit* makeSingleLineBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    setUpSingleLineBox(box);
    return box;
}

FocusLineEdit* makeFocusReportingBox(QWidget* parent) {
    auto* box = new FocusLineEdit(parent);
    setUpSingleLineBox(box);
    return box;
}

QPushButton* makePushButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // autoDefault is cleared as well as default, because in a dialog an autoDefault button becomes
    // the default one while it has the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QCheckBox* makeCheckBox(const QString& text, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setChecked(checked);
    useBlackText(box);
    return box;
}

ExclusiveRadioButton* makeRadioButton(const QString& text, bool checked, QWidget* parent) {
    auto* button = new ExclusiveRadioButton(text, parent);
    button->setChecked(checked);
    useBlackText(button);
    return button;
}

QLabel* makeTextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // PlainText keeps a caption that happens to look like rich text from being parsed as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    useBlackText(label);
    return label;
}

QGroupBox* makeGroupBox(QWidget* parent) {
    auto* box = new QGroupBox(parent);
    // A non-flat group box draws its frame; with no title passed, only the frame shows.
    box->setFlat(false);
    return box;
}

PressableLabel* makePictureBox(QWidget* parent, PressableLabel::Meaning meaning) {
    auto* box = new PressableLabel(parent, meaning);
    box->setFrameShape(QFrame::NoFrame);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

QWidget* makeControl(const ControlEntry& entry, QWidget* parent) {
    // A string_view carries no terminating NUL, so its size is passed; an empty view gives an
    // empty QString.
    const QString text =
        QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
    switch (entry.kind) {
        case ControlKind::MultiLineBox: {
            QPlainTextEdit* box = makeMultiLineBox(parent);
            // The row's text becomes the box's initial content, set after the kind's settings.
            box->setPlainText(text);
            return box;
        }
        case ControlKind::SingleLineBox: {
            QLineEdit* box = makeSingleLineBox(parent);
            box->setText(text);
            return box;
        }
        case ControlKind::FocusReportingBox: {
            FocusLineEdit* box = makeFocusReportingBox(parent);
            box->setText(text);
            return box;
        }
        case ControlKind::PushButton:
            return makePushButton(text, parent);
        case ControlKind::CheckBox:
            return makeCheckBox(text, entry.checked, parent);
        case ControlKind::RadioButton:
            return makeRadioButton(text, entry.checked, parent);
        case ControlKind::TextLabel:
            return makeTextLabel(text, parent);
        case ControlKind::GroupBox:
            return makeGroupBox(parent);
        case ControlKind::LinkLabel:
            // LinkLabel sets its own text, format, alignment, cursor and colour in its
            // constructor, so no builder wraps it.
            return new LinkLabel(text, parent);
        case ControlKind::PictureBox:
            // Both picture kinds share one builder and differ only in the Meaning handed to
            // PressableLabel.
            return makePictureBox(parent, PressableLabel::Meaning::Plain);
        case ControlKind::LinkPictureBox:
            return makePictureBox(parent, PressableLabel::Meaning::Link);
    }
    // Reached only when kind holds a value outside the enumerators, such as one cast from an
    // integer; the caller then gets nullptr.
    return nullptr;
}
