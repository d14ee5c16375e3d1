// The skin painters' shared palette, file writer and drawing pieces.
#include "skin_art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace mkmedia {

// ---- skin.ini ----------------------------------------------------------------

void Ini::Set(const QString &section, const QString &key, const QString &value)
{
    // A section is looked up by name, so calls for different sections may be mixed freely and each
    // section is still written as one block.
    for (auto &s : sections_)
        if (s.first == section) {
            // Appended without looking for an equal key: setting a key twice writes two lines.
            s.second.push_back({key, value});
            return;
        }
    sections_.push_back({section, {{key, value}}});
}

void Ini::Box(const QString &section, const QString &prefix, double left, double top, double width, double height)
{
    Set(section, prefix + "Top", top);
    Set(section, prefix + "Left", left);
    Set(section, prefix + "Height", height);
    Set(section, prefix + "Width", width);
}

void Ini::Place(const QString &section, const QString &prefix, double left, double top)
{
    Set(section, prefix + "Top", top);
    Set(section, prefix + "Left", left);
}

QByteArray Ini::Bytes() const
{
    // Latin-1 holds one byte a character, so names and values outside that set would not survive.
    // A blank line closes each section.
    QByteArray out;
    for (const auto &s : sections_) {
        out += "[" + s.first.toLatin1() + "]\r\n";
        for (const auto &kv : s.second)
            out += kv.first.toLatin1() + "=" + kv.second.toLatin1() + "\r\n";
        out += "\r\n";
    }
    return out;
}

// ---- files -------------------------------------------------------------------

bool SkinWriter::Save(const QString &name, const QImage &img)
{
    const QString path = dir_ + "/" + name + ".png";
    // The name may contain a subfolder, so the folder of the finished path is made, not just dir_.
    QDir().mkpath(QFileInfo(path).path());
    // The save stands before ok_ so that a picture is still written after an earlier failure. The
    // result is the running state of the whole skin, not of this picture alone.
    ok_ = img.save(path, "PNG") && ok_;
    return ok_;
}

bool SkinWriter::SaveBmp(const QString &name, const QImage &img)
{
    const QString path = dir_ + "/" + name + ".bmp";
    QDir().mkpath(QFileInfo(path).path());
    // RGB32 carries no alpha, so the BMP is written from plain opaque colours.
    ok_ = img.convertToFormat(QImage::Format_RGB32).save(path, "BMP") && ok_;
    return ok_;
}

bool SkinWriter::WriteIni()
{
    QFile f(dir_ + "/skin.ini");
    // The folder must exist already, since it is not made here. An ini without sections gives no
    // bytes and counts as a failure.
    ok_ = f.open(QIODevice::WriteOnly) && f.write(ini.Bytes()) > 0 && ok_;
    return ok_;
}

// ---- drawing -----------------------------------------------------------------

QRect T(double left, double top, double width, double height)
{
    // Fifteen twips make a pixel. Each number is rounded on its own: a height of 400 gives 26.67
    // and becomes 27.
    return QRect(qRound(left / 15), qRound(top / 15), qRound(width / 15), qRound(height / 15));
}

QFont Serif(int px, bool bold)
{
    QFont f("DejaVu Serif");
    // Sized in pixels, not points, so the text keeps its size in the picture whatever the screen's
    // resolution.
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QFont Sans(int px, bool bold)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QImage Canvas(int w, int h, const Theme &t)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, t.mid);
    g.setColorAt(1, t.deep);
    // A new QImage holds undefined pixels; this fill covers all of them before anything
    // translucent is laid on top.
    p.fillRect(img.rect(), g);
    QRadialGradient glow(w * 0.5, h * 0.2, std::max(w, h) * 0.6);
    QColor l = t.light;
    l.setAlpha(70);
    glow.setColorAt(0, l);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), glow);
    p.setPen(QPen(t.frame, 2));
    p.setBrush(Qt::NoBrush);
    // The pen is two pixels wide and centred on the line, so an inset of 1 puts the frame exactly
    // on the outermost two pixels.
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    QColor inner = t.frame;
    inner.setAlpha(90);
    p.setPen(QPen(inner, 1));
    // The half pixel centres the thin line on pixel row and column 4, which keeps it sharp under
    // antialiasing.
    p.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));
    p.setBrush(t.frame);
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(4, 4), QPointF(w - 4, 4), QPointF(4, h - 4), QPointF(w - 4, h - 4)})
        p.drawEllipse(c, 3, 3);
    return img;
}

void Title(QPainter &p, const QRect &r, const QString &text, const Theme &t, int px)
{
    p.setFont(Serif(px));
    // The shadow is drawn first, one pixel right and down, so that the coloured text lies over it.
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(t.accent);
    p.drawText(r, Qt::AlignCenter, text);
}

void Caption(QPainter &p, const QRect &r, const QString &text, const Theme &t, int align)
{
    p.setFont(Sans(11, true));
    p.setPen(t.text);
    // Vertical centring is added here, so align should carry a horizontal flag alone.
    p.drawText(r, align | Qt::AlignVCenter, text);
}

void Field(QPainter &p, const QRect &r, const Theme &t)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.frame.darker(140), 1));
    p.setBrush(t.field);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void ButtonFace(QPainter &p, const QRect &r, const QString &caption, const Theme &t)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, t.button.lighter(150));
    g.setColorAt(1, t.button);
    p.setPen(QPen(t.frame, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
    // The text is half the button's height, kept between 9 and 14 pixels: a height of 27 gives 13,
    // and 34 gives 17, cut to 14.
    p.setFont(Sans(std::clamp(r.height() / 2, 9, 14), true));
    p.setPen(t.buttonText);
    p.drawText(r, Qt::AlignCenter, caption);
}

} // namespace mkmedia
