#pragma once
// The cell font, in which every one-byte character is half a cell wide and
// every two-byte character a whole cell, so that the columns the layouts
// build in bytes stand straight on screen and in pictures. It is built with
// the program (tools/gen_cell_font.py) and carried in its resources. Qt Gui
// only: the picture program uses it without widgets.

#include <QFont>

#include <optional>

// Twelve pixels, the size of the desktop font the layouts were made for. An
// even size also puts every half cell on a whole pixel at scale 1.
inline constexpr int kCellFontBoxPixelSize = 12;

// The cell font at pixelSize, or nothing when it cannot be loaded; the font
// is loaded once, on first use.
std::optional<QFont> cellFont(int pixelSize = kCellFontBoxPixelSize);
