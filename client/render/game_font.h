// The game font and the outlined text that every text over the world is drawn with.
#pragma once

#include <QFont>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <string_view>

class QPainter;

namespace ov {

// The font of names, bubbles and the other texts over the view.
extern QFont GameFont;

// Makes GameFont from a face name and a character cell height in pixels. The
// frame loop calls it once with "Fixedsys", 14.
void SetFont(std::string_view face, int32_t height);

// Writes the Windows-1252 text with its top-left corner at (x, y): four times
// one pixel off in black (RGB 55, 55, 55 when the colour itself is black), then
// once in the colour. A null painter draws nothing, and so does a text without
// glyphs to show (blanks, tabs); a text wider than the painter's surface is cut
// beyond a surface's width to either side.
void DrawOutlinedText(QPainter *dc, int32_t x, int32_t y, std::string_view text, QRgb color);

// The pixels DrawOutlinedText may touch for the text at (x, y).
QRect OutlinedTextRect(int32_t x, int32_t y, std::string_view text);

// Changes each time SetFont makes a new font, so that pictures holding text
// drawn in the old one can be dropped.
uint32_t GameFontSerial();

} // namespace ov
