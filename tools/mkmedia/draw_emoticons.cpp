// Draws the emoticon sheet (a little thought bubble with a face or a sign) and
// names the chat words that show each one.
#include "draw_kit.h"
#include "mkmedia.h"

#include <functional>

namespace mkmedia {

namespace {

// Signs drawn from small pixel patterns (no fonts: the sheet must come out the
// same on every machine). '#' is a pixel.
struct Glyph {
    int width;
    // The number of strings sets the glyph's height. DrawGlyph reads width characters from each
    // one without checking, so no row may be shorter than width.
    std::vector<const char *> rows;
};

const Glyph kQuestion{5, {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}};
const Glyph kBang{1, {"#", "#", "#", "#", "#", ".", "#"}};
const Glyph kZed{5, {"#####", "...#.", "..#..", ".#...", "#####"}};
const Glyph kNote{5, {"..###", "..#.#", "..#.#", "..#..", "###..", "###..", ".#..."}};

// x and y give the glyph's top left corner, and each '#' grows into a square of scale x scale
// pixels: kQuestion, 5 x 7, fills 10 x 14 pixels at scale 2.
void DrawGlyph(QPainter &p, const Glyph &g, int x, int y, int scale, const QColor &colour)
{
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (int c = 0; c < g.width; ++c)
            if (g.rows[r][c] == '#')
                p.fillRect(x + c * scale, y + int(r) * scale, scale, scale, colour);
}

void Face(QPainter &p, const QColor &skin)
{
    Oval(p, 8, 5, 17, 17, skin, kInk);
}

void Eyes(QPainter &p)
{
    Box(p, 12, 10, 2, 3, kInk);
    Box(p, 19, 10, 2, 3, kInk);
}

using EmotePainter = std::function<void(QPainter &)>;

// Row n - 1 holds emoticon n.
const EmotePainter kEmoticons[] = {
    [](QPainter &p) { // 1 happy
        Face(p, kYellow);
        Eyes(p);
        // The mouth corners sit one row above the bar, which makes the smile; the sad face puts
        // them one row below it.
        Box(p, 12, 16, 1, 1, kInk);
        Box(p, 13, 17, 7, 1, kInk);
        Box(p, 20, 16, 1, 1, kInk);
    },
    [](QPainter &p) { // 2 sad
        Face(p, kYellow);
        Eyes(p);
        Box(p, 13, 17, 7, 1, kInk);
        Box(p, 12, 18, 1, 1, kInk);
        Box(p, 20, 18, 1, 1, kInk);
        Box(p, 20, 13, 1, 3, kBlueLight);
    },
    [](QPainter &p) { // 3 angry
        Face(p, kRedLight);
        Line(p, 11, 8, 14, 10, kInk);
        Line(p, 22, 8, 19, 10, kInk);
        Box(p, 12, 11, 2, 2, kInk);
        Box(p, 19, 11, 2, 2, kInk);
        Box(p, 13, 17, 7, 2, kInk);
    },
    [](QPainter &p) { // 4 surprised
        Face(p, kYellow);
        Box(p, 12, 9, 2, 4, kInk);
        Box(p, 19, 9, 2, 4, kInk);
        Oval(p, 14, 15, 5, 5, kInk);
    },
    [](QPainter &p) { // 5 heart
        Oval(p, 8, 6, 9, 9, kRed);
        Oval(p, 16, 6, 9, 9, kRed);
        Poly(p, {{8, 11}, {25, 11}, {16, 21}}, kRed);
        Box(p, 11, 8, 2, 2, kRedLight);
    },
    [](QPainter &p) { DrawGlyph(p, kQuestion, 11, 5, 2, kBlue); },  // 6 question
    [](QPainter &p) { DrawGlyph(p, kBang, 15, 5, 2, kRed); },       // 7 exclamation
    [](QPainter &p) {                                                // 8 sleepy
        DrawGlyph(p, kZed, 8, 11, 2, kBlue);
        DrawGlyph(p, kZed, 19, 6, 1, kBlueLight);
    },
    [](QPainter &p) { // 9 laughing
        Face(p, kYellow);
        Line(p, 11, 11, 13, 9, kInk);
        Line(p, 13, 9, 15, 11, kInk);
        Line(p, 18, 11, 20, 9, kInk);
        Line(p, 20, 9, 22, 11, kInk);
        Poly(p, {{11, 14}, {22, 14}, {19, 19}, {14, 19}}, kInk);
        // The red goes on after the mouth, or the ink would cover it.
        Box(p, 14, 17, 5, 2, kRed);
    },
    [](QPainter &p) { // 10 singing
        DrawGlyph(p, kNote, 8, 6, 2, kPurple);
        DrawGlyph(p, kNote, 20, 4, 1, kPurpleLight);
    },
};

} // namespace

// The numbers are one-based places in kEmoticons, so reordering that table means renumbering here.
// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Emote> &DefaultEmotes()
{
    static const std::vector<Emote> emotes = {
        {":)", 1}, {":(", 2}, {">:(", 3}, {":o", 4}, {"<3", 5},
        {"??", 6}, {"wow", 7}, {"zzz", 8}, {":d", 9}, {"la la", 10},
    };
    return emotes;
}

QImage DrawEmoticons()
{
    const int count = int(std::size(kEmoticons));
    QImage img = NewSheet(kCell, count * kCell);
    for (int n = 0; n < count; ++n) {
        const QRect cell(0, n * kCell, kCell, kCell);
        {
            // A fresh painter for each cell keeps pens, clips and shifts from carrying over, and
            // the inner block ends it before Outline works on the pixels directly.
            QPainter p(&img);
            Crisp(p);
            // The clip comes before the shift because cell is in sheet coordinates; set after
            // translate, it would be moved down by the cell's offset a second time.
            p.setClipRect(cell);
            p.translate(cell.topLeft());
            // The bubble, its tail toward the player below, then the sign.
            Oval(p, 2, 1, 29, 25, kPaper);
            Poly(p, {{7, 21}, {5, 29}, {14, 24}}, kPaper);
            // The smaller paper oval goes over this band and ends at row 20, so shade is left
            // along the bubble's lower side.
            Box(p, 6, 18, 20, 5, kPaperShade);
            Oval(p, 4, 2, 25, 19, kPaper);
            kEmoticons[n](p);
        }
        Outline(img, cell);
    }
    return img;
}

} // namespace mkmedia
