// The tile set of the default media, and the entry that writes all world art.
#include "world_art.h"

#include "world_art_parts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <functional>

namespace mkmedia {

// Paints 32 by 32 tiles in code and saves them as numbered bitmaps, with an info.ini beside them.
// Canvas, Box, Disc and Outline are the shared brushes; each tile function layers them back to
// front, so later shapes cover earlier ones. Overlay tiles leave black where the ground shall
// show, and those that want an edge call Outline last, once the silhouette is complete. `kTiles`
// maps a tile's number to its painter, and DrawWorldArt runs through it, then has the sprites
// drawn and records both totals.
QImage Canvas(int w, int h, QRgb fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Clips to the picture, so callers may pass boxes that hang over an edge or start at a negative
// position, as Cobbles and Bricks do.
void Box(QImage &img, int x, int y, int w, int h, QRgb c)
{
    for (int yy = std::max(0, y); yy < std::min(img.height(), y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(img.width(), x + w); ++xx)
            img.setPixel(xx, yy, c);
}

// Tests pixel centres (hence the 0.5), so a centre of 16 is the exact middle of a 32-pixel tile.
// Both radii must be above 0.
void Disc(QImage &img, double cx, double cy, double rx, double ry, QRgb c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                img.setPixel(x, y, c);
        }
}

// Draws on the empty pixels that touch the shape at a side, so the shape keeps its own pixels and
// grows by one all round. Where it reaches the picture's edge, no line is drawn beyond.
void Outline(QImage &img, QRgb background, QRgb line)
{
    // Neighbours are read from a copy; otherwise each line pixel would count as solid and the line
    // would spread.
    const QImage before = img.copy();
    // Outside the picture counts as empty, and alpha is masked off so only colour decides.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < before.width() && y < before.height() &&
               (before.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                img.setPixel(x, y, line);
}

void SaveBmp(const QImage &img, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    img.save(path, "BMP");
}

namespace {

constexpr QRgb kKey = 0xFF000000; // black: transparent in every tile and frame
// Close to black but not black, since pure black would turn transparent.
constexpr QRgb kInk = qRgb(28, 24, 22);

// ---- Ground textures: every one tiles with itself (the noise has no seams) ----

QImage Speckled(QRgb base, int seed, int spread, int dots, QRgb dot)
{
    QImage t = Canvas(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A higher `dots` makes more specks. Elsewhere the remainder is centred on the base
            // colour: with a spread of 18, n = 40 gives 4 - 9 = -5, and the whole range is -9 to
            // 8.
            const int n = Noise(x, y, seed);
            t.setPixel(x, y, n < dots ? dot : Shade(base, (n % spread) - spread / 2));
        }
    return t;
}

// Only the seed varies, so all cuts of grass share their colours and can lie side by side.
QImage Grass(int seed) { return Speckled(qRgb(78, 150, 62), seed, 18, 18, qRgb(58, 122, 48)); }

QImage Flowers()
{
    QImage t = Grass(3);
    const QRgb colours[] = {qRgb(240, 230, 90), qRgb(250, 250, 250), qRgb(230, 110, 170)};
    for (int i = 0; i < 9; ++i) {
        // Position comes from two separate noise draws. The remainder is at most 27, so the corner
        // lies at 29 at most and the 2 by 2 flower ends at 30, inside the tile.
        const int x = 2 + Noise(i, 1, 77) % 28, y = 2 + Noise(i, 2, 77) % 28;
        Box(t, x, y, 2, 2, colours[i % 3]);
    }
    return t;
}

// `phase` moves only the crests; the mottled body is the same in every phase, so switching tiles
// reads as waves drifting over still water.
QImage Water(int phase)
{
    QImage t = Canvas(32, 32, qRgb(46, 96, 186));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            t.setPixel(x, y, Shade(qRgb(46, 96, 186), Noise(x / 4, y / 2, 9) % 12 - 6));
    for (int i = 0; i < 4; ++i) {
        // Four crests 8 rows apart, each shifted 11 pixels from the last, and 6 more per phase.
        // The third starts at 22, or at 28 in phase 1, where its pixels run over the right edge
        // and wrap to 0 to 4.
        const int y = 4 + i * 8, x = (i * 11 + phase * 6) % 32;
        // The first and last pixel sit one row lower, which bends the crest into an arc.
        for (int k = 0; k < 9; ++k)
            t.setPixel((x + k) % 32, y + (k == 0 || k == 8 ? 1 : 0), qRgb(150, 196, 246));
    }
    return t;
}

QImage Cobbles(QRgb base, int seed)
{
    QImage t = Canvas(32, 32, Shade(base, -50));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows move half a stone to the right, so their last stone starts at x = 28 and
            // crosses the edge.
            const int x = col * 8 + (row % 2) * 4, y = row * 8;
            const QRgb stone = Shade(base, Noise(col, row, seed) % 24 - 12);
            // For that stone the first pass fills 29 to 31 and the second, 32 to the left, fills 0
            // to 2; Box cuts off the rest. Both parts use the one `stone` colour, so they match
            // when tiles meet.
            for (int k = 0; k < 2; ++k) // wraps round the right edge so the tile repeats
                Box(t, x + 1 - k * 32, y + 1, 6, 6, stone);
            t.setPixel((x + 2) % 32, y + 2, Shade(stone, 30));
        }
    return t;
}

QImage Planks(QRgb base)
{
    QImage t = Canvas(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Four boards of 8 rows. The noise takes the board and not the row, so each streak of
            // grain is three pixels wide and runs the board's full height.
            const int board = y / 8;
            QRgb c = Shade(base, (Noise(x / 3, board, 5) % 14) - 7);
            // Dark lines below each board and at one joint in it. The joints fall at x = 0, 13, 26
            // and 7 (39 % 32), so they never line up.
            if (y % 8 == 7 || (x == (board * 13) % 32))
                c = Shade(base, -45);
            t.setPixel(x, y, c);
        }
    return t;
}

QImage Bricks(QRgb base, bool window)
{
    QImage t = Canvas(32, 32, Shade(base, -55));
    // Columns start at -1 for the odd rows, which are shifted by 8: there x = -16 + 8 = -8, and
    // the brick's visible part fills 0 to 6. The canvas colour shows through as mortar.
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 3; ++col) {
            const int x = col * 16 + (row % 2) * 8;
            Box(t, x + 1, row * 8 + 1, 14, 6, Shade(base, Noise(col + 4, row, 11) % 20 - 10));
        }
    // Frame, then glass, then the cross bars over the glass; the glass is inset by 2, which leaves
    // the frame showing round it.
    if (window) {
        Box(t, 8, 6, 16, 16, qRgb(60, 40, 26));
        Box(t, 10, 8, 12, 12, qRgb(120, 170, 210));
        Box(t, 15, 8, 2, 12, qRgb(60, 40, 26));
        Box(t, 10, 13, 12, 2, qRgb(60, 40, 26));
    }
    return t;
}

// ---- Things laid over the ground: black stays transparent ----

QImage Rock()
{
    QImage t = Canvas(32, 32);
    Disc(t, 16, 20, 10, 8, qRgb(128, 126, 120));
    // The lighter patch sits up and to the left, as if lit from there.
    Disc(t, 13, 17, 5, 4, qRgb(168, 166, 160));
    Outline(t, kKey, kInk);
    return t;
}

// The phase brings the two highlights one pixel closer together each, while the body stays put.
QImage Bush(int phase)
{
    QImage t = Canvas(32, 32);
    Disc(t, 16, 19, 12, 10, qRgb(44, 112, 50));
    Disc(t, 11 + phase, 15, 5, 4, qRgb(70, 148, 70));
    Disc(t, 21 - phase, 17, 4, 3, qRgb(70, 148, 70));
    Outline(t, kKey, qRgb(20, 60, 24));
    return t;
}

QImage Blossoms(int phase)
{
    QImage t = Canvas(32, 32);
    for (int i = 0; i < 5; ++i) {
        // Neighbouring heads lean opposite ways and swap with the phase: in phase 0 the second and
        // fourth stand one pixel to the right, in phase 1 the other three. The stalks do not move.
        const int x = 4 + i * 6, sway = (i + phase) % 2;
        Box(t, x + 1, 18, 1, 10, qRgb(50, 130, 50));
        Box(t, x - 1 + sway, 15, 4, 4, i % 2 ? qRgb(220, 60, 70) : qRgb(240, 200, 60));
        t.setPixel(x + sway, 16, qRgb(255, 245, 200));
    }
    return t;
}

QImage Door()
{
    QImage t = Canvas(32, 32);
    // Reaches the bottom row, so Outline draws a line above and beside the door but none beneath
    // it.
    Box(t, 5, 1, 22, 31, qRgb(112, 70, 34));
    for (int x = 10; x < 27; x += 5)
        Box(t, x, 1, 1, 31, qRgb(80, 48, 22));
    // The bands go on after the grooves so that they cross them unbroken.
    Box(t, 5, 9, 22, 2, qRgb(70, 70, 76));
    Box(t, 5, 23, 22, 2, qRgb(70, 70, 76));
    Box(t, 21, 16, 3, 3, qRgb(230, 196, 70));
    Outline(t, kKey, kInk);
    return t;
}

QImage Trunk()
{
    QImage t = Canvas(32, 32);
    // Starts at row 0, so no outline closes the top and the trunk runs straight on into the tile
    // above.
    Box(t, 13, 0, 7, 28, qRgb(112, 74, 40));
    Box(t, 14, 0, 2, 28, qRgb(140, 96, 56));
    Box(t, 10, 27, 13, 3, qRgb(96, 62, 34));
    Outline(t, kKey, kInk);
    return t;
}

// The phase shifts one highlight right and another up; the third stays, and so does the crown
// itself.
QImage Canopy(int phase)
{
    QImage t = Canvas(32, 32);
    Disc(t, 16, 17, 15, 14, qRgb(36, 104, 44));
    Disc(t, 11 + phase, 12, 6, 5, qRgb(58, 136, 58));
    Disc(t, 21, 19 - phase, 5, 4, qRgb(58, 136, 58));
    Disc(t, 9, 21, 3, 2, qRgb(80, 160, 74));
    Outline(t, kKey, qRgb(18, 56, 22));
    return t;
}

QImage Roof(QRgb base)
{
    QImage t = Canvas(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int row = y / 6;
            // Each course is 6 rows high with its last row dark, and upright seams every 10
            // pixels. Five pixels of shift per course stagger them: x = 0, 10, 20, 30 in the
            // first, 5, 15, 25 in the next.
            const bool seam = y % 6 == 5 || (x + row * 5) % 10 == 0;
            t.setPixel(x, y, seam ? Shade(base, -60) : Shade(base, (Noise(x / 5, row, 13) % 16) - 8));
        }
    return t;
}

QImage Ridge(QRgb base)
{
    // Built on the plain roof, so the tiles above and below the ridge match a roof tile of the
    // same colour.
    QImage t = Roof(base);
    Box(t, 0, 12, 32, 8, Shade(base, -35));
    Box(t, 0, 13, 32, 2, Shade(base, 25));
    return t;
}

QImage Fence()
{
    QImage t = Canvas(32, 32);
    for (int x : {3, 15, 27})
        Box(t, x, 10, 4, 20, qRgb(170, 130, 80));
    // The rails span the full width so that fence tiles side by side join up; they are drawn over
    // the posts.
    Box(t, 0, 14, 32, 3, qRgb(150, 112, 66));
    Box(t, 0, 23, 32, 3, qRgb(150, 112, 66));
    Outline(t, kKey, kInk);
    return t;
}

QImage SignPost()
{
    QImage t = Canvas(32, 32);
    Box(t, 14, 14, 4, 17, qRgb(112, 74, 40));
    // The board covers the top of the post, so it has to follow it.
    Box(t, 5, 5, 22, 12, qRgb(176, 136, 84));
    for (int y = 8; y < 15; y += 3)
        Box(t, 8, y, 16, 1, qRgb(90, 60, 30));
    Outline(t, kKey, kInk);
    return t;
}

QImage Well()
{
    QImage t = Canvas(32, 32);
    Disc(t, 16, 20, 13, 10, qRgb(130, 130, 136));
    // Smaller than the stone and one pixel higher, so the rim left showing is thicker in front
    // than behind.
    Disc(t, 16, 19, 9, 6, qRgb(30, 60, 120));
    Box(t, 4, 2, 3, 18, qRgb(112, 74, 40));
    Box(t, 25, 2, 3, 18, qRgb(112, 74, 40));
    Box(t, 3, 2, 26, 3, qRgb(150, 60, 40));
    Outline(t, kKey, kInk);
    return t;
}

QImage Lily()
{
    QImage t = Canvas(32, 32);
    // No outline here: the leaves meet the ground tile below them directly.
    Disc(t, 12, 14, 6, 4, qRgb(60, 150, 70));
    Disc(t, 22, 22, 5, 3, qRgb(60, 150, 70));
    Box(t, 11, 12, 3, 3, qRgb(250, 200, 220));
    return t;
}

QImage Torch(int phase)
{
    QImage t = Canvas(32, 32);
    Box(t, 14, 14, 4, 16, qRgb(100, 70, 40));
    // Phase 1 lifts the flame by a pixel and narrows it from 5 to 4. The radius is 5 - phase, so a
    // phase must stay below 5.
    Disc(t, 16, 10 - phase, 5 - phase, 7, qRgb(240, 130, 30));
    Disc(t, 16, 11 - phase, 2.5, 4, qRgb(255, 230, 110));
    return t;
}

QImage Table()
{
    QImage t = Canvas(32, 32);
    Box(t, 3, 10, 26, 10, qRgb(150, 100, 56));
    Box(t, 5, 20, 3, 9, qRgb(110, 72, 40));
    Box(t, 24, 20, 3, 9, qRgb(110, 72, 40));
    Box(t, 9, 7, 5, 4, qRgb(220, 220, 230));
    Outline(t, kKey, kInk);
    return t;
}

QImage Chest()
{
    QImage t = Canvas(32, 32);
    Box(t, 5, 11, 22, 17, qRgb(130, 80, 36));
    // The lid repaints the top five rows of the body; strap and lock then cover the join between
    // them.
    Box(t, 5, 11, 22, 5, qRgb(156, 100, 48));
    Box(t, 5, 16, 22, 2, qRgb(200, 170, 60));
    Box(t, 14, 15, 4, 5, qRgb(230, 200, 70));
    Outline(t, kKey, kInk);
    return t;
}

QImage Bridge()
{
    // Planks fill every pixel, so unlike the overlays this tile hides the ground entirely.
    QImage t = Planks(qRgb(156, 112, 64));
    Box(t, 0, 0, 32, 3, qRgb(96, 64, 34));
    Box(t, 0, 29, 32, 3, qRgb(96, 64, 34));
    return t;
}

// The tile set, numbered as the maps use it.
const std::array<std::function<QImage()>, 32> kTiles = {{
    [] { return Grass(1); },                    // 0 grass
    [] { return Grass(2); },                    // 1 grass, another cut
    [] { return Flowers(); },                   // 2 grass with flowers
    [] { return Speckled(qRgb(170, 134, 86), 4, 20, 22, qRgb(140, 108, 70)); }, // 3 dirt path
    [] { return Speckled(qRgb(222, 204, 146), 6, 14, 14, qRgb(196, 178, 122)); }, // 4 sand
    [] { return Water(0); },                    // 5 water
    [] { return Water(1); },                    // 6 water, second phase
    [] { return Cobbles(qRgb(150, 150, 156), 7); }, // 7 stone floor
    [] { return Planks(qRgb(170, 120, 70)); }, // 8 wooden floor
    [] { return Bricks(qRgb(150, 140, 130), false); }, // 9 stone wall
    [] { return Bricks(qRgb(110, 100, 96), false); },  // 10 dark wall
    [] { return Rock(); },                      // 11 rock
    [] { return Bush(0); },                     // 12 bush
    [] { return Blossoms(0); },                 // 13 blossoms
    [] { return Blossoms(1); },                 // 14 blossoms swaying
    [] { return Door(); },                      // 15 closed door
    [] { return Canopy(0); },                   // 16 tree top
    [] { return Trunk(); },                     // 17 tree trunk
    [] { return Canopy(1); },                   // 18 tree top in the wind
    [] { return Roof(qRgb(176, 64, 48)); },     // 19 red roof
    [] { return Ridge(qRgb(176, 64, 48)); },    // 20 red roof ridge
    [] { return Roof(qRgb(70, 92, 150)); },     // 21 blue roof
    [] { return Fence(); },                     // 22 fence
    [] { return SignPost(); },                  // 23 sign
    [] { return Well(); },                      // 24 well
    [] { return Lily(); },                      // 25 water lily
    [] { return Torch(0); },                    // 26 torch
    [] { return Torch(1); },                    // 27 torch flicker
    [] { return Table(); },                     // 28 table
    [] { return Chest(); },                     // 29 chest
    [] { return Bricks(qRgb(150, 140, 130), true); }, // 30 wall with a window
    [] { return Bridge(); },                    // 31 bridge
}};

// Replaces any earlier file. It is not opened in text mode, so the callers' \r\n line ends are
// written exactly as given.
void WriteIni(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}

} // namespace

void DrawWorldArt(const QString &programFolder)
{
    const QString gfx = programFolder + "/GFX/";
    // The position in `kTiles` becomes the file name, so an entry put in the middle would renumber
    // every tile after it; new ones belong at the end.
    for (size_t n = 0; n < kTiles.size(); ++n)
        SaveBmp(kTiles[n](), gfx + "Tiles/" + QString::number(n) + ".bmp");
    // NumFiles holds the highest number and not the count, as numbering starts at 0: 32 tiles give
    // 31.
    WriteIni(gfx + "Tiles/info.ini",
             "[MAIN]\r\nNumFiles=" + QByteArray::number(static_cast<int>(kTiles.size()) - 1) + "\r\nWidth=8\r\n");

    // Runs before the sprite info.ini is written because its result is needed there. Each sprite
    // takes 12 numbers, so 3 sprites would give 3 * 12 - 1 = 35 as the last.
    const int sprites = DrawSprites(gfx);
    WriteIni(gfx + "Sprites/info.ini", "[MAIN]\r\nNumFiles=" + QByteArray::number(sprites * 12 - 1) + "\r\n");
}

} // namespace mkmedia
