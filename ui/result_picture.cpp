#include "ui/result_picture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include "codepage/gbk_codec.h"
#include "ui/cell_font.h"

namespace {

// The glyph of one character's bytes. Bytes that are no character of the
// code page (possible only in text read as raw bytes) show as U+FFFD, one
// glyph in the one cell, as they would show in a text box.
QString glyphText(std::string_view bytes) {
    QString text = fromGbk(bytes);
    if (text.size() != 1) text = QString(QChar::ReplacementCharacter);
    return text;
}

}  // namespace

std::optional<QImage> drawPicture(const guwen::PictureLayout& plan, std::string_view text) {
    if (plan.status != guwen::PictureStatus::Ready) return std::nullopt;
    std::optional<QFont> font = cellFont(plan.em);
    if (!font) return std::nullopt;
    // Unhinted, as browsers draw: hinting would move strokes by a pixel
    // here and there, and the faces should agree on where the ink is.
    font->setHintingPreference(QFont::PreferNoHinting);

    // Black on white needs no colour: one byte a pixel, a quarter of the
    // memory of a colour picture, and a smaller PNG.
    QImage picture(static_cast<int>(plan.width), static_cast<int>(plan.height),
                   QImage::Format_Grayscale8);
    if (picture.isNull()) return std::nullopt;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(*font);
    painter.setPen(Qt::black);
    for (const guwen::PictureGlyph& glyph : plan.glyphs) {
        painter.drawText(QPointF(glyph.x, glyph.baseline),
                         glyphText(text.substr(glyph.offset, glyph.length)));
    }
    painter.end();
    return picture;
}

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) return {};
    return bytes;
}
