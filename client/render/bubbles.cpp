// Speech bubbles of players and NPCs: the frame of sheet pieces, then the wrapped text.
#include "render/bubbles.h"

#include "core/fixed_text.h"
#include "core/tables.h"
#include "render/draw_checks.h"
#include "render/game_font.h"
#include "render/names.h"
#include "render/surfaces.h"

#include <QPainter>

#include <algorithm>
#include <unordered_map>

namespace ov {
namespace {

constexpr int32_t kPiecesPerRow = 5;
constexpr int32_t kLineChars = 15; // a line closes before this many characters
constexpr int32_t kTextColor = 8;  // console grey

QRect PieceRect(int32_t piece)
{
    return QRect((piece % kPiecesPerRow) * PIC_X, (piece / kPiecesPerRow) * PIC_Y, PIC_X, PIC_Y);
}

// For each column of a piece, the first drawn (not key-coloured) row at or
// below each row: what a pile of stamps shows at each pixel.
using FirstSolid = std::array<std::array<int8_t, PIC_Y + 1>, PIC_X>;

const FirstSolid &PieceColumns(int32_t piece, const QRect &src)
{
    // Worked out once per piece for as long as the sheet stays the same picture.
    static std::array<FirstSolid, 20> cache;
    static std::array<qint64, 20> cachedFor{};
    const size_t slot = static_cast<size_t>(piece) % cache.size();
    const qint64 sheetKey = BubbleSheet.Image().cacheKey() ^ (static_cast<qint64>(piece) << 56);
    if (cachedFor[slot] == sheetKey && sheetKey != 0)
        return cache[slot];
    const auto key = BubbleSheet.ColorKey();
    const QImage &sheet = BubbleSheet.Image();
    for (int32_t col = 0; col < PIC_X; ++col) {
        auto &first = cache[slot][static_cast<size_t>(col)];
        first[PIC_Y] = PIC_Y;
        for (int32_t o = PIC_Y - 1; o >= 0; --o) {
            const QRgb px = sheet.pixel(src.x() + col, src.y() + o) & 0xFFFFFF;
            first[static_cast<size_t>(o)] = key && px == *key ? first[static_cast<size_t>(o + 1)] : static_cast<int8_t>(o);
        }
    }
    cachedFor[slot] = sheetKey;
    return cache[slot];
}

// Each pixel takes the last stamp whose piece is not transparent there, so
// every pixel is written at most once.
void StampPiece(Surface &target, int32_t x, int32_t yFirst, int32_t yLast, int32_t piece)
{
    if (yFirst == yLast) {
        target.BltFast(x, yFirst, BubbleSheet, PieceRect(piece), true);
        return;
    }
    const QRect src = PieceRect(piece);
    const int32_t lo = std::max(yFirst, 0);
    const int32_t hi = std::min(yLast, target.Height() - PIC_Y);
    if (lo > hi || x < 0 || x > target.Width() - PIC_X || BubbleSheet.IsNull() ||
        !BubbleSheet.Rect().contains(src) || piece < 0)
        return;
    const FirstSolid &first = PieceColumns(piece, src);
    const QImage &sheet = BubbleSheet.Image();
    QImage &dest = target.Image();
    uchar *destBits = dest.bits();
    const qsizetype destStride = dest.bytesPerLine();
    const uchar *srcBits = sheet.constBits();
    const qsizetype srcStride = sheet.bytesPerLine();
    // Rows that every stamp height covers show each column's first drawn pixel.
    std::array<QRgb, PIC_X> stretched{};
    std::array<QRgb, PIC_X> drawn{}; // all ones where the column has a drawn pixel
    for (int32_t col = 0; col < PIC_X; ++col) {
        const int32_t o = first[static_cast<size_t>(col)][0];
        drawn[static_cast<size_t>(col)] = o < PIC_Y ? ~QRgb(0) : 0;
        if (o < PIC_Y)
            stretched[static_cast<size_t>(col)] =
                reinterpret_cast<const QRgb *>(srcBits + (src.y() + o) * srcStride)[src.x() + col];
    }
    for (int32_t r = lo; r <= hi + PIC_Y - 1; ++r) {
        QRgb *out = reinterpret_cast<QRgb *>(destBits + r * destStride) + x;
        const size_t from = static_cast<size_t>(std::max(0, r - hi));
        const int32_t deepest = std::min(PIC_Y - 1, r - lo);
        if (from == 0 && deepest == PIC_Y - 1) {
            for (size_t col = 0; col < PIC_X; ++col)
                out[col] = (stretched[col] & drawn[col]) | (out[col] & ~drawn[col]);
            continue;
        }
        for (int32_t col = 0; col < PIC_X; ++col) {
            const int32_t o = first[static_cast<size_t>(col)][from];
            if (o <= deepest)
                out[col] = reinterpret_cast<const QRgb *>(srcBits + (src.y() + o) * srcStride)[src.x() + col];
        }
    }
}

// One row of the bubble: its left piece, its right piece and the middle pieces
// between them, stamped from yFirst to yLast.
void BubbleRow(Surface &target, int32_t bx, int32_t width, int32_t yFirst, int32_t yLast, int32_t left,
               int32_t right, int32_t middle)
{
    StampPiece(target, bx - 10, yFirst, yLast, left);
    StampPiece(target, bx + 32 * width - 42, yFirst, yLast, right);
    for (int32_t k = 1; k <= width - 2; ++k)
        StampPiece(target, bx + 32 * k - 10, yFirst, yLast, middle);
}

// The bubble's frame for `last` + 1 lines of text, its top-left text corner at (bx, by).
void BubbleFrame(Surface &target, int32_t bx, int32_t by, int32_t width, int32_t last)
{
    BubbleRow(target, bx, width, by - 10, by - 10, BUBBLE_TOP_LEFT, BUBBLE_TOP_RIGHT, BUBBLE_TOP);
    if (last >= 1)
        BubbleRow(target, bx, width, by - 4, by + 32 * (last - 2) - 4, BUBBLE_LEFT, BUBBLE_RIGHT, BUBBLE_INSIDE);
    BubbleRow(target, bx, width, by + 16 * last - 4, by + 16 * last - 4, BUBBLE_BOTTOM_LEFT, BUBBLE_BOTTOM_RIGHT,
              BUBBLE_BOTTOM);
}

// The pixels BubbleFrame covers when no piece is cut off by an edge.
QRect BubbleFrameRect(int32_t bx, int32_t by, int32_t width, int32_t last)
{
    int32_t bottom = by + 16 * last - 4 + PIC_Y;
    if (last >= 2)
        bottom = std::max(bottom, by + 32 * (last - 2) - 4 + PIC_Y);
    return QRect(QPoint(bx - 10, by - 10), QPoint(bx + 32 * width - 11, bottom - 1));
}

// Where each line of the text starts (lines left empty take no room).
template <typename Fn>
void ForEachLine(const BubbleText &wrapped, int32_t bx, int32_t by, int32_t width, Fn fn)
{
    int32_t ty = by;
    for (const std::string &line : wrapped.Lines) {
        if (line.empty())
            continue;
        fn(bx + 16 * width - 4 * static_cast<int32_t>(line.size()) - 7, ty, line);
        ty += 16;
    }
}

// A whole bubble composed once, for as long as its text, the effects sheet and
// the font stay the same: stamping the frame and writing the lines every frame
// for every speaker costs far more than laying down one finished picture.
struct ComposedBubble {
    Surface picture;
    QPoint topLeft; // of the picture, from the text's corner (bx, by)
    bool opaqueOrClear = false;
    int32_t width = 0; // in tiles, and the last line of the text, as BubbleWidth and WrapBubbleText give
    int32_t last = 0;
};

// Bubbles wholly inside the view by their text; those that cross its edge by
// their text and place, since the edge decides which pieces they lose.
struct BubbleCache {
    qint64 sheetKey = 0;
    uint32_t fontSerial = 0;
    std::unordered_map<std::string, ComposedBubble> inside;
    std::unordered_map<std::string, ComposedBubble> crossing;
};

constexpr size_t kMaxComposedBubbles = 512;
constexpr size_t kMaxCrossingBubbles = 128; // a speaker walking along an edge makes one a frame

// The bubble as the frame draws it with its text's corner at (bx, by) of a
// view `view` (given from that corner): pieces that would reach past the
// view's edge are left out, as their blits draw nothing, and the lines are cut
// at the edge. The picture covers what of the bubble lies in the view.
ComposedBubble Compose(const BubbleText &wrapped, int32_t width, const QRect &view)
{
    QRect box = BubbleFrameRect(0, 0, width, wrapped.Last);
    ForEachLine(wrapped, 0, 0, width, [&](int32_t x, int32_t y, const std::string &line) {
        box |= OutlinedTextRect(x, y, line);
    });
    // A piece lies inside the view exactly when it lies inside this part of
    // the bubble, so stamping on a picture of this part leaves out the same.
    box &= view;
    if (box.isEmpty())
        return {};
    Surface canvas = Surface::Transparent(box.width(), box.height());
    const int32_t bx = -box.left();
    const int32_t by = -box.top();
    BubbleFrame(canvas, bx, by, width, wrapped.Last);
    QPainter dc(&canvas.Image());
    ForEachLine(wrapped, bx, by, width, [&](int32_t x, int32_t y, const std::string &line) {
        DrawOutlinedText(&dc, x, y, line, ConsoleRgb(kTextColor));
    });
    dc.end();
    const bool opaqueOrClear = canvas.OpaqueOrClear();
    return {std::move(canvas), box.topLeft(), opaqueOrClear, width, wrapped.Last};
}

BubbleCache &ReadyCache()
{
    static BubbleCache cache;
    const qint64 sheetKey = BubbleSheet.Image().cacheKey();
    if (cache.sheetKey != sheetKey || cache.fontSerial != GameFontSerial()) {
        cache.inside.clear();
        cache.crossing.clear();
        cache.sheetKey = sheetKey;
        cache.fontSerial = GameFontSerial();
    }
    return cache;
}

// A bubble wholly inside the view, already composed: its text's corner for a
// speaker at (px, py) goes into (bx, by). Nothing when it is not kept or would
// cross the view's edge there.
const ComposedBubble *KeptInside(std::string_view text, int32_t px, int32_t py, int32_t &bx, int32_t &by)
{
    BubbleCache &cache = ReadyCache();
    static std::string key;
    key.assign(text);
    const auto it = cache.inside.find(key);
    if (it == cache.inside.end())
        return nullptr;
    bx = px + 32 - 16 * it->second.width - 6;
    by = py + 43;
    if (!BackBuffer.Rect().contains(BubbleFrameRect(bx, by, it->second.width, it->second.last)))
        return nullptr;
    return &it->second;
}

const ComposedBubble &ComposedFor(std::string_view text, const BubbleText &wrapped, int32_t width, int32_t bx,
                                  int32_t by, bool crossesEdge)
{
    BubbleCache &cache = ReadyCache();
    auto &kept = crossesEdge ? cache.crossing : cache.inside;
    if (kept.size() >= (crossesEdge ? kMaxCrossingBubbles : kMaxComposedBubbles))
        kept.clear();
    static std::string key;
    key.assign(text);
    if (crossesEdge) {
        key += '\0';
        key.append(reinterpret_cast<const char *>(&bx), sizeof bx);
        key.append(reinterpret_cast<const char *>(&by), sizeof by);
    }
    auto it = kept.find(key);
    if (it == kept.end()) {
        static const QRect kUncut(QPoint(-(1 << 20), -(1 << 20)), QPoint(1 << 20, 1 << 20));
        const QRect view = crossesEdge ? BackBuffer.Rect().translated(-bx, -by) : kUncut;
        it = kept.emplace(key, Compose(wrapped, width, view)).first;
    }
    return it->second;
}

} // namespace

void StampBubblePiece(int32_t x, int32_t yFirst, int32_t yLast, int32_t piece)
{
    StampPiece(BackBuffer, x, yFirst, yLast, piece);
}

int32_t BubbleWidth(std::string_view text)
{
    const int32_t n = static_cast<int32_t>(std::min<size_t>(TrimText(text).size(), 1000));
    return n >= kLineChars ? 6 : n * 9 / 32 + 2;
}

BubbleText WrapBubbleText(std::string_view text)
{
    BubbleText out;
    if (text.empty())
        return out;
    int32_t count = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        count += static_cast<int32_t>(std::min<size_t>(word.size(), 100000)) + 1;
        if (count < kLineChars) {
            out.Lines[static_cast<size_t>(out.Last)] += std::string(word) + " ";
            continue;
        }
        if (++out.Last == BUBBLE_LINES) {
            out.Last = BUBBLE_LINES - 1;
            break;
        }
        out.Lines[static_cast<size_t>(out.Last)] = TrimText(word) + " ";
        count = 0; // the word that opens a line does not count towards it
    }
    return out;
}

