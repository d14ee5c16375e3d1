// A small GFX folder drawn by the render tests: a few tiles that tile, two
// sprites in four directions with walking and attack steps, item pictures,
// bubble pieces and the other sheets. Only rectangles and single pixels are
// drawn, so the pictures are the same on every machine.
#pragma once

#include "support/app_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <string>

namespace rendertest {

// Tile numbers of the fixture.
enum FixtureTile {
    kGrass = 0,
    kPath = 1,
    kWater = 2,
    kWall = 3,
    kRock = 4,    // mask layer
    kFlower = 5,  // animation layer in place of the rock
    kTree = 6,    // fringe
    kRoof = 7,    // roof layer
    kDoor = 8,    // closed door, a mask
};
inline constexpr int kNumTiles = 8;
inline constexpr int kSpriteCount = 2; // 24 frame files
inline constexpr int kItemsPerRow = 4;

// Colours of the bubble pieces 10 to 19, one each, so tests can tell them apart.
inline QRgb PieceColor(int piece)
{
    return qRgb(40 + piece * 10, 200 - piece * 7, 60 + piece * 9) & 0xFFFFFF;
}
inline constexpr QRgb kNightCell = 0x7F7FBF;

inline void Save(const ovtest::AppFolder &app, const std::string &name, const QImage &img)
{
    const QString path = QString::fromStdString(app.File(name));
    QDir().mkpath(QFileInfo(path).path());
    img.save(path, "BMP");
}

inline QImage Blank(int w, int h, QRgb fill = 0)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill | 0xFF000000u);
    return img;
}

// A dither of two colours by a fixed pattern, so ground tiles have texture.
inline void Speckle(QImage &img, QRgb a, QRgb b, int seed)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, (((x * 7 + y * 13 + seed) * 2654435761u) >> 28) % 5 == 0 ? b : a);
}

inline QImage FixtureTileImage(int n)
{
    QImage t = Blank(32, 32);
    QPainter p(&t);
    switch (n) {
    case kGrass: p.end(); Speckle(t, qRgb(70, 150, 60), qRgb(50, 120, 45), 1); break;
    case kPath: p.end(); Speckle(t, qRgb(170, 135, 85), qRgb(140, 110, 70), 2); break;
    case kWater:
        p.fillRect(0, 0, 32, 32, qRgb(40, 90, 190));
        p.fillRect(4, 8, 10, 2, qRgb(120, 170, 240));
        p.fillRect(18, 22, 10, 2, qRgb(120, 170, 240));
        break;
    case kWall:
        p.fillRect(0, 0, 32, 32, qRgb(120, 120, 130));
        for (int row = 0; row < 4; ++row) {
            p.fillRect(0, row * 8 + 7, 32, 1, qRgb(70, 70, 80));
            p.fillRect((row % 2) * 8 + 4, row * 8, 1, 7, qRgb(70, 70, 80));
            p.fillRect((row % 2) * 8 + 20, row * 8, 1, 7, qRgb(70, 70, 80));
        }
        break;
    case kRock: p.fillRect(9, 12, 14, 12, qRgb(140, 140, 140)); p.fillRect(11, 13, 6, 3, qRgb(200, 200, 200)); break;
    case kFlower: p.fillRect(14, 10, 4, 12, qRgb(40, 160, 40)); p.fillRect(11, 7, 10, 6, qRgb(230, 70, 160)); break;
    case kTree:
        p.fillRect(4, 2, 24, 20, qRgb(30, 110, 40));
        p.fillRect(8, 4, 6, 5, qRgb(60, 150, 60));
        p.fillRect(14, 22, 4, 10, qRgb(110, 70, 30));
        break;
    case kRoof:
        p.fillRect(0, 0, 32, 32, qRgb(170, 50, 40));
        for (int row = 0; row < 4; ++row)
            p.fillRect(0, row * 8 + 6, 32, 2, qRgb(120, 30, 25));
        break;
    case kDoor: p.fillRect(6, 2, 20, 30, qRgb(120, 75, 35)); p.fillRect(21, 16, 2, 2, qRgb(230, 200, 60)); break;
    }
    return t;
}

// A figure: body in the sprite's colour, a marker showing the direction, legs
// by the walking step, an arm out for the attack.
inline QImage FixtureFrame(int sprite, int dir, int step)
{
    QImage f = Blank(32, 32);
    QPainter p(&f);
    const QRgb body = sprite == 0 ? qRgb(40, 70, 200) : qRgb(200, 60, 40);
    p.fillRect(11, 4, 10, 9, qRgb(240, 200, 160));   // head
    p.fillRect(10, 13, 12, 11, body);                // body
    const int legShift = step == 1 ? 2 : 0;
    p.fillRect(11 + legShift, 24, 3, 7, qRgb(60, 40, 30));
    p.fillRect(18 - legShift, 24, 3, 7, qRgb(60, 40, 30));
    const int mx[4] = {15, 15, 11, 19};
    const int my[4] = {4, 10, 7, 7};
    p.fillRect(mx[dir], my[dir], 2, 2, qRgb(20, 20, 20)); // eye or hair: which way he looks
    if (step == 2)
        p.fillRect(dir == 2 ? 2 : 22, 15, 8, 3, qRgb(220, 220, 230)); // the blade out
    return f;
}

