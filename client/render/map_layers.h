// The six map layer caches, single tiles for open doors, and the night overlay.
#pragma once

#include <cstdint>

namespace ov {

// Rebuilds the six caches from Map, in the order of the six builders below.
// With the editor's fringe box ticked (fringeHidden) the four upper caches keep
// their old pictures.
void BltCacheMap(bool fringeHidden);

// The builders, each filling its cache with black and then drawing every tile.
void BltGroundMaskTiles();                     // cache 1: Ground, Mask, Mask2
void BltGroundMaskAnimTiles();                 // cache 2: the same in animation phase 1
void BltFringeTiles(bool fringeHidden);        // cache 3: Fringe, Fringe2
void BltFringeAnimTiles(bool fringeHidden);    // cache 4: phase 1
void BltRoofHideTiles(bool fringeHidden);      // cache 5: cache 3 without roofs on roof tiles
void BltRoofHideAnimTiles(bool fringeHidden);  // cache 6: cache 4 without roofs on roof tiles

// Draws tile (x, y)'s lower layers straight into the back buffer, in its open
// door state: in phase 0 the closed door (Mask) is left out while TempTile is set.
void BltTile(int32_t x, int32_t y, int32_t mapAnim);

// The frame's map steps: the lower cache of the phase, opaque; BltTile for
// every tile whose door is open (TempTile 1); the upper cache of the phase
// (the roofless pair while the own player stands under a roof), keyed.
void BltLowerMap(int32_t mapAnim);
void BltOpenDoors(int32_t mapAnim);
void BltUpperMap(int32_t mapAnim, bool underRoof);

// Whether tile (x, y) has the roof attribute (21) in either attribute layer; a
// tile off the map has none.
bool IsRoofTile(int64_t x, int64_t y);

// Darkens every tile of the view with the night cell of the effects sheet when
// it is night (timeOfDay 1) and the player has not turned night off.
void BltNight(int32_t timeOfDay, bool disableNight);

} // namespace ov