void BltBubblePiece(int32_t x, int32_t y, int32_t piece)
{
    BackBuffer.BltFast(x, y, BubbleSheet, PieceRect(piece), true);
}

void BltBubble(std::string_view text, int32_t px, int32_t py)
{
    // The pieces are written straight into the back buffer's pixels, which the
    // text painter draws on too: it can stay open meanwhile.
    const bool heldDC = TextDC != nullptr;
    int32_t bx = 0;
    int32_t by = 0;
    // A bubble seen before is found by its text alone, without wrapping it again.
    const ComposedBubble *kept = KeptInside(text, px, py, bx, by);
    if (!kept) {
        const int32_t width = BubbleWidth(text);
        bx = px + 32 - 16 * width - 6;
        by = py + 43;
        const BubbleText wrapped = WrapBubbleText(text);
        const bool crossesEdge = !BackBuffer.Rect().contains(BubbleFrameRect(bx, by, width, wrapped.Last));
        kept = &ComposedFor(text, wrapped, width, bx, by, crossesEdge);
    }
    const ComposedBubble &bubble = *kept;
    const QPoint at = QPoint(bx, by) + bubble.topLeft;
    if (bubble.opaqueOrClear) {
        // Laid as runs of drawn pixels rather than blended pixel by pixel: the
        // same result for a picture without half-covered pixels.
        BackBuffer.LayOpaque(at.x(), at.y(), bubble.picture);
    } else if (!bubble.picture.IsNull()) {
        GetBackBufferDC();
        if (TextDC)
            TextDC->drawImage(at, bubble.picture.Image());
    }
    if (!heldDC)
        ReleaseBackBufferDC();
}

void BltPlayerText(int32_t index)
{
    const PlayerRec *p = Player.Find(index);
    const ChatBubbleRec *bubble = PlayerBubble.Find(index);
    if (!p || !bubble || !OnMapTile(p->X, p->Y, "BltPlayerText"))
        return;
    BltBubble(bubble->Text, p->X * PIC_X + p->XOffset, p->Y * PIC_Y + p->YOffset);
}

void BltNpcText(int32_t slot, int32_t npc)
{
    const MapNpcRec *m = MapNpc.Find(slot);
    const NpcRec *rec = Npc.Find(npc);
    if (!m || !rec || !OnMapTile(m->X, m->Y, "BltNpcText"))
        return;
    BltBubble(rec->AttackSay.Trimmed(), m->X * PIC_X + m->XOffset, m->Y * PIC_Y + m->YOffset);
}

} // namespace ov
