#pragma once
// The font of the text boxes, in which every one-byte character is half a
// cell wide and every two-byte character a whole cell, so that the columns
// the layouts build in bytes stand straight on screen. It is built with the
// program (tools/gen_cell_font.py) and carried in its resources.

#include <QFont>

#include <initializer_list>
#include <optional>

class QWidget;

// The cell font at the boxes' size, or nothing when it cannot be loaded;
// loaded once, on first use.
std::optional<QFont> cellFont();

// Gives the text boxes that show layouts (编辑框1, 编辑框2 and 编辑框4) the
// cell font; every other control keeps the default font. Without the cell
// font the boxes keep the default font too, and nothing is said.
void useCellFont(std::initializer_list<QWidget*> boxes);
