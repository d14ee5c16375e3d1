// The inventory as a grid (the panel picInv): 100 boxes, box i for slot i + 1.
// A press selects the slot and fills the item box; the left button quotes the
// open shop's price and may start a drag, the right button drops or sells; a
// double click uses or deposits; letting the left button go over another box
// moves the item there. Also the equipment boxes' double click.
#pragma once

#include "panels/grid_drag.h"

#include <cstdint>

namespace ov {

// The slot (1 to 100) last pressed in the grid; 0 before the first press.
extern int32_t SelectedInvSlot;
// The grid's own drag.
extern GridDrag InventoryDrag;

// Where box `box` lies in the grid, in twips: six columns, seventeen rows; the
// last row holds boxes 96 and 97 on the left and 98 and 99 on the right.
struct TwipsPlace {
    int left, top;
};
TwipsPlace InventoryBoxPlace(int32_t box);
inline constexpr int kInventoryBoxTwips = 480;

void InventoryBoxPress(int32_t box, int button);
// The button let go over box `under` (-1: not over a box of this grid).
void InventoryBoxRelease(int32_t under);
void InventoryBoxDblClick(int32_t box);

// The double click on equipment box 0 to 5 (helmet, armour, weapon, shield,
// the two further boxes): asks the server to act on the item worn there.
void EquipmentBoxDblClick(int32_t box);

} // namespace ov
