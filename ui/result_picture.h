#pragma once
// Draws a text as a picture, black on white in the cell font, every glyph
// where layOutPicture puts it. The window and the picture program share it;
// Qt Gui only, no widgets and no display.

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string_view>

#include "layout/picture_layout.h"

// The picture of text (code page 936 bytes) as plan lays it out, plan being
// Ready. Nothing when the cell font cannot be loaded or the memory for the
// picture cannot be had.
std::optional<QImage> drawPicture(const guwen::PictureLayout& plan, std::string_view text);

// The picture as a PNG file's bytes; empty if it cannot be encoded.
QByteArray pngBytes(const QImage& picture);
