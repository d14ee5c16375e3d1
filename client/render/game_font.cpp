// The game font and outlined text on a surface's painter.
#include "render/game_font.h"

#include "platform/font_families.h"
#include "platform/surface.h"
#include "platform/win1252.h"
#include "render/surfaces.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace ov {

QFont GameFont;

namespace {

// An outlined text drawn once, kept for the frames that show it again: names
// and bubbles stay the same for many frames, and drawing five passes of glyphs
// costs far more than laying down a finished picture.
struct CachedText {
    Surface picture; // transparent where nothing is written
    QPoint topLeft;  // of the picture, from the text's left end on its baseline
    bool opaqueOrClear = false; // no pixel half covered (the game's faces are not smoothed)
};

constexpr size_t kMaxCachedTexts = 2048;
// The pictures together stay below this; the cache starts afresh past it.
constexpr qsizetype kMaxCachedBytes = 32 * 1024 * 1024;

struct FontState {
    int ascent = 0; // text is placed by its top, the painter by its baseline; 0 until made
    uint32_t serial = 0;
    std::unordered_map<std::string, CachedText> texts;
    qsizetype bytes = 0; // of the cached pictures
};

FontState &State()
{
    static FontState state;
    return state;
}

// The box of the outlined text around its left end on the baseline: its
// glyphs and its advance; empty for a text with nothing to draw (blanks, tabs,
// characters without glyphs), whose box Qt reports far away from its origin.
QRect TextBox(const QString &s)
{
    const QFontMetrics fm(GameFont);
    if (fm.tightBoundingRect(s).isEmpty())
        return {};
    return fm.boundingRect(s)
        .united(QRect(0, -fm.ascent(), fm.horizontalAdvance(s), fm.height()))
        .adjusted(-1, -1, 1, 1);
}

// The text's picture; none (a null image) when it has nothing to draw. It
// never covers more than a text placed in the view can show: a view to either
// side and a view's height above and below the baseline (sized from the box
// alone, one name of tabs and letters could ask for gigabytes). The view's,
// whatever the painter draws on, so that the one picture kept for a text
// serves a bubble's or a shop cell's painter and the back buffer alike.
CachedText Render(const QString &s, QRgb color)
{
    const QRect limit(-VIEW_WIDTH, -VIEW_HEIGHT, 3 * VIEW_WIDTH, 2 * VIEW_HEIGHT);
    const QRect box = TextBox(s).intersected(limit);
    if (box.isEmpty())
        return {};
    CachedText out{Surface::Transparent(box.width(), box.height()), box.topLeft()};
    QPainter p(&out.picture.Image());
    p.translate(-box.topLeft());
    p.setFont(GameFont);
    p.setPen(QColor::fromRgb(color == 0 ? qRgb(55, 55, 55) : qRgb(0, 0, 0)));
    p.drawText(0, 1, s);
    p.drawText(0, -1, s);
    p.drawText(1, 0, s);
    p.drawText(-1, 0, s);
    p.setPen(QColor::fromRgb(color));
    p.drawText(0, 0, s);
    p.end();
    out.opaqueOrClear = out.picture.OpaqueOrClear();
    return out;
}

// Whether the painter draws on the back buffer as it is, with nothing of its
// own in between: the text's pixels can then be laid there directly.
bool PlainOnBackBuffer(const QPainter *dc)
{
    return dc->device() == &BackBuffer.Image() && dc->transform().type() == QTransform::TxNone &&
           !dc->hasClipping() && dc->compositionMode() == QPainter::CompositionMode_SourceOver &&
           dc->opacity() == 1.0;
}

} // namespace

void SetFont(std::string_view face, int32_t height)
{
    QFont font(InstalledFontFamily(face));
    // A cell height counts the line's ascent and descent; the glyphs proper are
    // about one seventh smaller.
    font.setPixelSize(std::max(1, height * 6 / 7));
    // The game's faces are bitmap fonts: crisp pixels, no smoothing.
    font.setStyleStrategy(QFont::NoAntialias);
    GameFont = font;
    State().ascent = std::max(1, QFontMetrics(font).ascent());
    State().texts.clear();
    State().bytes = 0;
    ++State().serial;
}

uint32_t GameFontSerial()
{
    return State().serial;
}

namespace {

FontState &ReadyState()
{
    FontState &state = State();
    if (state.ascent == 0)
        SetFont("Fixedsys", 14);
    return state;
}

} // namespace

QRect OutlinedTextRect(int32_t x, int32_t y, std::string_view text)
{
    if (text.empty())
        return {};
    const FontState &state = ReadyState();
    return TextBox(FromAnsi(text)).translated(x, y + state.ascent);
}

void DrawOutlinedText(QPainter *dc, int32_t x, int32_t y, std::string_view text, QRgb color)
{
    if (!dc || !dc->isActive() || text.empty())
        return;
    FontState &state = ReadyState();
    const QRgb rgb = color & 0xFFFFFF;
    // The text and its colour; one buffer reused, so that a frame of names
    // allocates nothing for its look-ups.
    static std::string key;
    key.assign(text);
    key += '\0';
    key.append(reinterpret_cast<const char *>(&rgb), sizeof rgb);
    auto it = state.texts.find(key);
    if (it == state.texts.end()) {
        CachedText made = Render(FromAnsi(text), rgb);
        const qsizetype bytes = made.picture.Image().sizeInBytes();
        if (state.texts.size() >= kMaxCachedTexts || state.bytes + bytes > kMaxCachedBytes) {
            state.texts.clear();
            state.bytes = 0;
        }
        state.bytes += bytes;
        it = state.texts.emplace(key, std::move(made)).first;
    }
    const CachedText &t = it->second;
    if (t.picture.IsNull())
        return;
    const QPoint at = QPoint(x, y + state.ascent) + t.topLeft;
    // Laid as runs of drawn pixels rather than blended pixel by pixel: the
    // same result for a picture without half-covered pixels.
    if (t.opaqueOrClear && PlainOnBackBuffer(dc))
        BackBuffer.LayOpaque(at.x(), at.y(), t.picture);
    else
        dc->drawImage(at, t.picture.Image());
}

} // namespace ov
