#pragma once
// The commands bound to the window's controls. Each runs on the user-interface
// thread from its event to its end, reads what it needs from the controls,
// calls at most one layout or platform operation and writes the result back.
// None keeps anything between events and none shows a message: the controls
// are the only state.

#include <optional>

#include "text/gbk_text.h"

class ColumnExtras;
class MainWindow;
struct WindowForm;

// "古文转换": the column layout of the source box into the result box, with
// the characters per column, the three check boxes and the two options of
// the context menus. No result leaves the result box as it was.
void runColumnConversion(const WindowForm& form, const ColumnExtras& extras);

// "转为简体", "转为繁体" and "竖排转横排" of the source box's context menu:
// the source box's text mapped, or read back from columns into one line a
// column, replacing the text in one step that one undo takes back. No result
// leaves the box as it was.
void simplifySource(const WindowForm& form);
void traditionalizeSource(const WindowForm& form);
void readSourceColumns(const WindowForm& form);

// "生成斜字": the slanted layout of the source box into the result box.
void runSlantedText(const WindowForm& form);

// "美化": decorates the result box in place with the chosen separator.
void runDecoration(const WindowForm& form);

// The separator of the first checked radio button: "↑", "¤" or the custom
// separator box as it stands; none when no radio button is checked.
std::optional<guwen::GbkText> chooseSeparator(const WindowForm& form);

// The custom choice clicked: enables the custom separator box when the choice
// is checked. Nothing disables it.
void enableCustomSeparator(const WindowForm& form);

// The custom separator box took the focus: its text becomes the separator in
// use.
void selectCustomSeparator(const WindowForm& form);

// "<-" and "->": outer width 438 and 540; left, top and height stay.
void narrowWindow(MainWindow& window);
void widenWindow(MainWindow& window);

// "粘贴到上" and "复制以上".
void pasteSource(const WindowForm& form);
void copyResult(const WindowForm& form);

// Connects every control event that does something to its command.
void bindWindowCommands(MainWindow& window);
