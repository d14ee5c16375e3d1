// What the skin painters share: a skin's palette, its skin.ini in the making,
// the writer of its files, and the frames, titles, captions, fields and button
// faces every window of a skin is drawn with.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

namespace mkmedia {

struct Theme {
    QString folder, author;
    QColor deep, mid, light, frame, accent, text, field, button, buttonText;
    const char *mainFontColor, *fontColor, *listBackground, *listForeground, *gameNameColor, *charSelectionColor;
    bool moon = false; // the title emblem: a crescent moon over stars instead of the shield
};

// skin.ini: sections in the order first written, keys in the order written.
class Ini {
public:
    void Set(const QString &section, const QString &key, const QString &value);
    void Set(const QString &section, const QString &key, double value) { Set(section, key, QString::number(value)); }
    // A group of keys prefix+Top, Left, Height, Width.
    void Box(const QString &section, const QString &prefix, double left, double top, double width, double height);
    void Place(const QString &section, const QString &prefix, double left, double top);
    QByteArray Bytes() const;

private:
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> sections_;
};

// Writes one skin's pictures (PNG, or BMP where the client names the extension)
// and its skin.ini, remembering whether every file was written.
class SkinWriter {
public:
    SkinWriter(const QString &folder, const Theme &theme) : dir_(folder), t(theme) {}

    bool Save(const QString &name, const QImage &img);
    bool SaveBmp(const QString &name, const QImage &img);
    bool WriteIni();
    bool Ok() const { return ok_; }

    QString dir_;
    const Theme &t;
    Ini ini;

private:
    bool ok_ = true;
};

// Twips to a pixel rectangle.
QRect T(double left, double top, double width, double height);

QFont Serif(int px, bool bold = true);
QFont Sans(int px, bool bold = false);

// A framed background with a soft glow and gold corners.
QImage Canvas(int w, int h, const Theme &t);
void Title(QPainter &p, const QRect &r, const QString &text, const Theme &t, int px);
void Caption(QPainter &p, const QRect &r, const QString &text, const Theme &t, int align = Qt::AlignRight);
// A sunken field where a text box or list lies.
void Field(QPainter &p, const QRect &r, const Theme &t);
void ButtonFace(QPainter &p, const QRect &r, const QString &caption, const Theme &t);

} // namespace mkmedia
