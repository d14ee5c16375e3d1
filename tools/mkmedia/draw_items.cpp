// Draws the item sheet: coins and food, weapons, armour and trinkets.
#include "draw_kit.h"
#include "mkmedia.h"

#include <functional>

namespace mkmedia {

namespace {

using ItemPainter = std::function<void(QPainter &)>;

// Painted from back to front: the liquid is set two pixels in from the sides of the glass and four
// down from its top, so a rim of glass stays visible around it.
void Potion(QPainter &p, const QColor &liquid, const QColor &shine)
{
    Box(p, 13, 4, 6, 3, kWood);          // cork
    Box(p, 13, 7, 6, 5, kStoneLight);     // neck
    Oval(p, 7, 10, 18, 18, kStoneLight); // glass
    Oval(p, 9, 14, 14, 13, liquid);
    Box(p, 11, 15, 2, 5, shine);
    Box(p, 19, 12, 2, 2, kWhite);
}

// The same oval is drawn twice, the dark one two pixels lower, so a dark edge shows below the face
// and gives the coin its thickness. The whole coin takes 12 x 9 pixels.
void Coin(QPainter &p, int x, int y)
{
    Oval(p, x, y + 2, 12, 7, kGoldDark);
    Oval(p, x, y, 12, 7, kGold);
    Box(p, x + 3, y + 2, 4, 1, kGoldLight);
}

// A blade held in the lower left, pointing up to the right; reach is where
// the tip ends (x, and 32 - x for y).
void Blade(QPainter &p, int reach, const QColor &guard)
{
    Line(p, 6, 26, 9, 23, kLeather, 3);             // grip
    Oval(p, 4, 26, 4, 4, guard);                    // pommel
    Line(p, 7, 18, 14, 25, guard, 2);               // cross guard
    // The blade goes on after the guard and so crosses over it. With reach 21 the tip lands at
    // (21, 11), with reach 28 at (28, 4); the thin light line then runs to the same tip.
    Line(p, 12, 20, reach, 32 - reach, kSteel, 3);  // blade
    Line(p, 13, 19, reach, 32 - reach, kSteelLight, 1);
}

// The shared cut of the body armours. The belt spans columns 8 to 24, the full width of the body
// below the sleeves; callers paint their own details over the result.
void Torso(QPainter &p, const QColor &fill, const QColor &shade)
{
    Poly(p,
         {{8, 5}, {13, 5}, {16, 9}, {19, 5}, {24, 5}, {28, 12}, {24, 15}, {24, 27}, {8, 27},
          {8, 15}, {4, 12}},
         fill);
    Box(p, 8, 20, 17, 2, shade);
    Line(p, 16, 10, 16, 19, shade);
}

// One 8 x 8 cell grid of pictures, row by row.
const ItemPainter kItems[] = {
    // Row 0: money, potions, food, a key.
    [](QPainter &p) {
        // Later coins cover earlier ones, so the order of these calls decides which coin lies on
        // top.
        Coin(p, 4, 19);
        Coin(p, 15, 21);
        Coin(p, 10, 15);
        Coin(p, 9, 10);
        Coin(p, 17, 14);
    },
    [](QPainter &p) { Potion(p, kRed, kRedLight); },
    [](QPainter &p) { Potion(p, kBlue, kBlueLight); },
    [](QPainter &p) { Potion(p, kGreen, kGreenLight); },
    [](QPainter &p) {
        Oval(p, 3, 11, 26, 15, kWood);
        Oval(p, 4, 9, 24, 13, kWoodLight);
        for (int x : {9, 15, 21})
            Line(p, x, 12, x + 3, 16, kWood);
    },
    [](QPainter &p) {
        Oval(p, 7, 10, 18, 17, kRed);
        Oval(p, 10, 13, 4, 5, kRedLight);
        Line(p, 16, 5, 16, 11, kWoodDark, 2);
        Poly(p, {{17, 8}, {22, 4}, {25, 6}, {20, 9}}, kGreen);
    },
    [](QPainter &p) {
        // The bone comes first so that the meat hides its upper end.
        Line(p, 17, 17, 25, 25, kPaper, 3);
        Oval(p, 23, 21, 6, 5, kPaper);
        Oval(p, 21, 25, 5, 5, kPaper);
        Oval(p, 4, 4, 18, 17, kWood);
        Oval(p, 7, 6, 8, 6, kWoodLight);
    },
    [](QPainter &p) {
        Oval(p, 3, 8, 13, 13, kGold);
        // Painting in the key colour punches a hole through the bow of the key. Outline then sees
        // empty pixels there and inks the inner edge as well.
        Oval(p, 7, 12, 5, 5, kKey);
        Box(p, 15, 13, 14, 4, kGold);
        Box(p, 16, 13, 12, 1, kGoldLight);
        Box(p, 22, 17, 2, 4, kGold);
        Box(p, 26, 17, 2, 6, kGold);
    },
    // Row 1: weapons.
    [](QPainter &p) { Blade(p, 21, kGoldDark); },
    [](QPainter &p) { Blade(p, 25, kSteelDark); },
    [](QPainter &p) { Blade(p, 28, kGold); },
    [](QPainter &p) {
        Line(p, 7, 27, 21, 7, kWood, 3);
        Poly(p, {{17, 3}, {27, 4}, {29, 15}, {20, 14}}, kSteel);
        Line(p, 27, 5, 28, 13, kSteelLight);
    },
    [](QPainter &p) {
        Line(p, 7, 26, 18, 14, kWood, 3);
        Oval(p, 15, 4, 13, 13, kSteelDark);
        Oval(p, 18, 6, 4, 4, kSteel);
        // Each point is the middle of a 2 x 2 spike, eight pixels from the centre of the head at
        // (21, 10), so the spikes stick out past its edge.
        for (QPoint s : {QPoint(21, 2), QPoint(29, 10), QPoint(13, 10), QPoint(21, 18)})
            Box(p, s.x() - 1, s.y() - 1, 2, 2, kSteel);
    },
    [](QPainter &p) {
        Line(p, 4, 29, 22, 11, kWood, 2);
        Poly(p, {{19, 10}, {29, 2}, {23, 13}}, kSteel);
        Line(p, 21, 10, 28, 3, kSteelLight);
        Line(p, 17, 12, 20, 15, kRed, 2);
    },
    [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kWood, 3, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 90 degrees and sweeping 180 gives the left half, whose ends meet the string
        // at column 17.
        p.drawArc(QRect(8, 3, 18, 26), 90 * 16, 180 * 16);
        Line(p, 17, 3, 17, 28, kPaper);
        Box(p, 6, 14, 3, 4, kLeather);
    },
    [](QPainter &p) {
        Line(p, 8, 29, 19, 9, kWood, 3);
        Oval(p, 16, 2, 11, 11, kPurple);
        Oval(p, 18, 4, 4, 4, kPurpleLight);
    },
    // Row 2: armour.
    [](QPainter &p) { Torso(p, kLeather, kWoodDark); },
    [](QPainter &p) {
        Torso(p, kSteel, kSteelDark);
        for (int y = 8; y < 26; y += 3)
            for (int x = 9 + (y % 2); x < 24; x += 3)
                Box(p, x, y, 1, 1, kSteelDark);
    },
    [](QPainter &p) {
        Torso(p, kSteelLight, kSteel);
        Box(p, 11, 10, 10, 8, kSteel);
        // Same rectangle as the belt in Torso, so the gold replaces the shade there; change both
        // together.
        Box(p, 8, 20, 17, 2, kGold);
        Box(p, 13, 5, 7, 2, kGold);
    },
    [](QPainter &p) {
        Oval(p, 7, 7, 18, 17, kLeather);
        Box(p, 4, 17, 24, 5, kWoodDark);
        Box(p, 10, 10, 4, 2, kWood);
    },
    [](QPainter &p) {
        Oval(p, 7, 4, 18, 18, kSteel);
        Box(p, 7, 13, 18, 13, kSteel);
        Box(p, 9, 16, 14, 2, kInk);
        // Drawn over the slit, this bar splits columns 9 to 22 into two eye holes of six pixels
        // each.
        Box(p, 15, 16, 2, 8, kSteelDark);
        Box(p, 10, 7, 4, 2, kSteelLight);
    },
    [](QPainter &p) {
        Oval(p, 4, 4, 24, 24, kWood);
        for (int x : {10, 16, 22})
            Line(p, x, 5, x, 26, kWoodDark);
        Oval(p, 13, 13, 6, 6, kSteel);
    },
    [](QPainter &p) {
        Poly(p, {{5, 4}, {27, 4}, {27, 16}, {16, 28}, {5, 16}}, kSteel);
        Box(p, 14, 6, 4, 18, kRed);
        Box(p, 8, 11, 16, 4, kRed);
        Line(p, 6, 5, 26, 5, kSteelLight);
    },
    [](QPainter &p) {
        Poly(p, {{7, 5}, {15, 5}, {15, 20}, {25, 21}, {26, 27}, {7, 27}}, kLeather);
        Box(p, 6, 5, 10, 4, kWoodDark);
        Box(p, 7, 25, 19, 2, kWoodDark);
    },
    // Row 3: trinkets and tools.
    [](QPainter &p) {
        Oval(p, 8, 11, 16, 15, kGold);
        // Another hole in the key colour. The stone has to follow it, since its lower rows reach
        // into the ring.
        Oval(p, 11, 14, 10, 9, kKey);
        Oval(p, 12, 5, 8, 8, kCyan);
        Box(p, 14, 7, 2, 2, kWhite);
    },
    [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGoldLight, 1));
        // From 0 degrees over 180 this is the upper half of the chain, ending at row 14, where the
        // two lines take over. The pendant is drawn last and covers their lower ends.
        p.drawArc(QRect(6, 2, 20, 24), 0, 180 * 16);
        Line(p, 6, 14, 12, 19, kGoldLight);
        Line(p, 25, 14, 19, 19, kGoldLight);
        Oval(p, 10, 17, 12, 12, kGold);
        Oval(p, 13, 20, 6, 6, kRed);
    },
    [](QPainter &p) {
        Box(p, 7, 7, 18, 18, kPaper);
        Oval(p, 5, 4, 22, 6, kPaperShade);
        Oval(p, 5, 22, 22, 6, kPaperShade);
        for (int y : {11, 14, 17, 20})
            Line(p, 10, y, y == 20 ? 17 : 21, y, kStone);
    },
    [](QPainter &p) {
        Box(p, 7, 4, 18, 23, kBlue);
        Box(p, 7, 4, 3, 23, kBlueDark);
        Box(p, 10, 25, 15, 2, kPaper);
        Oval(p, 13, 10, 8, 8, kGold);
    },
    [](QPainter &p) {
        Poly(p, {{16, 4}, {26, 12}, {16, 28}, {6, 12}}, kRed);
        Poly(p, {{16, 4}, {21, 12}, {16, 12}}, kRedLight);
        Line(p, 6, 12, 26, 12, kRedDark);
        Box(p, 11, 8, 2, 2, kWhite);
    },
    [](QPainter &p) {
        for (int x : {12, 16, 20}) {
            Line(p, x, 4, x, 12, kWood);
            // The tips touch row 0 of the cell. Outline stays inside the cell, so no ink can be
            // added above them.
            Poly(p, {{x - 2, 3}, {x, 0}, {x + 2, 3}}, kSteel);
        }
        // The quiver starts at row 10 and hides the lower ends of the shafts, so it must come
        // after the loop.
        Box(p, 9, 10, 14, 19, kLeather);
        Box(p, 9, 14, 14, 2, kWoodDark);
        Box(p, 9, 24, 14, 2, kWoodDark);
    },
    [](QPainter &p) {
        Line(p, 7, 28, 20, 9, kWood, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kSteel, 3, Qt::SolidLine, Qt::FlatCap));
        // The arc runs from 40 to 160 degrees, over the top and further down on the left than on
        // the right.
        p.drawArc(QRect(8, 3, 26, 22), 40 * 16, 120 * 16);
    },
    [](QPainter &p) {
        Poly(p, {{21, 16}, {29, 9}, {29, 23}}, kBlue);
        Oval(p, 3, 10, 22, 13, kBlueLight);
        Line(p, 8, 20, 20, 20, kBlue);
        Box(p, 7, 14, 2, 2, kInk);
        Line(p, 12, 11, 12, 21, kBlue);
    },
};

} // namespace

// A picture's place in kItems fixes its cell, so inserting one in the middle moves all that
// follow.
QImage DrawItems()
{
    const int count = int(std::size(kItems));
    // Rounds up so that a part-filled last row still gets its space: with eight to a row, 32
    // pictures need 4 rows and 33 need 5.
    const int rows = (count + kItemsPerRow - 1) / kItemsPerRow;
    QImage img = NewSheet(kItemsPerRow * kCell, rows * kCell);
    for (int n = 0; n < count; ++n) {
        const QRect cell((n % kItemsPerRow) * kCell, (n / kItemsPerRow) * kCell, kCell, kCell);
        {
            // The painter must be gone before Outline edits the image, hence the inner block. It
            // also drops the pens and brushes that some pictures set directly.
            QPainter p(&img);
            Crisp(p);
            // Keeps strokes that run past the edge out of the neighbouring cells; it is set before
            // the shift because cell is in sheet coordinates.
            p.setClipRect(cell);
            p.translate(cell.topLeft());
            kItems[n](p);
        }
        Outline(img, cell);
    }
    return img;
}

} // namespace mkmedia
