// The main window's toolbar pictures: one pictograph a button, drawn on a tile
// in a skin's colours.
#pragma once

#include "skin_art.h"

namespace mkmedia {

enum class ToolIcon { Bag, Shield, Spark, Chart, Banner, People, Exchange, Rise, Letter, Globe, Resync, Gear, Power };

// Draws the tile and its pictograph into the rectangle.
void DrawToolIcon(QPainter &p, const QRect &r, ToolIcon icon, const Theme &t);

} // namespace mkmedia
