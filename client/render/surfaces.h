// The renderer's surfaces: the back buffer, the six map layer caches, the
// graphics sheets loaded once, and the tile and sprite pictures loaded on first
// use and released when idle.
#pragma once

#include "core/slots.h"
#include "platform/surface.h"

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace ov {

inline constexpr int32_t VIEW_WIDTH = 512;  // the game view: 16 x 12 tiles of 32 pixels
inline constexpr int32_t VIEW_HEIGHT = 384;
inline constexpr QRgb KEY_BLACK = 0x000000;

// Counts above this in an info.ini are refused: no map or record can name more.
inline constexpr int32_t MAX_SHEET_FILES = 1000000;

// ==== Made by CreateSurfaces, dropped by DestroyDirectX =========================
extern Surface BackBuffer;                        // the frame being composed
extern Slots<Surface, 1, 6, "MapCache"> MapCache; // the map layer caches
extern Surface ItemSheet;     // Items.bmp, black key
extern Surface EmoticonSheet; // Emoticons.bmp, keyed by its pixel (0, 0)
extern Surface BubbleSheet;   // Effects.bmp: night tile and speech-bubble pieces, black key
extern Surface WeatherSheet;  // Weather.bmp, black key
extern Surface SpellSheet;    // Spells.bmp, pixel key
extern Surface ArrowSheet;    // Arrows.bmp, pixel key
extern Surface HeadSheet;     // heads.bmp, bodys.bmp, legs.bmp: only with PlayerFormat 2
extern Surface BodySheet;
extern Surface LegSheet;

// Lazy pictures 0..NumTiles and 0..NumSprites; a stamp of 0 means "not loaded",
// any other value is the tick of the last use.
extern std::vector<Surface> TileSheet;
extern std::vector<int64_t> TileSheetTime;
extern std::vector<Surface> SpriteSheet;
extern std::vector<int64_t> SpriteSheetTime;
extern int32_t NumTiles;     // highest tile picture number
extern int32_t NumSprites;   // highest sprite frame number
extern int32_t TilesPerRow;  // tile picker row length, at least 7
extern int32_t ItemsPerRow;  // item pictures a row of Items.bmp, at least 1

// The 32 x 32 cell at (column, row) of a sheet; nothing when it lies outside
// the sheet. Picture numbers come from the server: the cell is worked out in
// 64 bits, so no number can overflow on the way.
std::optional<QRect> SheetCell(const Surface &sheet, int64_t column, int64_t row);

// The cell of item picture `pic` in ItemSheet, row by row; nothing outside it.
std::optional<QRect> ItemCell(int64_t pic);

// The back buffer's device context while the frame's text is drawn; nullptr
// outside GetBackBufferDC / ReleaseBackBufferDC.
extern QPainter *TextDC;

// The surface set-up without entering the frame loop: creates the back buffer
// and caches, reads the GFX information files and loads the sheets. On a
// failure it reports under "InitSurfaces" and answers false; what was made so
// far stays. The caller enters GameLoop after it.
bool CreateSurfaces();

// Releases every surface and empties the lazy tables.
void DestroyDirectX();

// Surfaces are never lost on this platform.
bool NeedToRestoreSurfaces();

// Makes TileSheet(n) / SpriteSheet(n) usable and stamps it with the tick. A
// number outside 0..NumTiles (0..NumSprites) does nothing; a file that cannot
// be loaded leaves the slot empty (reported once per file) and unstamped.
void ReadyTileSurface(int64_t n);
void ReadySpriteSurface(int64_t n);

// Drops every tile and sprite picture 1.. whose stamp is older than 10 s at
// `now` (slot 0 stays). The frame loop calls it every 5 s.
void ReleaseIdleSurfaces(int64_t now);

// Keys the surface by the colour of its own pixel (x, y).
void SetMaskColorFromPixel(Surface &surface, int32_t x, int32_t y);

// Raster operations DisplayFX knows.
enum class RasterOp { SrcCopy, SrcAnd };

// Copies the surface's rectangle (0, 0, width, height) onto the back buffer at
// (x, y) with the raster operation.
void DisplayFX(const Surface &surface, int32_t x, int32_t y, int32_t width, int32_t height, RasterOp rop);

// Takes the back buffer's painter into TextDC (no change when already taken);
// the release gives it back so that blits see finished text.
void GetBackBufferDC();
void ReleaseBackBufferDC();

// Module name under which the renderer reports.
inline constexpr const char *kDirectXModule = "modDirectX";

} // namespace ov
