// Draws the three paperdoll sheets: heads, bodies and legs of a figure two
// tiles tall, in four looks each, for every direction and step.
#include "draw_kit.h"
#include "mkmedia.h"

namespace mkmedia {

namespace {

constexpr int kParts = 4;       // looks on each sheet
constexpr int kPartHeight = 64; // the upper 32 rows stand above the player's tile
// The values double as sheet positions: DrawPaperdoll casts its loop counters to Dir and Step, so
// renumbering either enum moves pictures on the sheet.
enum Dir { Up = 0, Down = 1, Left = 2, Right = 3 };
enum Step { StepA = 0, StepB = 1, Attack = 2 };

// A default-made QColor is not valid, and Head reads an invalid main colour as no hair; the bald
// entry of kHair depends on that.
struct Look {
    QColor main;
    QColor shade;
};

// Heads: bald, blond, brown, brown with a red band.
const Look kHair[kParts] = {{}, {kHairBlond, kGoldDark}, {kHairBrown, kWoodDark}, {kHairBrown, kRed}};
// Tunics: grey, green, blue, red.
const Look kTunic[kParts] = {
    {kStone, kStoneDark}, {kGreen, kGreenDark}, {kBlue, kBlueDark}, {kRed, kRedDark}};
// Trousers: grey, brown, blue, green.
const Look kTrousers[kParts] = {
    {kStoneDark, kShadow}, {kLeather, kWoodDark}, {kBlueDark, kShadow}, {kGreenDark, kShadow}};

// Takes no step, so the three cells of a direction show the same head. The face goes down first,
// then the hair, then the band; in another order the hair would cover the band.
void Head(QPainter &p, int part, Dir dir)
{
    const Look &hair = kHair[part];
    const bool band = part == 3;
    Box(p, 14, 28, 5, 6, kSkinShade); // neck
    Oval(p, 9, 14, 15, 16, kSkin);
    switch (dir) {
    case Down:
        if (hair.main.isValid()) {
            Oval(p, 8, 12, 17, 9, hair.main);
            Box(p, 8, 16, 2, 7, hair.main);
            Box(p, 23, 16, 2, 7, hair.main);
        }
        if (band)
            Box(p, 9, 17, 15, 2, hair.shade);
        Box(p, 12, 21, 2, 2, kInk);
        Box(p, 19, 21, 2, 2, kInk);
        Box(p, 15, 26, 3, 1, kSkinShade);
        break;
    case Up:
        if (hair.main.isValid())
            Oval(p, 8, 12, 17, 17, hair.main);
        else
            Box(p, 13, 17, 7, 2, kSkinShade);
        if (band) {
            Box(p, 9, 17, 15, 2, hair.shade);
            Box(p, 15, 19, 2, 5, hair.shade);
        }
        break;
    default: // facing left; right is its mirror
        Box(p, 8, 21, 2, 3, kSkin); // nose
        if (hair.main.isValid()) {
            Oval(p, 11, 12, 14, 10, hair.main);
            Box(p, 18, 16, 7, 10, hair.main);
        }
        if (band) {
            Box(p, 10, 17, 15, 2, hair.shade);
            Box(p, 24, 19, 3, 4, hair.shade);
        }
        Box(p, 11, 21, 2, 2, kInk);
        break;
    }
}

void Body(QPainter &p, int part, Dir dir, Step step)
{
    const Look &t = kTunic[part];
    if (dir == Left) {
        Box(p, 12, 33, 9, 15, t.main);
        Box(p, 12, 44, 9, 2, kLeather);
        if (step == Attack) {
            Box(p, 6, 36, 10, 4, t.shade);
            Box(p, 3, 36, 4, 4, kSkin);
        } else {
            const int swing = step == StepA ? -2 : 2;
            Box(p, 14 + swing, 35, 4, 11, t.shade);
            Box(p, 14 + swing, 46, 4, 3, kSkin);
        }
        return;
    }
    Box(p, 10, 33, 13, 14, t.main);
    Box(p, 10, 44, 13, 2, kLeather);
    if (dir == Down)
        Box(p, 15, 33, 3, 3, kSkinShade); // the neckline
    // One arm adds lift and the other subtracts it, so they swing opposite ways: in StepA the left
    // arm on the picture starts at row 33 and the right one at row 35. Attack gives 0 and leaves
    // the left arm at rest on row 34.
    const int lift = step == StepA ? -1 : step == StepB ? 1 : 0;
    Box(p, 6, 34 + lift, 4, 11, t.shade);
    Box(p, 6, 45 + lift, 4, 3, kSkin);
    if (step == Attack) {
        // The sword arm thrust forward: toward the viewer, or away.
        if (dir == Down) {
            Box(p, 23, 36, 4, 14, t.shade);
            Box(p, 23, 50, 4, 4, kSkin);
        } else {
            Box(p, 23, 33, 4, 7, t.shade);
            Box(p, 23, 33, 4, 2, kSkin);
        }
    } else {
        Box(p, 23, 34 - lift, 4, 11, t.shade);
        Box(p, 23, 45 - lift, 4, 3, kSkin);
    }
}

void Legs(QPainter &p, int part, Dir dir, Step step)
{
    const Look &t = kTrousers[part];
    // The boot is painted over the last trouser row: with lift 0 the trousers fill rows 47 to 59
    // and the boot rows 59 to 62, which leaves row 63 for the outline. A lift shortens the leg and
    // raises the boot with it. A bootDx of -1 moves the toe out one pixel and widens the boot by
    // one, so the heel stays in place.
    auto leg = [&](int x, int lift, int bootDx) {
        Box(p, x, 47, 5, 13 - lift, t.main);
        Box(p, x + bootDx, 59 - lift, 5 + (bootDx ? 1 : 0), 4, t.shade);
    };
    if (dir == Left) {
        if (step == StepB) {
            leg(13, 0, -1);
        } else {
            const int reach = step == Attack ? 2 : 0;
            leg(10 - reach, 0, -1);
            leg(17 + reach, 1, -1);
        }
        return;
    }
    if (step == Attack) {
        leg(10, 0, 0);
        leg(18, 0, 0);
    } else {
        leg(11, step == StepA ? 2 : 0, 0);
        leg(17, step == StepB ? 2 : 0, 0);
    }
}

// One direction and step of one part, outlined, in a cell 32 x 64.
QImage DollCell(DollLayer layer, int part, Dir dir, Step step)
{
    // Body and Legs have no case for Right and would draw it as a front or back view, so it has to
    // become a flipped Left before they are called.
    if (dir == Right)
        return DollCell(layer, part, Left, step).mirrored(true, false);
    QImage cell = NewSheet(kCell, kPartHeight);
    {
        // The inner block ends this painter before Outline changes the same image.
        QPainter p(&cell);
        Crisp(p);
        switch (layer) {
        case DollLayer::Heads: Head(p, part, dir); break;
        case DollLayer::Bodies: Body(p, part, dir, step); break;
        case DollLayer::Legs: Legs(p, part, dir, step); break;
        }
    }
    // Outlining cell by cell keeps a figure at its cell's edge from putting ink into the
    // neighbouring cell of the sheet.
    Outline(cell, cell.rect());
    return cell;
}

} // namespace

QImage DrawPaperdoll(DollLayer layer)
{
    QImage img = NewSheet(12 * kCell, kParts * kPartHeight);
    QPainter p(&img);
    // For example, Left (2) with StepB (1) of look 2 lands in column 7, at x 224 and y 128.
    for (int part = 0; part < kParts; ++part)
        for (int dir = 0; dir < 4; ++dir)
            for (int step = 0; step < 3; ++step)
                p.drawImage((dir * 3 + step) * kCell, part * kPartHeight,
                            DollCell(layer, part, Dir(dir), Step(step)));
    return img;
}

} // namespace mkmedia
