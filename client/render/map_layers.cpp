// Map layer caches: drawn once from the map's tile layers, copied whole each frame.
#include "render/map_layers.h"

#include "core/range_report.h"
#include "core/tables.h"
#include "render/surfaces.h"

#include <cstdlib>

namespace ov {
namespace {

// Turns the map's tile numbers into six ready pictures in MapCache and puts frames together from
// them. BltCacheMap runs the six builders, which share one loop for the lower layers and one for
// fringe and roofs; both check the numbers, pick the animation phase and draw through DrawTile. A
// frame copies a lower cache opaquely, redraws open-door tiles from Map itself, then lays an upper
// cache over them with its key colour left out. That order matters, since the opaque copy covers
// whatever the view held before. The night overlay works from a strip kept between calls.
const QRect kTileRect(0, 0, PIC_X, PIC_Y);
const QRect kViewRect(0, 0, VIEW_WIDTH, VIEW_HEIGHT);

// Lower layers: a number outside 0..NumTiles stands for tile 0. A negative
// number is bad map data too: it draws tile 0 rather than reach for a sheet
// that does not exist.
int32_t LowerLayer(int32_t v, const char *procedure)
{
    if (v < 0 || v > NumTiles) {
        ReportOutOfRange(kDirectXModule, procedure, v, 0, NumTiles);
        return 0;
    }
    return v;
}

// Upper layers: the sign is dropped (-5 draws tile 5, -32768 nothing).
int32_t UpperLayer(int32_t v, const char *procedure)
{
    // Tested before the sign is dropped: its absolute value, 32768, would otherwise go through the
    // range test and could be reported as bad map data.
    if (v == -32768)
        return 0;
    v = std::abs(v);
    if (v > NumTiles) {
        ReportOutOfRange(kDirectXModule, procedure, v, 0, NumTiles);
        return 0;
    }
    return v;
}

// The animation picture in phase 1 when it has one, else the plain picture.
int32_t InPhase(bool anim, int32_t animV, int32_t plainV)
{
    // Both numbers were checked by the caller, so a bad one is reported in either phase. With
    // animV 12 and plainV 7, phase 1 gives 12 and phase 0 gives 7; with animV 0 both give 7.
    return anim && animV > 0 ? animV : plainV;
}

void DrawTile(Surface &dest, int32_t v, int32_t x, int32_t y, bool keyed)
{
    ReadyTileSurface(v);
    // The layer checks hold v to NumTiles, not to the length of TileSheet, so the index needs its
    // own test here. A number without a sheet draws nothing.
    if (v < 0 || static_cast<size_t>(v) >= TileSheet.size())
        return;
    dest.BltFast(x * PIC_X, y * PIC_Y, TileSheet[static_cast<size_t>(v)], kTileRect, keyed);
}

void BuildLower(int32_t cache, bool anim, const char *procedure)
{
    Surface &dest = MapCache[cache];
    dest.Fill(KEY_BLACK);
    for (int32_t y = 0; y <= MAX_MAPY; ++y) {
        for (int32_t x = 0; x <= MAX_MAPX; ++x) {
            const TileRec &t = Map.Tile(x, y);
            // Ground is drawn opaque and even as tile 0, while in the layers above it 0 means no
            // picture.
            DrawTile(dest, LowerLayer(t.Ground, procedure), x, y, false);
            const int32_t mask = InPhase(anim, LowerLayer(t.Anim, procedure), LowerLayer(t.Mask, procedure));
            if (mask > 0)
                DrawTile(dest, mask, x, y, true);
            const int32_t mask2 = InPhase(anim, LowerLayer(t.M2Anim, procedure), LowerLayer(t.Mask2, procedure));
            if (mask2 > 0)
                DrawTile(dest, mask2, x, y, true);
        }
    }
}

void BuildUpper(int32_t cache, bool anim, bool hideRoofs, bool fringeHidden, const char *procedure)
{
    if (fringeHidden)
        return;
    Surface &dest = MapCache[cache];
    // Black is the key colour here: where no fringe or roof is drawn, the keyed copy in
    // BltUpperMap lets the lower map show through. The fill also removes the picture of the
    // previous build.
    dest.Fill(KEY_BLACK);
    for (int32_t y = 0; y <= MAX_MAPY; ++y) {
        for (int32_t x = 0; x <= MAX_MAPX; ++x) {
            const TileRec &t = Map.Tile(x, y);
            const int32_t fringe = InPhase(anim, UpperLayer(t.FAnim, procedure), UpperLayer(t.Fringe, procedure));
            if (fringe > 0)
                DrawTile(dest, fringe, x, y, true);
            // Only the second fringe layer is skipped. Fringe and FAnim are already drawn by now,
            // so they stay visible on roof tiles.
            if (hideRoofs && (t.Type == TILE_TYPE_ROOF || t.Type2 == TILE_TYPE_ROOF))
                continue;
            const int32_t roof = InPhase(anim, UpperLayer(t.F2Anim, procedure), UpperLayer(t.Fringe2, procedure));
            if (roof > 0)
                DrawTile(dest, roof, x, y, true);
        }
    }
}

} // namespace

void BltGroundMaskTiles()
{
    BuildLower(1, false, "BltGroundMaskTiles");
}

void BltGroundMaskAnimTiles()
{
    BuildLower(2, true, "BltGroundMaskAnimTiles");
}

void BltFringeTiles(bool fringeHidden)
{
    BuildUpper(3, false, false, fringeHidden, "BltFringeTiles");
}

void BltFringeAnimTiles(bool fringeHidden)
{
    BuildUpper(4, true, false, fringeHidden, "BltFringeAnimTiles");
}

void BltRoofHideTiles(bool fringeHidden)
{
    BuildUpper(5, false, true, fringeHidden, "BltRoofHideTiles");
}

void BltRoofHideAnimTiles(bool fringeHidden)
{
    BuildUpper(6, true, true, fringeHidden, "BltRoofHideAnimTiles");
}

// The caches do not follow Map by themselves: a changed tile shows in them only after a rebuild.
void BltCacheMap(bool fringeHidden)
{
    BltGroundMaskTiles();
    BltGroundMaskAnimTiles();
    BltFringeTiles(fringeHidden);
    BltFringeAnimTiles(fringeHidden);
    BltRoofHideTiles(fringeHidden);
    BltRoofHideAnimTiles(fringeHidden);
}

void BltTile(int32_t x, int32_t y, int32_t mapAnim)
{
    const TileRec *t = Map.Tile.Find(x, y);
    if (!t)
        return;
    const char *procedure = "BltTile";
    const int32_t ground = LowerLayer(t->Ground, procedure);
    const int32_t mask = LowerLayer(t->Mask, procedure);
    const int32_t anim = LowerLayer(t->Anim, procedure);
    const int32_t mask2 = LowerLayer(t->Mask2, procedure);
    const int32_t m2anim = LowerLayer(t->M2Anim, procedure);
    // The opaque ground covers what the lower cache put on this tile, including a closed door,
    // before the other layers go back on top.
    DrawTile(BackBuffer, ground, x, y, false);
    // An animation picture wins in a non-zero phase whether or not the door is open; TempTile only
    // holds back the plain Mask.
    if (mapAnim != 0 && anim > 0)
        DrawTile(BackBuffer, anim, x, y, true);
    else if (mask > 0 && TempTile(x, y) == 0)
        DrawTile(BackBuffer, mask, x, y, true);
    if (mapAnim != 0 && m2anim > 0)
        DrawTile(BackBuffer, m2anim, x, y, true);
    else if (mask2 > 0)
        DrawTile(BackBuffer, mask2, x, y, true);
}

void BltLowerMap(int32_t mapAnim)
{
    BackBuffer.BltFast(0, 0, MapCache[mapAnim == 1 ? 2 : 1], kViewRect, false);
}

void BltOpenDoors(int32_t mapAnim)
{
    for (int32_t y = 0; y <= MAX_MAPY; ++y)
        for (int32_t x = 0; x <= MAX_MAPX; ++x)
            if (TempTile(x, y) == 1)
                BltTile(x, y, mapAnim);
}

void BltUpperMap(int32_t mapAnim, bool underRoof)
{
    // Under a roof, phase 1 takes cache 6 and other phases cache 5; in the open these are 4 and 3.
    const int32_t cache = underRoof ? (mapAnim == 1 ? 6 : 5) : (mapAnim == 1 ? 4 : 3);
    BackBuffer.BltFast(0, 0, MapCache[cache], kViewRect, true);
}

bool IsRoofTile(int64_t x, int64_t y)
{
    if (!TileGrid::Has(x, y))
        return false;
    const TileRec &t = Map.Tile(x, y);
    return t.Type == TILE_TYPE_ROOF || t.Type2 == TILE_TYPE_ROOF;
}

namespace {

// The night cell of the effects sheet repeated across the view, made once per
// sheet: the view is then darkened a whole row at a time instead of a tile's
// short rows 192 times. A null strip when the sheet has no whole cell.
const Surface &NightStrip()
{
    static Surface strip;
    static qint64 madeFor = 0;
    const qint64 sheet = BubbleSheet.Image().cacheKey();
    if (sheet != madeFor) {
        // Noted before the sheet is tested, so a sheet without a whole cell is not tried again
        // until its key changes.
        madeFor = sheet;
        // Dropping the old strip first leaves a null one, not the previous sheet's, when the new
        // sheet has no whole cell.
        strip = Surface();
        const QRect cell(0, 0, PIC_X, PIC_Y);
        if (!BubbleSheet.IsNull() && BubbleSheet.Rect().contains(cell)) {
            strip = Surface(kViewRect.width(), PIC_Y);
            for (int32_t x = 0; x <= MAX_MAPX; ++x)
                strip.BltFast(x * PIC_X, 0, BubbleSheet, cell, false);
        }
    }
    return strip;
}

} // namespace

void BltNight(int32_t timeOfDay, bool disableNight)
{
    if (timeOfDay != 1 || disableNight)
        return;
    const Surface &strip = NightStrip();
    // One AND per tile row covers the full width. AND can clear colour bits but not set them, so
    // the view only gets darker.
    for (int32_t y = 0; y <= MAX_MAPY && !strip.IsNull(); ++y)
        BackBuffer.BltAnd(0, y * PIC_Y, strip, strip.Rect());
}

} // namespace ov
