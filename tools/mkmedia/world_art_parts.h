// Helpers shared by the world art files: deterministic noise, plain shapes,
// outlines, and the writer of the sprite frames.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

namespace mkmedia {

// A repeatable pseudo-random number 0..255 for a position and a seed.
inline int Noise(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// A colour lightened or darkened by `delta` on each channel.
inline QRgb Shade(QRgb c, int delta)
{
    auto ch = [delta](int v) { return v + delta < 0 ? 0 : v + delta > 255 ? 255 : v + delta; };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

// An image filled with one colour (black is the transparent key of tiles and frames).
QImage Canvas(int w, int h, QRgb fill = qRgb(0, 0, 0));

// Filled shapes, pixel exact (no smoothing), clipped to the image.
void Box(QImage &img, int x, int y, int w, int h, QRgb c);
void Disc(QImage &img, double cx, double cy, double rx, double ry, QRgb c);

// Draws a one-pixel dark outline round everything that is not `background`.
void Outline(QImage &img, QRgb background, QRgb line);

// Saves as a Windows bitmap, making the folder first.
void SaveBmp(const QImage &img, const QString &path);

// Sprite frames: GFX/Sprites/<sprite * 12 + dir * 3 + step>.bmp; answers the
// number of sprites drawn.
int DrawSprites(const QString &gfx);

} // namespace mkmedia
