// Toolbar pictographs: each drawn in a unit square mapped onto the tile, filled
// with the skin's accent and outlined in its deepest colour.
#include "skins_icons.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>

namespace mkmedia {
namespace {

// Maps unit coordinates (0 to 1) onto the pictograph's square inside the tile.
class Unit {
public:
    // The margin is a fifth of the tile's width on each side, so a 44-pixel tile gives a margin of
    // 8.8 and a drawing square of 26.4. Only the width is measured, so the tile has to be square
    // for the pictograph to sit in its middle.
    explicit Unit(const QRect &tile)
    {
        const double margin = tile.width() * 0.2;
        origin_ = QPointF(tile.x() + margin, tile.y() + margin);
        size_ = tile.width() - 2 * margin;
    }
    // The origin is the top left corner and y grows downwards, as in the painter's own
    // coordinates.
    QPointF P(double x, double y) const { return origin_ + QPointF(x * size_, y * size_); }
    QRectF R(double x, double y, double w, double h) const { return QRectF(P(x, y), QSizeF(w * size_, h * size_)); }
    // Scales a length without the origin's offset, for radii and pen widths.
    double L(double d) const { return d * size_; }

private:
    QPointF origin_;
    double size_ = 0;
};

// Takes corners in unit coordinates and maps them itself, so callers must not pass them through P
// first.
QPainterPath Polygon(const Unit &u, std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &q : points) {
        if (first)
            path.moveTo(u.P(q.x(), q.y()));
        else
            path.lineTo(u.P(q.x(), q.y()));
        first = false;
    }
    // Filling would close the shape anyway, but the outline would lack its last edge without this.
    path.closeSubpath();
    return path;
}

// The outline is 1.4 painter units wide whatever the tile's size. The dark pen and the accent
// brush stay set on the painter afterwards, so a caller that goes on drawing must replace what it
// doesn't want.
void Fill(QPainter &p, const QPainterPath &path, const Theme &t)
{
    p.setPen(QPen(t.deep, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t.accent);
    p.drawPath(path);
}

// A thick stroke in the accent colour over a thicker dark one.
void Stroke(QPainter &p, const QPainterPath &path, const Unit &u, double width, const Theme &t)
{
    // An open path is still filled when a brush is set, which would turn an arc into a solid
    // segment.
    p.setBrush(Qt::NoBrush);
    // The extra 2.6 leaves a dark rim of 1.3 on each side once the accent stroke covers the
    // middle.
    p.setPen(QPen(t.deep, u.L(width) + 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(t.accent, u.L(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Bag(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath body;
    body.moveTo(u.P(0.38, 0.3));
    body.cubicTo(u.P(0.05, 0.45), u.P(0.05, 0.95), u.P(0.5, 0.95));
    body.cubicTo(u.P(0.95, 0.95), u.P(0.95, 0.45), u.P(0.62, 0.3));
    body.closeSubpath();
    Fill(p, body, t);
    Fill(p, Polygon(u, {{0.32, 0.06}, {0.68, 0.06}, {0.6, 0.3}, {0.4, 0.3}}), t);
    // The tie is drawn last to cover the seam where neck and body meet at y 0.3.
    QPainterPath tie;
    tie.moveTo(u.P(0.34, 0.3));
    tie.lineTo(u.P(0.66, 0.3));
    p.setPen(QPen(t.deep, u.L(0.08)));
    p.drawPath(tie);
}

void Shield(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath s;
    s.moveTo(u.P(0.5, 0.04));
    s.lineTo(u.P(0.9, 0.18));
    s.quadTo(u.P(0.9, 0.72), u.P(0.5, 0.96));
    s.quadTo(u.P(0.1, 0.72), u.P(0.1, 0.18));
    s.closeSubpath();
    Fill(p, s, t);
    // The second moveTo starts a separate line, so both bars of the cross share one path and one
    // pen.
    QPainterPath cross;
    cross.moveTo(u.P(0.5, 0.2));
    cross.lineTo(u.P(0.5, 0.8));
    cross.moveTo(u.P(0.28, 0.42));
    cross.lineTo(u.P(0.72, 0.42));
    p.setPen(QPen(t.deep, u.L(0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
}

void Spark(QPainter &p, const Unit &u, const Theme &t)
{
    // Tips and inner corners alternate around the centre, which gives a four-pointed star; the
    // smaller one below is built the same way.
    Fill(p,
         Polygon(u, {{0.45, 0.04}, {0.56, 0.36}, {0.88, 0.46}, {0.56, 0.56}, {0.45, 0.9}, {0.34, 0.56},
                     {0.02, 0.46}, {0.34, 0.36}}),
         t);
    Fill(p, Polygon(u, {{0.82, 0.66}, {0.86, 0.8}, {0.98, 0.84}, {0.86, 0.88}, {0.82, 1.0}, {0.78, 0.88},
                        {0.66, 0.84}, {0.78, 0.8}}),
         t);
}

void Chart(QPainter &p, const Unit &u, const Theme &t)
{
    const double heights[3] = {0.4, 0.65, 0.9};
    for (int i = 0; i < 3; ++i) {
        QPainterPath bar;
        // The top is 0.96 minus the height because y grows downwards, so the bars share a base
        // line at 0.96. The last bar starts at x 0.7 and reaches up to 0.06.
        bar.addRect(u.R(0.08 + i * 0.31, 0.96 - heights[i], 0.22, heights[i]));
        Fill(p, bar, t);
    }
}

void Banner(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath pole;
    pole.moveTo(u.P(0.2, 0.04));
    pole.lineTo(u.P(0.2, 0.98));
    Stroke(p, pole, u, 0.07, t);
    Fill(p, Polygon(u, {{0.24, 0.08}, {0.92, 0.08}, {0.76, 0.3}, {0.92, 0.52}, {0.24, 0.52}}), t);
}

void People(QPainter &p, const Unit &u, const Theme &t)
{
    // The rear figure is drawn first so that the front one overlaps it. Head and shoulders are two
    // outlines in one path.
    QPainterPath back;
    back.addEllipse(u.P(0.68, 0.26), u.L(0.14), u.L(0.14));
    back.moveTo(u.P(0.42, 0.78));
    back.quadTo(u.P(0.44, 0.44), u.P(0.68, 0.44));
    back.quadTo(u.P(0.96, 0.44), u.P(0.98, 0.78));
    back.closeSubpath();
    Fill(p, back, t);
    QPainterPath front;
    front.addEllipse(u.P(0.36, 0.38), u.L(0.17), u.L(0.17));
    front.moveTo(u.P(0.02, 0.98));
    front.quadTo(u.P(0.04, 0.6), u.P(0.36, 0.6));
    front.quadTo(u.P(0.7, 0.6), u.P(0.72, 0.98));
    front.closeSubpath();
    Fill(p, front, t);
}

void Exchange(QPainter &p, const Unit &u, const Theme &t)
{
    Fill(p,
         Polygon(u, {{0.04, 0.24}, {0.62, 0.24}, {0.62, 0.08}, {0.96, 0.32}, {0.62, 0.56}, {0.62, 0.4},
                     {0.04, 0.4}}),
         t);
    // The second arrow points the other way, and its head fits under the first one's shaft without
    // touching it.
    Fill(p,
         Polygon(u, {{0.96, 0.62}, {0.38, 0.62}, {0.38, 0.46}, {0.04, 0.72}, {0.38, 0.96}, {0.38, 0.8},
                     {0.96, 0.8}}),
         t);
}

void Rise(QPainter &p, const Unit &u, const Theme &t)
{
    Fill(p,
         Polygon(u, {{0.5, 0.04}, {0.92, 0.48}, {0.66, 0.48}, {0.66, 0.96}, {0.34, 0.96}, {0.34, 0.48},
                     {0.08, 0.48}}),
         t);
}

void Letter(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath env;
    env.addRect(u.R(0.04, 0.2, 0.92, 0.6));
    Fill(p, env, t);
    QPainterPath flap;
    flap.moveTo(u.P(0.06, 0.22));
    flap.lineTo(u.P(0.5, 0.56));
    flap.lineTo(u.P(0.94, 0.22));
    p.setPen(QPen(t.deep, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

void Globe(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath ball;
    ball.addEllipse(u.P(0.5, 0.5), u.L(0.46), u.L(0.46));
    Fill(p, ball, t);
    p.setPen(QPen(t.deep, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(u.P(0.5, 0.5), u.L(0.18), u.L(0.46));
    p.drawLine(u.P(0.04, 0.5), u.P(0.96, 0.5));
    p.drawLine(u.P(0.5, 0.04), u.P(0.5, 0.96));
    // These lines end just inside the ball, whose edge at this height lies at about x 0.1 and 0.9.
    p.drawLine(u.P(0.14, 0.28), u.P(0.86, 0.28));
    p.drawLine(u.P(0.14, 0.72), u.P(0.86, 0.72));
}

void Resync(QPainter &p, const Unit &u, const Theme &t)
{
    const QRectF circle = u.R(0.12, 0.12, 0.76, 0.76);
    for (int half = 0; half < 2; ++half) {
        QPainterPath arc;
        // Qt counts degrees counter-clockwise from three o'clock. The arcs run from 20 to 150 and
        // from 200 to 330, leaving gaps of 50 degrees for the arrow heads.
        arc.arcMoveTo(circle, 20 + half * 180);
        arc.arcTo(circle, 20 + half * 180, 130);
        Stroke(p, arc, u, 0.12, t);
    }
    // Arrow heads at the ends of the two arcs (150 and 330 degrees).
    for (int half = 0; half < 2; ++half) {
        // For the first head, 150 degrees gives a base centre near (0.17, 0.31) and a tip near
        // (0.07, 0.48). The sine is subtracted because y grows downwards, and 0.38 must match the
        // radius of the circle above.
        const double a = (150 + half * 180) * M_PI / 180;
        const double cx = 0.5 + 0.38 * std::cos(a), cy = 0.5 - 0.38 * std::sin(a);
        const double tx = -std::sin(a), ty = -std::cos(a); // along the arc, counter-clockwise
        const double nx = std::cos(a), ny = -std::sin(a);  // outward
        Fill(p,
             Polygon(u, {{cx + tx * 0.2, cy + ty * 0.2}, {cx + nx * 0.16, cy + ny * 0.16},
                         {cx - nx * 0.16, cy - ny * 0.16}}),
             t);
    }
}

void Gear(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        // Each tooth takes four of the 32 points: two on the outer radius, then two on the inner
        // one. Points 0 and 1 form the first tooth's top, 2 and 3 the gap after it.
        const double r = (i % 4 == 0 || i % 4 == 1) ? 0.48 : 0.34;
        const QPointF q = u.P(0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
        if (i == 0)
            gear.moveTo(q);
        else
            gear.lineTo(q);
    }
    gear.closeSubpath();
    gear.addEllipse(u.P(0.5, 0.5), u.L(0.14), u.L(0.14));
    // With this rule the inner ellipse becomes a hole that shows the tile, whichever way the two
    // outlines run.
    gear.setFillRule(Qt::OddEvenFill);
    Fill(p, gear, t);
}

void Power(QPainter &p, const Unit &u, const Theme &t)
{
    QPainterPath ring;
    const QRectF circle = u.R(0.1, 0.14, 0.8, 0.8);
    ring.arcMoveTo(circle, 120);
    // Sweeping 300 degrees from 120 ends at 60, which leaves a gap at the top for the upright bar.
    ring.arcTo(circle, 120, 300);
    ring.moveTo(u.P(0.5, 0.04));
    ring.lineTo(u.P(0.5, 0.5));
    Stroke(p, ring, u, 0.13, t);
}

} // namespace

void DrawToolIcon(QPainter &p, const QRect &r, ToolIcon icon, const Theme &t)
{
    // The pictograph functions change pen and brush freely; saving here gives the caller its
    // painter state back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(r.center()) + QPointF(0, -r.height() * 0.15), r.width() * 0.7);
    g.setColorAt(0, t.light);
    g.setColorAt(1, t.deep);
    p.setPen(QPen(t.frame, 1.5));
    p.setBrush(g);
    // The inset of 1 keeps the 1.5-wide outline inside the rectangle.
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
    const Unit u(r);
    // There is no default, so a new icon without a case here would show as a bare tile.
    switch (icon) {
    case ToolIcon::Bag: Bag(p, u, t); break;
    case ToolIcon::Shield: Shield(p, u, t); break;
    case ToolIcon::Spark: Spark(p, u, t); break;
    case ToolIcon::Chart: Chart(p, u, t); break;
    case ToolIcon::Banner: Banner(p, u, t); break;
    case ToolIcon::People: People(p, u, t); break;
    case ToolIcon::Exchange: Exchange(p, u, t); break;
    case ToolIcon::Rise: Rise(p, u, t); break;
    case ToolIcon::Letter: Letter(p, u, t); break;
    case ToolIcon::Globe: Globe(p, u, t); break;
    case ToolIcon::Resync: Resync(p, u, t); break;
    case ToolIcon::Gear: Gear(p, u, t); break;
    case ToolIcon::Power: Power(p, u, t); break;
    }
    p.restore();
}

} // namespace mkmedia
