#pragma once
// Reads a picture of a text back the way a person would check it: where the
// ink of each cell lies. Shared by the window's and the command line's
// picture tests.

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "layout/picture_layout.h"

namespace guwen::testing {

// A glyph's cell: its width (a whole or a half cell) by one row.
inline QRect cellOf(const PictureLayout& plan, const PictureGlyph& glyph) {
    const int width = glyph.length == 2 ? plan.em : plan.em / 2;
    return {glyph.x, glyph.baseline - plan.baseline, width, plan.rowPitch};
}

// The bounding box of the pixels darker than mid grey within area; a null
// rectangle when there are none. Faint anti-aliased edges stay out, so that
// pictures drawn by different renderers can be compared.
inline QRect inkBox(const QImage& picture, const QRect& area) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const QRect inside = area.intersected(grey.rect());
    int left = inside.right() + 1;
    int right = inside.left() - 1;
    int top = inside.bottom() + 1;
    int bottom = inside.top() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (line[x] >= 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink box of every glyph of the plan, in the plan's order.
inline std::vector<QRect> glyphInk(const QImage& picture, const PictureLayout& plan) {
    std::vector<QRect> boxes;
    boxes.reserve(plan.glyphs.size());
    for (const PictureGlyph& glyph : plan.glyphs)
        boxes.push_back(inkBox(picture, cellOf(plan, glyph)));
    return boxes;
}

// Whether two ink boxes are the same within a pixel on every edge.
inline bool sameWithinAPixel(const QRect& a, const QRect& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1 &&
           std::abs(a.top() - b.top()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

inline QString describe(const QRect& box) {
    if (box.isNull()) return QStringLiteral("no ink");
    return QStringLiteral("%1,%2–%3,%4")
        .arg(box.left())
        .arg(box.top())
        .arg(box.right())
        .arg(box.bottom());
}

}  // namespace guwen::testing
