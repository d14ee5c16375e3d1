// Draws the effects sheet (the night tile and the speech-bubble pieces) and the
// weather sheet (rain and snow particles).
#include "draw_kit.h"
#include "mkmedia.h"

namespace mkmedia {

namespace {

constexpr int kEffectsPerRow = 5;

// Where each bubble piece's cell is cut from a 3 x 3 tile bubble: the corners,
// the edges and the inside.
struct BubblePiece {
    int piece;
    int col;
    int row;
};
constexpr BubblePiece kBubblePieces[] = {
    {10, 0, 0}, {16, 1, 0}, {11, 2, 0}, // top: left corner, edge, right corner
    {19, 0, 1}, {14, 1, 1}, {17, 2, 1}, // middle: left edge, inside, right edge
    {12, 0, 2}, {15, 1, 2}, {13, 2, 2}, // bottom: left corner, edge, right corner
};

// A speech bubble three tiles square: a paper body with an ink rim and a
// soft shade inside the lower rim. The client stretches a bubble by stamping
// the middle row, so every middle piece is the same from top to bottom.
QImage BubbleSource()
{
    QImage src = NewSheet(3 * kCell, 3 * kCell);
    QPainter p(&src);
    Crisp(p);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRect(0, 0, 3 * kCell - 1, 3 * kCell - 1), 6, 6);
    p.setPen(QPen(kPaperShade, 1));
    p.drawLine(5, 3 * kCell - 2, 3 * kCell - 6, 3 * kCell - 2);
    return src;
}

} // namespace

QImage DrawEffects()
{
    QImage img = NewSheet(kEffectsPerRow * kCell, 4 * kCell);
    QPainter p(&img);
    Crisp(p);
    // Cell 0: the night tile, laid over the view with a multiply, so any
    // black in it would turn that spot pitch dark.
    p.fillRect(0, 0, kCell, kCell, kNight);
    const QImage bubble = BubbleSource();
    for (const BubblePiece &b : kBubblePieces) {
        const QPoint at((b.piece % kEffectsPerRow) * kCell, (b.piece / kEffectsPerRow) * kCell);
        p.drawImage(at, bubble, QRect(b.col * kCell, b.row * kCell, kCell, kCell));
    }
    return img;
}

QImage DrawWeather()
{
    constexpr int c = 7; // cell size
    QImage img = NewSheet(4 * c, 2 * c);
    QPainter p(&img);
    Crisp(p);
    // Rain: a slanted streak, a shorter one; two splashes.
    Line(p, 4, 0, 2, 6, kBlueLight);
    Line(p, c + 4, 1, c + 3, 4, kBlueLight);
    Dot(img, c + 3, 6, kBlueLight);
    Box(p, 2 * c + 1, 5, 5, 1, kBlueLight);
    Dot(img, 2 * c, 4, kBlueLight);
    Dot(img, 2 * c + 6, 4, kBlueLight);
    Dot(img, 2 * c + 3, 3, kWhite);
    Box(p, 3 * c + 2, 5, 3, 1, kBlueLight);
    Dot(img, 3 * c + 1, 4, kBlueLight);
    Dot(img, 3 * c + 5, 4, kBlueLight);
    // Snow: a flake, a smaller one; a heap, a smaller heap.
    Box(p, 1, c + 3, 5, 1, kWhite);
    Box(p, 3, c + 1, 1, 5, kWhite);
    Box(p, 2, c + 2, 3, 3, kWhite);
    Box(p, c + 2, c + 3, 3, 1, kWhite);
    Box(p, c + 3, c + 2, 1, 3, kWhite);
    Box(p, 2 * c + 1, c + 5, 5, 2, kStoneLight);
    Box(p, 2 * c + 2, c + 4, 3, 2, kWhite);
    Box(p, 3 * c + 2, c + 5, 3, 2, kStoneLight);
    Box(p, 3 * c + 3, c + 5, 1, 1, kWhite);
    return img;
}

} // namespace mkmedia