// Arrows.bmp: two arrow rows, a column per flight direction (down, up, right,
// left), on a magenta key; each cell a bar in its own colour.
inline QRgb ArrowColor(int row, int dir)
{
    return qRgb(200, 30 + 50 * dir, 40 + 120 * row) & 0xFFFFFF;
}
inline QImage FixtureArrows()
{
    QImage img = Blank(4 * 32, 2 * 32, qRgb(255, 0, 255));
    QPainter p(&img);
    for (int row = 0; row < 2; ++row)
        for (int dir = 0; dir < 4; ++dir)
            p.fillRect(dir * 32 + 8, row * 32 + 12, 16, 8, QColor::fromRgb(ArrowColor(row, dir)));
    return img;
}

// Spells.bmp: row 0 empty, row 1 an animation of 17 frames, each a square in a
// colour of its own, on a magenta key.
inline QRgb SpellColor(int frame)
{
    return qRgb(30 + frame * 12, 220 - frame * 10, 250) & 0xFFFFFF;
}
inline QImage FixtureSpells()
{
    QImage img = Blank(17 * 32, 2 * 32, qRgb(255, 0, 255));
    QPainter p(&img);
    for (int f = 0; f < 17; ++f)
        p.fillRect(f * 32 + 6, 32 + 6, 20, 20, QColor::fromRgb(SpellColor(f)));
    return img;
}

// Weather.bmp: 7 x 7 cells on black, rain in row 0 and snow in row 1, two
// falling then two landed pictures each.
inline QRgb WeatherColor(int row, int cell)
{
    return qRgb(row ? 250 : 90, row ? 250 : 140 + 20 * cell, 250 - 10 * cell) & 0xFFFFFF;
}
inline QImage FixtureWeather()
{
    QImage img = Blank(28, 14);
    QPainter p(&img);
    for (int row = 0; row < 2; ++row)
        for (int cell = 0; cell < 4; ++cell)
            p.fillRect(cell * 7 + 2, row * 7 + 1, 3, 5, QColor::fromRgb(WeatherColor(row, cell)));
    return img;
}

// Writes the whole fixture folder. `playerFormat` goes into data.ini.
inline void WriteFixtureGfx(const ovtest::AppFolder &app, int playerFormat = 0)
{
    for (int n = 0; n <= kNumTiles; ++n)
        Save(app, "GFX/Tiles/" + std::to_string(n) + ".bmp", FixtureTileImage(n));
    app.Write("GFX/Tiles/info.ini", "[MAIN]\r\nNumFiles=" + std::to_string(kNumTiles) + "\r\nWidth=7\r\n");
    for (int s = 0; s < kSpriteCount; ++s)
        for (int d = 0; d < 4; ++d)
            for (int st = 0; st < 3; ++st)
                Save(app, "GFX/Sprites/" + std::to_string(s * 12 + d * 3 + st) + ".bmp", FixtureFrame(s, d, st));
    app.Write("GFX/Sprites/info.ini", "[MAIN]\r\nNumFiles=" + std::to_string(kSpriteCount * 12 - 1) + "\r\n");

    QImage items = Blank(32 * kItemsPerRow, 64);
    for (int i = 0; i < 8; ++i) {
        QPainter p(&items);
        const int x = (i % kItemsPerRow) * 32, y = (i / kItemsPerRow) * 32;
        p.fillRect(x + 10, y + 10, 12, 12, qRgb(60 + i * 25, 200 - i * 20, 80 + (i % 3) * 60));
        p.fillRect(x + 12, y + 12, 3, 3, qRgb(255, 255, 255));
    }
    Save(app, "GFX/Items.bmp", items);
    app.Write("GFX/items.ini", "[MAIN]\r\nWidth=" + std::to_string(kItemsPerRow) + "\r\n");

    QImage fx = Blank(160, 128);
    {
        QPainter p(&fx);
        p.fillRect(0, 0, 32, 32, QColor::fromRgb(kNightCell));
        for (int piece = 10; piece <= 19; ++piece) {
            const int x = (piece % 5) * 32, y = (piece / 5) * 32;
            p.fillRect(x, y, 32, 32, QColor::fromRgb(PieceColor(piece)));
            p.fillRect(x + 3, y + 5, 2, 9, Qt::black); // a transparent hole
        }
    }
    Save(app, "GFX/Effects.bmp", fx);

    QImage emo = Blank(32, 96, qRgb(255, 0, 255)); // pixel (0, 0) is the key
    QPainter(&emo).fillRect(8, 8, 16, 16, qRgb(250, 220, 0));
    QPainter(&emo).fillRect(8, 40, 16, 16, qRgb(0, 200, 250));
    Save(app, "GFX/Emoticons.bmp", emo);
    Save(app, "GFX/Weather.bmp", FixtureWeather());
    Save(app, "GFX/Spells.bmp", FixtureSpells());
    Save(app, "GFX/Arrows.bmp", FixtureArrows());

    // Paperdoll parts: 12 columns, 64 rows a part; each part's halves in a colour of its own.
    for (const char *name : {"heads", "bodys", "legs"}) {
        QImage sheet = Blank(12 * 32, 4 * 64, qRgb(255, 0, 255));
        QPainter p(&sheet);
        for (int part = 0; part < 4; ++part)
            for (int col = 0; col < 12; ++col) {
                p.fillRect(col * 32 + 4, part * 64 + 4, 24, 24, qRgb(part * 60, col * 20, name[0] == 'h' ? 200 : 100));
                p.fillRect(col * 32 + 4, part * 64 + 36, 24, 24, qRgb(part * 60 + 10, col * 20, name[0] == 'l' ? 250 : 50));
            }
        Save(app, std::string("GFX/") + name + ".bmp", sheet);
    }
    app.Write("data.ini", "[SETTINGS]\r\nPlayerFormat=" + std::to_string(playerFormat) + "\r\n");
}

} // namespace rendertest
