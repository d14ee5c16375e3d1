// The game font and outlined text on a surface's painter.
#include "render/game_font.h"

#include "platform/font_families.h"
#include "platform/win1252.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace ov {

QFont GameFont;

namespace {

bool &FontMade()
{
    static bool made = false;
    return made;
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
    FontMade() = true;
}

void DrawOutlinedText(QPainter *dc, int32_t x, int32_t y, std::string_view text, QRgb color)
{
    if (!dc || !dc->isActive() || text.empty())
        return;
    if (!FontMade())
        SetFont("Fixedsys", 14);
    dc->setFont(GameFont);
    dc->setBackgroundMode(Qt::TransparentMode);
    const QString s = FromAnsi(text);
    const int baseline = y + QFontMetrics(GameFont).ascent();
    const QRgb rgb = color & 0xFFFFFF;
    dc->setPen(QColor::fromRgb(rgb == 0 ? qRgb(55, 55, 55) : qRgb(0, 0, 0)));
    dc->drawText(x, baseline + 1, s);
    dc->drawText(x, baseline - 1, s);
    dc->drawText(x + 1, baseline, s);
    dc->drawText(x - 1, baseline, s);
    dc->setPen(QColor::fromRgb(rgb));
    dc->drawText(x, baseline, s);
}

} // namespace ov
