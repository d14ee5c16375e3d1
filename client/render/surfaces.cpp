// The renderer's surfaces: set-up from the GFX folder, lazy loading, idle release.
#include "render/surfaces.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/map_records.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/tick.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace ov {

// Keeps the renderer's pictures and the painter that writes text on the back buffer.
// CreateSurfaces must come first: it makes the back buffer and layer caches, loads the fixed
// sheets and sizes the tile and sprite tables, which until then turn every picture number away.
// From then on a Ready call loads a picture on first use and stamps it, and ReleaseIdleSurfaces
// empties slots whose stamp has grown old, so that the next Ready call loads them again. The
// painter works on the back buffer's own image and is therefore released before that surface is
// replaced.
Surface BackBuffer;
Slots<Surface, 1, 6, "MapCache"> MapCache;
Surface ItemSheet;
Surface EmoticonSheet;
Surface BubbleSheet;
Surface WeatherSheet;
Surface SpellSheet;
Surface ArrowSheet;
Surface HeadSheet;
Surface BodySheet;
Surface LegSheet;

std::vector<Surface> TileSheet;
std::vector<int64_t> TileSheetTime;
std::vector<Surface> SpriteSheet;
std::vector<int64_t> SpriteSheetTime;
// -1 stands for no pictures at all: the tables get last + 1 = 0 slots and even picture 0 is out of
// range.
int32_t NumTiles = -1;
int32_t NumSprites = -1;
int32_t TilesPerRow = 7;
int32_t ItemsPerRow = 1;

QPainter *TextDC = nullptr;

namespace {

constexpr int32_t errFileNotFound = 53;
constexpr int64_t kIdleRelease = 10000; // ms without use before a picture is dropped

// Owns the painter; TextDC only borrows its address, so the two are set and cleared together.
std::unique_ptr<QPainter> &BackBufferPainter()
{
    static std::unique_ptr<QPainter> painter;
    return painter;
}

// Lazy files that failed to load, so that a missing file is reported once and
// not on every frame that wants it.
std::set<std::string> &ReportedFiles()
{
    static std::set<std::string> files;
    return files;
}

// Thrown by the set-up helpers and caught in CreateSurfaces, so the first failure skips all later
// steps.
struct SetupFailure {
    int32_t number;
    std::string description;
};

Surface ViewSurface()
{
    Surface s(VIEW_WIDTH, VIEW_HEIGHT);
    s.SetColorKey(KEY_BLACK);
    return s;
}

// A number of files from an info.ini: the whole text must be a number.
int32_t ReadFileCount(const std::string &iniName)
{
    const std::string text = GetVar(AppFile(iniName), "MAIN", "NumFiles");
    const auto n = StrictTo<int32_t>(text);
    if (!n)
        throw SetupFailure{errTypeMismatch, "Type mismatch: NumFiles \"" + text + "\" in " + iniName};
    // -1 is accepted and means an empty table. The upper limit bounds the memory ResetLazy takes
    // and keeps its last + 1 from overflowing.
    if (*n < -1 || *n > MAX_SHEET_FILES)
        throw SetupFailure{errSubscript, "Subscript out of range: NumFiles " + text + " in " + iniName};
    return *n;
}

// A row width: the leading number, rounded, at least `least`.
int32_t ReadRowWidth(const std::string &iniName, int32_t least)
{
    const int32_t w = LenientOr<int32_t>(GetVar(AppFile(iniName), "MAIN", "Width"), least);
    // A readable but too small number is raised as well: Width 3 with a least of 7 gives 7.
    return std::max(w, least);
}

enum class Key { Black, OwnPixel };

// A sheet that cannot be loaded ends the set-up, whereas a missing tile or sprite picture only
// leaves its slot empty.
Surface LoadSheet(const std::string &name, Key key)
{
    Surface s = Surface::FromFile(AppFile("GFX/" + name));
    if (s.IsNull())
        throw SetupFailure{errFileNotFound, "File not found: GFX\\" + name};
    if (key == Key::Black)
        s.SetColorKey(KEY_BLACK);
    else
        SetMaskColorFromPixel(s, 0, 0);
    return s;
}

// Replaces the old contents entirely, so a repeated set-up starts with nothing loaded. A last of 5
// gives slots 0 to 5.
void ResetLazy(std::vector<Surface> &sheets, std::vector<int64_t> &stamps, int32_t last)
{
    sheets.assign(static_cast<size_t>(last + 1), Surface());
    stamps.assign(static_cast<size_t>(last + 1), 0);
}

void ReadyLazy(std::vector<Surface> &sheets, std::vector<int64_t> &stamps, int32_t last, int64_t n,
               const char *folder, const char *procedure)
{
    if (n < 0 || n > last || static_cast<size_t>(n) >= sheets.size())
        return;
    const size_t i = static_cast<size_t>(n);
    // A failed load leaves both the stamp and the slot empty, so each later call tries the file
    // again; only the report is held back.
    if (stamps[i] == 0 && sheets[i].IsNull()) {
        const std::string name = std::string(folder) + std::to_string(n) + ".bmp";
        Surface s = Surface::FromFile(AppFile(name));
        if (s.IsNull()) {
            if (ReportedFiles().insert(name).second)
                ReportError(kDirectXModule, std::string(procedure) + " (" + std::to_string(n) + ")", errFileNotFound,
                            "File not found: " + name);
            return;
        }
        s.SetColorKey(KEY_BLACK);
        sheets[i] = std::move(s);
    }
    stamps[i] = std::max<int64_t>(GetTickCount(), 1); // 0 would read as "not loaded"
}

void ReleaseIdle(std::vector<Surface> &sheets, std::vector<int64_t> &stamps, int64_t now)
{
    for (size_t i = 1; i < stamps.size(); ++i) {
        // A picture stamped 5000 survives at 15000 and is dropped from 15001 on.
        if (stamps[i] > 0 && stamps[i] + kIdleRelease < now) {
            sheets[i] = Surface();
            // Must be cleared along with the picture: ReadyLazy loads only at stamp 0, so an old
            // stamp would keep the slot empty for good.
            stamps[i] = 0;
        }
    }
}

} // namespace

