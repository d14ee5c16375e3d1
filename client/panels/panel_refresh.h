// The inventory and equipment panels of the game window, redrawn by the frame
// loop from the own record (at most every 500 ms, while they are shown).
#pragma once

#include <QColor>

#include <string_view>

class QWidget;

namespace ov {

class PictureForm;

// The colour of the skin's label text from its "r,g,b" text: each part read as
// a number (0 when it is none or missing), kept within 0 to 255.
QColor SkinTextColor(std::string_view fontColor);

// Every inventory box from its slot: a box that holds a picture is emptied, a
// box over an item shows the item's icon, any other box is emptied.
void RefreshInventoryPanel();

// The six equipment boxes from the worn items, the tips of the boxes and the
// four durability labels in `textColor` (yellow when worn down, red when
// nearly broken).
void RefreshEquipmentPanel(const QColor &textColor);

// Draws the icon of item `itemNum` into the box; items outside the item table
// show nothing.
void DrawItemIcon(PictureForm *box, int32_t itemNum);

} // namespace ov
