// Drawing surfaces: an image in 32-bit RGB with an optional source colour key.
// Blits behave like the fast blit of a 2D surface layer without a clipper: a
// blit whose rectangles do not lie wholly inside their surfaces draws nothing
// and answers false, so callers clip first.
#pragma once

#include <QImage>
#include <QRect>

#include <optional>
#include <string>

namespace ov {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height); // filled with black

    // Loads a picture file (BMP or any format the image layer reads); a null
    // surface when it cannot be read.
    static Surface FromFile(const std::string &path);

    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QRect Rect() const { return image_.rect(); }

    // Source colour key: pixels of exactly this colour are not drawn by keyed blits.
    void SetColorKey(QRgb key) { key_ = key & 0xFFFFFF; }
    void SetColorKeyFromPixel(int x, int y); // no key change when outside
    std::optional<QRgb> ColorKey() const { return key_; }

    // Copies src's srcRect to (x, y); with useKey, src's key colour stays transparent.
    bool BltFast(int x, int y, const Surface &src, const QRect &srcRect, bool useKey);

    // Copies src's srcRect into dest, scaling when the sizes differ.
    bool Blt(const QRect &dest, const Surface &src, const QRect &srcRect);

    // Multiplies the destination by src's srcRect, channel by channel, as night
    // does (a raster AND where the source is black or white).
    bool BltAnd(int x, int y, const Surface &src, const QRect &srcRect);

    // Fills a rectangle (clipped to the surface) with a colour.
    void Fill(const QRect &rect, QRgb color);
    void Fill(QRgb color) { Fill(Rect(), color); }

    // The colour of one pixel; 0 outside the surface.
    QRgb Pixel(int x, int y) const;

    // For text and shapes: paint on this with a QPainter, as on a device context.
    QImage &Image() { return image_; }
    const QImage &Image() const { return image_; }

private:
    QImage image_;
    std::optional<QRgb> key_;
};

} // namespace ov