std::optional<QRect> SheetCell(const Surface &sheet, int64_t column, int64_t row)
{
    // Only whole cells count: a sheet 100 pixels wide has columns 0 to 2. Testing before
    // multiplying also keeps the casts below within int.
    if (column < 0 || row < 0 || column >= sheet.Width() / PIC_X || row >= sheet.Height() / PIC_Y)
        return std::nullopt;
    return QRect(static_cast<int>(column * PIC_X), static_cast<int>(row * PIC_Y), PIC_X, PIC_Y);
}

std::optional<QRect> ItemCell(int64_t pic)
{
    if (pic < 0)
        return std::nullopt;
    const int64_t perRow = std::max(ItemsPerRow, 1);
    // With 6 pictures a row, picture 13 lies at column 1, row 2.
    return SheetCell(ItemSheet, pic % perRow, pic / perRow);
}

bool CreateSurfaces()
{
    try {
        // The painter must let go of the old image before the next line replaces it.
        ReleaseBackBufferDC();
        BackBuffer = ViewSurface();
        for (Surface &cache : MapCache)
            cache = ViewSurface();

        NumSprites = ReadFileCount("GFX/Sprites/info.ini");
        ResetLazy(SpriteSheet, SpriteSheetTime, NumSprites);

        NumTiles = ReadFileCount("GFX/Tiles/info.ini");
        TilesPerRow = ReadRowWidth("GFX/Tiles/info.ini", 7);
        ResetLazy(TileSheet, TileSheetTime, NumTiles);

        ItemsPerRow = ReadRowWidth("GFX/items.ini", 1);
        // A new set-up may report a missing file once more.
        ReportedFiles().clear();

        ItemSheet = LoadSheet("Items.bmp", Key::Black);
        EmoticonSheet = LoadSheet("Emoticons.bmp", Key::OwnPixel);
        BubbleSheet = LoadSheet("Effects.bmp", Key::Black);
        WeatherSheet = LoadSheet("Weather.bmp", Key::Black);
        SpellSheet = LoadSheet("Spells.bmp", Key::OwnPixel);
        ArrowSheet = LoadSheet("Arrows.bmp", Key::OwnPixel);

        // With any other format the three paperdoll sheets are left as they were.
        if (Val(GetSetting("PlayerFormat")) == 2) {
            HeadSheet = LoadSheet("heads.bmp", Key::OwnPixel);
            BodySheet = LoadSheet("bodys.bmp", Key::OwnPixel);
            LegSheet = LoadSheet("legs.bmp", Key::OwnPixel);
        }
        return true;
    } catch (const SetupFailure &f) {
        ReportError(kDirectXModule, "InitSurfaces", f.number, f.description);
        return false;
    }
}

