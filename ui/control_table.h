#pragma once
// The form: every control of the window with its form name, kind, parent,
// place, text, initial check state and what a screen reader says. The
// window is built from this table, and tests and tools read it; nothing else
// spells a form name.

#include <QRect>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// In creation order, which is also the focus order of the controls that take
// the focus.
enum class ControlId : std::uint8_t {
    Source,
    SourceLabel,
    CharsPerColumn,
    CharsPerColumnLabel,
    Convert,
    Result,
    ResultLabel,
    Paste,
    Copy,
    RemoveSpaces,
    FullWidth,
    Widen,
    DecorationGroup,
    ArrowSeparator,
    CurrencySeparator,
    CustomChoice,
    CustomSeparator,
    Decorate,
    Narrow,
    Slant,
    Traditional,
    Painting,
    Badge,
    EmptyGroup,
    Banner,
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Banner) + 1;

enum class ControlKind {
    MultiLineBox,       // QPlainTextEdit
    SingleLineBox,      // QLineEdit
    FocusReportingBox,  // FocusLineEdit
    PushButton,         // QPushButton
    CheckBox,           // QCheckBox
    RadioButton,        // ExclusiveRadioButton
    TextLabel,          // QLabel
    GroupBox,           // QGroupBox
    LinkLabel,          // LinkLabel
    PictureBox,         // PressableLabel
    LinkPictureBox,     // PressableLabel whose press opens an address
};

struct ControlEntry {
    ControlId id;
    std::string_view formName;  // UTF-8, also the widget's objectName
    ControlKind kind;
    bool inDecorationGroup;  // else a child of the window itself
    QRect place;             // in its parent's coordinates
    std::string_view text;   // UTF-8: caption, label text or initial content
    bool checked;            // check boxes and radio buttons only
    // What a screen reader says: the words the control shows (a label's
    // without its colon) or, for a control without words, what it does.
    std::string_view accessibleName;         // UTF-8
    std::string_view accessibleDescription;  // UTF-8, may be empty
    // A text label's box, which the label names for screen readers.
    std::optional<ControlId> labels;
};

// Whether a control of this kind is a stop of the Tab key.
[[nodiscard]] bool takesFocus(ControlKind kind);

[[nodiscard]] std::span<const ControlEntry, kControlCount> controlTable();
[[nodiscard]] const ControlEntry& controlEntry(ControlId id);

class QString;
// The form name as Qt text, as the control's objectName holds it.
[[nodiscard]] QString formName(ControlId id);
