#pragma once
// The text boxes that show layouts in the cell font.

#include <initializer_list>

class QWidget;

// Gives the text boxes that show layouts (编辑框1, 编辑框2 and 编辑框4) the
// cell font; every other control keeps the default font. Without the cell
// font the boxes keep the default font too, and nothing is said.
void useCellFont(std::initializer_list<QWidget*> boxes);