void DestroyDirectX()
{
    ReleaseBackBufferDC();
    BackBuffer = Surface();
    for (Surface &cache : MapCache)
        cache = Surface();
    for (Surface *s : {&ItemSheet, &EmoticonSheet, &BubbleSheet, &WeatherSheet, &SpellSheet, &ArrowSheet, &HeadSheet,
                       &BodySheet, &LegSheet})
        *s = Surface();
    TileSheet.clear();
    TileSheetTime.clear();
    SpriteSheet.clear();
    SpriteSheetTime.clear();
    // Back to -1, so that Ready calls do nothing until the next set-up.
    NumTiles = -1;
    NumSprites = -1;
}

bool NeedToRestoreSurfaces()
{
    return false;
}

void ReadyTileSurface(int64_t n)
{
    ReadyLazy(TileSheet, TileSheetTime, NumTiles, n, "GFX/Tiles/", "ReadyTileSurface");
}

// The number is a frame, not a sprite: sprite 2 facing left (2) at step 1 is 2 x 12 + 2 x 3 + 1 =
// 31, read from GFX/Sprites/31.bmp.
void ReadySpriteSurface(int64_t n)
{
    ReadyLazy(SpriteSheet, SpriteSheetTime, NumSprites, n, "GFX/Sprites/", "ReadySpriteSurface");
}

// `now` must come from the same clock as the stamps, GetTickCount.
void ReleaseIdleSurfaces(int64_t now)
{
    ReleaseIdle(TileSheet, TileSheetTime, now);
    ReleaseIdle(SpriteSheet, SpriteSheetTime, now);
}

void SetMaskColorFromPixel(Surface &surface, int32_t x, int32_t y)
{
    surface.SetColorKeyFromPixel(x, y);
}

void DisplayFX(const Surface &surface, int32_t x, int32_t y, int32_t width, int32_t height, RasterOp rop)
{
    const QRect src(0, 0, width, height);
    if (rop == RasterOp::SrcAnd)
        BackBuffer.BltAnd(x, y, surface, src);
    else
        BackBuffer.BltFast(x, y, surface, src, false);
}

void GetBackBufferDC()
{
    auto &painter = BackBufferPainter();
    // Qt allows one active painter per image, so a second call keeps the first. Without a back
    // buffer TextDC stays nullptr.
    if (painter || BackBuffer.IsNull())
        return;
    painter = std::make_unique<QPainter>(&BackBuffer.Image());
    TextDC = painter.get();
}

void ReleaseBackBufferDC()
{
    auto &painter = BackBufferPainter();
    if (!painter)
        return;
    painter->end();
    painter.reset();
    // The painter is gone by now, and the old address would dangle.
    TextDC = nullptr;
}

} // namespace ov
