// Draws the spell animation sheet (a row per animation, a frame per column)
// and the arrow sheet (a row per arrow, a column per flight direction).
#include "draw_kit.h"
#include "mkmedia.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mkmedia {

namespace {

// A cycle shows frames 0 to 15, and frame 16 for one moment as it wraps.
constexpr int kSpellFrames = 17;

// t runs 0 .. 1 over frames 0 .. 15; frame 16 is a last faint glimmer.
using SpellPainter = std::function<void(QPainter &, int frame, double t)>;

double Swell(double t) { return std::sin(3.14159265358979 * std::min(t, 1.0)); }

// A fixed scatter of points, so every build draws the same sparks.
QPoint Scatter(int i, int spread)
{
    const int x = (i * 37 + 11) % spread;
    const int y = (i * 53 + 7) % spread;
    return {16 - spread / 2 + x, 16 - spread / 2 + y};
}

void Sparkle(QPainter &p, int x, int y, int size, const QColor &colour)
{
    Box(p, x - size, y, 2 * size + 1, 1, colour);
    Box(p, x, y - size, 1, 2 * size + 1, colour);
}

const SpellPainter kSpells[] = {
    // 1 fire: flames leap up from the ground and die down.
    [](QPainter &p, int f, double t) {
        const double s = t > 1 ? 0.15 : 0.2 + 0.8 * Swell(t);
        for (int i = 0; i < 5; ++i) {
            const int x = 5 + i * 5 + ((f + i) % 3) - 1;
            const int h = int((13 + (i * 7 + f * 3) % 11) * s);
            if (h < 2)
                continue;
            Oval(p, x - 3, 30 - h, 7, h + 2, kRed);
            Oval(p, x - 2, 31 - h * 3 / 4, 5, h * 3 / 4, kOrange);
            Oval(p, x - 1, 31 - h / 3, 3, h / 3 + 1, kYellow);
        }
    },
    // 2 ice: shards grow out from the middle, then shatter into glints.
    [](QPainter &p, int f, double t) {
        const int r = int(3 + 11 * Swell(t));
        for (int a = 0; a < 6; ++a) {
            const double ang = a * 3.14159265358979 / 3 + f * 0.08;
            const int x = 16 + int(r * std::cos(ang)), y = 16 + int(r * std::sin(ang));
            Poly(p, {{16, 16}, {x - 2, y}, {x, y - 2}}, kBlueLight);
            Poly(p, {{x - 2, y - 2}, {x + 2, y - 2}, {x + 2, y + 2}, {x - 2, y + 2}}, kCyan);
            Box(p, x - 1, y - 1, 1, 1, kWhite);
        }
        Oval(p, 13, 13, 6, 6, kWhite);
    },
    // 3 healing: green and gold sparkles rise around the target.
    [](QPainter &p, int f, double t) {
        for (int i = 0; i < 7; ++i) {
            const int x = 4 + (i * 9) % 25;
            const int y = 30 - ((f * 2 + i * 11) % 28);
            const int size = (i + f) % 3 == 0 ? 2 : 1;
            Sparkle(p, x, y, f < kSpellFrames - 1 ? size : 1, i % 2 ? kGreenLight : kGoldLight);
        }
        if (t < 1)
            Oval(p, 16 - int(12 * t), 26, int(24 * t) + 1, 5, kGreen);
    },
    // 4 lightning: a bolt strikes, flickers and leaves a scorch glow.
    [](QPainter &p, int f, double t) {
        if (f < 11) {
            const int o = (f % 2) ? 2 : -2;
            const QColor c = (f % 2) ? kWhite : kYellow;
            Line(p, 18 + o, 0, 12, 10, c, 2);
            Line(p, 12, 10, 20, 14, c, 2);
            Line(p, 20, 14, 13, 24, c, 2);
            Line(p, 13, 24, 16, 31, c, 2);
        }
        const int r = t > 1 ? 0 : std::max(3, int(14 * Swell(t)));
        if (r > 0)
            Oval(p, 16 - r, 28 - r / 3, 2 * r, r * 2 / 3 + 1, kGoldLight);
    },
    // 5 poison: bubbles well up in a green cloud.
    [](QPainter &p, int f, double t) {
        const int cloud = int(12 * Swell(t));
        if (cloud > 1)
            Oval(p, 16 - cloud, 24 - cloud / 2, 2 * cloud, cloud + 4, kGreenDark);
        for (int i = 0; i < 6; ++i) {
            const QPoint at = Scatter(i + f, 24);
            const int r = 1 + (i + f) % 3;
            Oval(p, at.x() - r, at.y() - r - f / 2, 2 * r + 1, 2 * r + 1, i % 3 ? kGreen : kPurple);
            Box(p, at.x() - r + 1, at.y() - r - f / 2 + 1, 1, 1, kGreenLight);
        }
    },
    // 6 arcane: a ring spreads out while motes circle it.
    [](QPainter &p, int f, double t) {
        const int r = 2 + int(13 * std::min(t, 1.0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(f < kSpellFrames - 1 ? kPurpleLight : kPurple, 1));
        p.drawEllipse(QPoint(16, 16), r, r);
        for (int i = 0; i < 4; ++i) {
            const double ang = i * 3.14159265358979 / 2 + f * 0.4;
            const int x = 16 + int(8 * std::cos(ang)), y = 16 + int(8 * std::sin(ang));
            Sparkle(p, x, y, 1, kPurpleLight);
        }
        Box(p, 15, 15, 3, 3, kWhite);
    },
};

// One arrow pointing right, centred on the cell's middle row.
using ArrowPainter = std::function<void(QPainter &)>;

void Fletched(QPainter &p, const QColor &shaft, const QColor &head, const QColor &feathers)
{
    Line(p, 4, 16, 23, 16, shaft, 2);
    Poly(p, {{22, 12}, {29, 16}, {22, 20}}, head);
    Poly(p, {{3, 12}, {9, 12}, {11, 15}, {5, 15}}, feathers);
    Poly(p, {{3, 20}, {9, 20}, {11, 17}, {5, 17}}, feathers);
}

const ArrowPainter kArrows[] = {
    [](QPainter &p) { Fletched(p, kWood, kSteel, kWhite); },
    [](QPainter &p) { Fletched(p, kSteelDark, kSteelLight, kBlue); },
    [](QPainter &p) {
        Oval(p, 17, 10, 12, 12, kOrange);
        Oval(p, 20, 12, 8, 8, kYellow);
        Fletched(p, kWood, kRed, kRed);
    },
    [](QPainter &p) { // a short heavy bolt
        Line(p, 8, 16, 22, 16, kWoodDark, 3);
        Poly(p, {{21, 12}, {27, 16}, {21, 20}}, kSteelDark);
        Box(p, 6, 13, 4, 7, kShadow);
    },
    [](QPainter &p) { // a magic dart: a streak of light with no shaft
        Poly(p, {{6, 16}, {20, 12}, {29, 16}, {20, 20}}, kPurple);
        Poly(p, {{12, 16}, {21, 14}, {27, 16}, {21, 18}}, kPurpleLight);
        Box(p, 22, 15, 3, 2, kWhite);
    },
};

// The cell turned to each flight direction: down, up, right (as drawn), left.
QImage Turned(const QImage &right, int direction)
{
    QImage out = NewSheet(kCell, kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            QPoint from;
            switch (direction) {
            case 0: from = {y, kCell - 1 - x}; break; // a quarter turn clockwise
            case 1: from = {kCell - 1 - y, x}; break; // a quarter turn back
            case 2: from = {x, y}; break;
            default: from = {kCell - 1 - x, y}; break; // mirrored
            }
            out.setPixel(x, y, right.pixel(from));
        }
    return out;
}

} // namespace

QImage DrawSpells()
{
    const int rows = int(std::size(kSpells)) + 1; // row 0 means no animation
    QImage img = NewSheet(kSpellFrames * kCell, rows * kCell);
    for (int row = 1; row < rows; ++row)
        for (int f = 0; f < kSpellFrames; ++f) {
            const QRect cell(f * kCell, row * kCell, kCell, kCell);
            QPainter p(&img);
            Crisp(p);
            p.setClipRect(cell);
            p.translate(cell.topLeft());
            kSpells[row - 1](p, f, f / 15.0);
        }
    return img;
}

QImage DrawArrows()
{
    const int rows = int(std::size(kArrows));
    QImage img = NewSheet(4 * kCell, rows * kCell);
    for (int row = 0; row < rows; ++row) {
        QImage right = NewSheet(kCell, kCell);
        {
            QPainter p(&right);
            Crisp(p);
            kArrows[row](p);
        }
        Outline(right, right.rect());
        QPainter p(&img);
        for (int dir = 0; dir < 4; ++dir)
            p.drawImage(dir * kCell, row * kCell, Turned(right, dir));
    }
    return img;
}

} // namespace mkmedia
