// A window's outer size in twips, as its skin and the inventory button set it.
// The frame is the one the skins are drawn for: 3 pixels on each side and a
// 19-pixel caption. Pixels can not hold every width in twips (15 to a pixel),
// so the outer width last set is kept as it was given and answered while the
// window keeps the pixel width it produced: a width set to 15400 twips reads
// back 15400, not the 15405 of its whole pixels. Once the user or the window
// system changes the width, it is read from the pixels again.
#pragma once

class QWidget;

namespace ov {

inline constexpr int kWindowFrameSide = 3;     // pixels
inline constexpr int kWindowFrameCaption = 19; // pixels

void SetOuterWidth(QWidget *window, double twips);
void SetOuterHeight(QWidget *window, double twips);
double OuterWidth(const QWidget *window);

} // namespace ov
