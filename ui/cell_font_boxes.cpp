/*
 * Applies the cell font to each given box, or leaves them all unchanged.
 */
#include "ui/cell_font_boxes.h"

#include <QWidget>

#include <optional>

#include "ui/cell_font.h"

void useCellFont(std::initializer_list<QWidget*> boxes) {
    const std::optional<QFont> font = cellFont();
    if (!font) return;
    for (QWidget* box : boxes) box->setFont(*font);
}
