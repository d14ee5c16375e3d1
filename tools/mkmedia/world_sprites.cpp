// Sprite frames of the default media: people and slimes in four directions,
// two walking steps and an attack each. The people of the local world's
// classes come in pairs, a man and a woman (long hair and a skirt).
#include "world_art_parts.h"

#include <vector>

namespace mkmedia {
namespace {

// Draws each sprite as twelve 32 by 32 frames out of plain boxes and discs and saves them as
// numbered bitmaps. The table in Sprites holds the looks; DrawSprites walks it by sprite,
// direction and step and hands each entry to PersonFrame or SlimeFrame. Parts are painted back to
// front on a black canvas, so the order of the calls decides what covers what, and the outline
// comes last because it follows whatever is not black. Right is painted as left and mirrored at
// the end, so the drawing helpers only ever see up, down and left.
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
constexpr QRgb kInk = qRgb(28, 24, 22);
// The same black that Canvas fills with and Outline takes as background. A part painted in it
// would count as empty, so dark features use kInk, which differs from it.
constexpr QRgb kKeyBlack = 0xFF000000;

enum class Headgear { None, Hood, Helmet, Hat };
enum class Weapon { None, Sword, Staff, Bow, Spear };

struct Person {
    QRgb skin, hair, shirt, trousers, boots;
    Headgear headgear;
    Weapon weapon;
    QRgb gear; // headgear colour
    bool woman = false;
};

QRgb WeaponColor(Weapon w)
{
    switch (w) {
    case Weapon::Sword: return qRgb(214, 218, 230);
    case Weapon::Spear: return qRgb(200, 204, 214);
    case Weapon::Staff: return qRgb(132, 92, 52);
    case Weapon::Bow: return qRgb(150, 100, 50);
    // Only Weapon::None lands here, and neither caller paints with it: CarriedWeapon returns first
    // and StrikingWeapon takes the skin colour.
    default: return qRgb(0, 0, 0);
    }
}

// The weapon carried at the side while walking.
void CarriedWeapon(QImage &f, const Person &p, int dir)
{
    if (p.weapon == Weapon::None || dir == kUp)
        return;
    const QRgb c = WeaponColor(p.weapon);
    // In the side view column 9 lies clear of the body, which starts at 11. In the front view
    // column 23 belongs to the right arm, painted later, so when standing the arm and hand hide
    // rows 15 to 24 of a staff and it seems to be held.
    const int x = dir == kLeft ? 9 : 23;
    if (p.weapon == Weapon::Staff || p.weapon == Weapon::Spear) {
        Box(f, x, 5, 1, 24, c);
        if (p.weapon == Weapon::Spear)
            Box(f, x - 1, 3, 3, 3, qRgb(220, 224, 234));
        else
            Box(f, x - 1, 4, 3, 3, qRgb(120, 200, 250));
    } else if (p.weapon == Weapon::Bow) {
        Box(f, x, 13, 1, 12, c);
    } else {
        Box(f, x, 20, 1, 8, c);
        Box(f, x - 1, 20, 3, 1, qRgb(150, 110, 40));
    }
}

// The weapon thrust out in the facing direction.
void StrikingWeapon(QImage &f, const Person &p, int dir)
{
    const QRgb c = p.weapon == Weapon::None ? p.skin : WeaponColor(p.weapon);
    const int reach = p.weapon == Weapon::None ? 4 : 11;
    // The reach is chosen to fit the frame. Facing down, 11 rows from row 20 end at row 30 and
    // leave row 31 for the outline. Facing left, the box starts at column -1 and is clipped, so
    // columns 0 to 9 are painted; a bare hand covers only 6 to 9.
    switch (dir) {
    case kUp: Box(f, 22, 14 - reach, 2, reach + 2, c); break;
    case kDown: Box(f, 22, 20, 2, reach, c); break;
    default: Box(f, 10 - reach, 18, reach, 2, c); break; // left; right is its mirror
    }
    if (p.weapon == Weapon::Bow && dir != kUp && dir != kDown)
        Box(f, 3, 12, 1, 14, WeaponColor(Weapon::Bow));
}

// Paints over the finished body in layers: skin, hair, a woman's longer hair, then headgear. Each
// layer covers the one before, so headgear stays last and has to leave the eye pixels in row 10
// free.
void Head(QImage &f, const Person &p, int dir)
{
    Box(f, 11, 6, 10, 9, p.skin);
    if (dir == kUp) {
        Box(f, 11, 5, 10, 9, p.hair);
    } else if (dir == kDown) {
        Box(f, 11, 5, 10, 3, p.hair);
        Box(f, 11, 5, 1, 6, p.hair);
        Box(f, 20, 5, 1, 6, p.hair);
        f.setPixel(13, 10, kInk);
        f.setPixel(18, 10, kInk);
        Box(f, 15, 13, 2, 1, Shade(p.skin, -40));
    } else { // left; right is its mirror
        Box(f, 11, 5, 10, 3, p.hair);
        Box(f, 16, 5, 5, 7, p.hair);
        f.setPixel(12, 10, kInk);
    }
    if (p.woman) { // hair down to the shoulders
        if (dir == kUp) {
            // The hair reaches row 16 while the shirt starts at row 15, so it falls over the
            // shoulders. This works because the body is painted before the head.
            Box(f, 11, 5, 10, 12, p.hair);
        } else if (dir == kDown) {
            Box(f, 10, 6, 2, 10, p.hair);
            Box(f, 20, 6, 2, 10, p.hair);
        } else {
            Box(f, 16, 5, 6, 11, p.hair);
        }
    }
    switch (p.headgear) {
    case Headgear::Hood:
        Box(f, 10, 4, 12, 4, p.gear);
        // The strip covers columns 10 and 11, right beside the side view's eye at column 12; one
        // column more would hide it.
        Box(f, 10, 4, 2, 11, p.gear);
        Box(f, 20, 4, 2, 11, p.gear);
        // From behind the hood closes down to row 14, so a woman's hair still shows in rows 15 and
        // 16 below it.
        if (dir == kUp)
            Box(f, 10, 4, 12, 11, p.gear);
        break;
    case Headgear::Helmet:
        // The bowl ends at row 8 and only the edge columns go on to row 12, which keeps the eyes
        // in view.
        Box(f, 10, 4, 12, 5, p.gear);
        Box(f, 10, 4, 1, 9, p.gear);
        Box(f, 21, 4, 1, 9, p.gear);
        Box(f, 12, 5, 3, 1, Shade(p.gear, 50));
        break;
    case Headgear::Hat:
        Box(f, 8, 6, 16, 2, p.gear);
        Box(f, 12, 1, 8, 5, p.gear);
        break;
    case Headgear::None: break;
    }
}

// Builds one frame: step 0 stands, 1 strides and 2 strikes. The carried weapon goes under the body
// and the striking one over it.
QImage PersonFrame(const Person &p, int dir, int step)
{
    const int d = dir == kRight ? kLeft : dir; // right is drawn as left, then mirrored
    QImage f = Canvas(32, 32);
    // A weapon is either carried or thrust out; without this test the striking frame would show it
    // twice.
    if (step != 2)
        CarriedWeapon(f, p, d);
    // Legs: together, or apart for the second walking step.
    const bool apart = step == 1;
    if (d == kLeft) {
        Box(f, apart ? 11 : 13, 24, 3, 6, p.trousers);
        Box(f, apart ? 18 : 16, 24, 3, 6, Shade(p.trousers, -20));
        Box(f, apart ? 10 : 12, 29, 4, 2, p.boots);
        Box(f, apart ? 17 : 15, 29, 4, 2, p.boots);
    } else {
        // From the front and back the legs differ by one row and the stride swaps them: standing,
        // the boots start at rows 29 and 28, striding at 28 and 29. Alternating the two frames
        // gives the walk. No boot goes below row 30, so the outline has room.
        Box(f, 12, 24, 3, apart ? 5 : 6, p.trousers);
        Box(f, 17, 24, 3, apart ? 6 : 5, p.trousers);
        Box(f, 12, apart ? 28 : 29, 3, 2, p.boots);
        Box(f, 17, apart ? 29 : 28, 3, 2, p.boots);
    }
    // Body and arms.
    if (d == kLeft) {
        Box(f, 11, 15, 10, 9, p.shirt);
        const int armY = step == 2 ? 18 : apart ? 15 : 16;
        // The striking arm lies flat in rows 18 and 19, the same rows StrikingWeapon uses for its
        // side thrust, so the two join. Move them together.
        Box(f, step == 2 ? 9 : 13, armY, step == 2 ? 5 : 3, step == 2 ? 2 : 7, Shade(p.shirt, -25));
    } else {
        Box(f, 10, 15, 12, 9, p.shirt);
        // In the stride one arm rises a row and the other sinks a row, and the hands follow: an
        // arm of 8 rows from row 14 puts its hand at row 22.
        Box(f, 8, apart ? 14 : 15, 2, 8, Shade(p.shirt, -25));
        Box(f, 22, apart ? 16 : 15, 2, 8, Shade(p.shirt, -25));
        Box(f, 8, apart ? 22 : 23, 2, 2, p.skin);
        Box(f, 22, apart ? 24 : 23, 2, 2, p.skin);
    }
    Box(f, d == kLeft ? 11 : 10, 22, d == kLeft ? 10 : 12, 1, Shade(p.trousers, -40)); // belt
    if (p.woman) { // a skirt over the upper legs, wider at the hem
        Box(f, d == kLeft ? 11 : 10, 23, d == kLeft ? 10 : 12, 3, p.trousers);
        // The hem ends at row 27, so the lower legs and boots below it still show the stride.
        Box(f, d == kLeft ? 10 : 9, 26, d == kLeft ? 12 : 14, 2, Shade(p.trousers, -15));
    }
    Head(f, p, d);
    if (step == 2)
        StrikingWeapon(f, p, d);
    // Drawn after the last part so that the line runs round the whole figure, weapon included.
    Outline(f, kKeyBlack, kInk);
    return dir == kRight ? f.mirrored(true, false) : f;
}

// The three shapes share the same ground line at row 31: 22 + 9 at rest, 24 + 7 squashed and 20 +
// 11 when attacking. Change a centre and its vertical radius together, or the slime leaves the
// ground between steps.
QImage SlimeFrame(QRgb body, int dir, int step)
{
    const int d = dir == kRight ? kLeft : dir;
    QImage f = Canvas(32, 32);
    if (step == 2) {
        Disc(f, 16, 20, 10, 11, body);
        for (int x : {8, 14, 20})
            Box(f, x + 1, 8, 2, 4, Shade(body, -30));
    } else {
        Disc(f, 16, step == 1 ? 24 : 22, step == 1 ? 13 : 11, step == 1 ? 7 : 9, body);
    }
    Disc(f, 12, step == 1 ? 21 : 18, 3, 2, Shade(body, 60)); // shine
    // The face sinks with the squashed body. Seen from behind, neither eyes nor mouth are painted.
    const int eyeY = step == 1 ? 23 : 21;
    if (d == kDown) {
        Box(f, 12, eyeY, 2, 3, kInk);
        Box(f, 18, eyeY, 2, 3, kInk);
    } else if (d == kLeft) {
        Box(f, 9, eyeY, 2, 3, kInk);
        Box(f, 14, eyeY, 2, 3, kInk);
    }
    if (step == 2 && d != kUp)
        Box(f, d == kLeft ? 9 : 13, eyeY + 5, 6, 2, qRgb(120, 20, 30));
    Outline(f, kKeyBlack, Shade(body, -90));
    return dir == kRight ? f.mirrored(true, false) : f;
}

// The classes' people. A woman differs by her hair colour too, so the two
// are told apart at a glance.
struct ClassLook {
    QRgb skin, manHair, womanHair, shirt, trousers, boots;
    Headgear headgear;
    Weapon weapon;
    QRgb gear;
};
constexpr ClassLook kWarrior = {qRgb(232, 190, 150), qRgb(70, 50, 30), qRgb(170, 80, 40), qRgb(150, 96, 50),
                                qRgb(90, 70, 50), qRgb(50, 40, 30), Headgear::Helmet, Weapon::Sword,
                                qRgb(176, 182, 196)};
constexpr ClassLook kRanger = {qRgb(226, 182, 142), qRgb(120, 80, 40), qRgb(230, 190, 90), qRgb(70, 120, 50),
                               qRgb(110, 90, 56), qRgb(80, 56, 30), Headgear::Hood, Weapon::Bow, qRgb(50, 100, 44)};
constexpr ClassLook kMage = {qRgb(240, 204, 170), qRgb(150, 150, 160), qRgb(40, 30, 60), qRgb(50, 70, 170),
                             qRgb(40, 56, 140), qRgb(40, 36, 70), Headgear::Hat, Weapon::Staff, qRgb(40, 50, 130)};
constexpr ClassLook kCleric = {qRgb(236, 196, 160), qRgb(90, 60, 40), qRgb(120, 60, 40), qRgb(232, 228, 210),
                               qRgb(200, 170, 70), qRgb(120, 90, 50), Headgear::Hood, Weapon::Staff,
                               qRgb(210, 180, 80)};

// The values are placed by position, so their order must match the fields of Person. Within a pair
// only the hair colour and the woman flag differ.
Person Dressed(const ClassLook &k, bool woman)
{
    return {k.skin, woman ? k.womanHair : k.manHair, k.shirt, k.trousers, k.boots, k.headgear, k.weapon, k.gear, woman};
}

// The slime flag decides which of the other two fields is read, so the unused one may stay empty
// or zero.
struct SpriteDef {
    bool slime;
    Person person;
    QRgb slimeColor;
};

// An entry's place in the list is its sprite number and fixes its file names. New looks belong at
// the end; one put in the middle would renumber every sprite after it.
const std::vector<SpriteDef> &Sprites()
{
    static const std::vector<SpriteDef> list = {
        // 0 adventurer
        {false, {qRgb(238, 196, 160), qRgb(110, 70, 36), qRgb(50, 90, 200), qRgb(70, 60, 50), qRgb(60, 40, 26),
                 Headgear::None, Weapon::Sword, 0}, 0},
        // 1 mage
        {false, {qRgb(238, 196, 160), qRgb(220, 220, 220), qRgb(120, 60, 170), qRgb(100, 50, 150), qRgb(60, 40, 60),
                 Headgear::Hood, Weapon::Staff, qRgb(100, 46, 146)}, 0},
        // 2 ranger
        {false, {qRgb(226, 180, 140), qRgb(200, 150, 60), qRgb(60, 130, 60), qRgb(90, 80, 50), qRgb(70, 50, 30),
                 Headgear::None, Weapon::Bow, 0}, 0},
        // 3 villager
        {false, {qRgb(240, 200, 166), qRgb(60, 40, 30), qRgb(170, 120, 70), qRgb(90, 90, 110), qRgb(70, 50, 30),
                 Headgear::Hat, Weapon::None, qRgb(200, 170, 90)}, 0},
        // 4 guard
        {false, {qRgb(230, 190, 150), qRgb(80, 60, 40), qRgb(150, 156, 170), qRgb(70, 70, 80), qRgb(50, 50, 56),
                 Headgear::Helmet, Weapon::Spear, qRgb(170, 176, 190)}, 0},
        // 5 green slime
        {true, {}, qRgb(80, 190, 70)},
        // 6 skeleton
        {false, {qRgb(230, 228, 214), qRgb(230, 228, 214), qRgb(200, 198, 186), qRgb(190, 188, 176),
                 qRgb(170, 168, 156), Headgear::None, Weapon::Sword, 0}, 0},
        // 7 merchant
        {false, {qRgb(236, 190, 150), qRgb(40, 30, 30), qRgb(220, 140, 40), qRgb(110, 70, 40), qRgb(60, 40, 26),
                 Headgear::Hat, Weapon::None, qRgb(150, 40, 40)}, 0},
        // 8 knight
        {false, {qRgb(232, 192, 156), qRgb(60, 40, 30), qRgb(180, 40, 40), qRgb(80, 80, 90), qRgb(40, 40, 46),
                 Headgear::Helmet, Weapon::Sword, qRgb(196, 200, 210)}, 0},
        // 9 blue slime
        {true, {}, qRgb(70, 130, 220)},
        // 10, 11 warrior: steel helmet, sword, a leather tunic
        {false, Dressed(kWarrior, false), 0},
        {false, Dressed(kWarrior, true), 0},
        // 12, 13 ranger: green hood, bow
        {false, Dressed(kRanger, false), 0},
        {false, Dressed(kRanger, true), 0},
        // 14, 15 mage: blue robe and pointed hat, staff
        {false, Dressed(kMage, false), 0},
        {false, Dressed(kMage, true), 0},
        // 16, 17 cleric: white and gold robe, hood, staff
        {false, Dressed(kCleric, false), 0},
        {false, Dressed(kCleric, true), 0},
    };
    return list;
}

} // namespace

int DrawSprites(const QString &gfx)
{
    const auto &list = Sprites();
    for (size_t s = 0; s < list.size(); ++s)
        for (int dir = 0; dir < 4; ++dir)
            for (int step = 0; step < 3; ++step) {
                const QImage frame = list[s].slime ? SlimeFrame(list[s].slimeColor, dir, step)
                                                   : PersonFrame(list[s].person, dir, step);
                // The knight, sprite 8, facing left in the stride, becomes 8 * 12 + 2 * 3 + 1 =
                // 103. The 18 sprites fill the numbers 0 to 215. The folder name is appended
                // directly, so gfx must end in a slash.
                SaveBmp(frame, gfx + "Sprites/" + QString::number(static_cast<int>(s) * 12 + dir * 3 + step) + ".bmp");
            }
    return static_cast<int>(list.size());
}

} // namespace mkmedia
