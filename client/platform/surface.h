// Drawing surfaces: an image in 32-bit RGB with an optional source colour key.
// Blits behave like the fast blit of a 2D surface layer without a clipper: a
// blit whose rectangles do not lie wholly inside their surfaces draws nothing
// and answers false, so callers clip first.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height); // filled with black

    // A picture that starts wholly transparent (premultiplied alpha), composed
    // once with blits and text and then painted over others with a QPainter.
    static Surface Transparent(int width, int height);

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
    // A keyed blit copies the source's runs of non-key pixels, worked out once
    // for as long as the source's picture and key stay the same (a write
    // through bits() or a new painter counts as a change; drawing with a painter
    // that stays open across keyed blits from the same surface is not seen).
    bool BltFast(int x, int y, const Surface &src, const QRect &srcRect, bool useKey);

    // Lays the drawn pixels of a picture made with Transparent() at (x, y), cut
    // at this surface's edges, as drawing it over with a painter would when each
    // of its pixels is wholly opaque or wholly transparent (OpaqueOrClear): its
    // runs of drawn pixels are worked out once, as for keyed blits.
    void LayOpaque(int x, int y, const Surface &src);
    // Whether every pixel is wholly opaque or wholly transparent.
    bool OpaqueOrClear() const;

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
    // Per row, the [Begin, End) columns of the pixels that are not the key colour.
    struct Run {
        int32_t Begin;
        int32_t End;
    };
    // Runs of the pixels p with (p & Mask) != Key.
    struct OpaqueRuns {
        qint64 ImageKey = 0;
        QRgb Key = 0;
        QRgb Mask = 0;
        std::vector<uint32_t> RowStart; // Height() + 1 indexes into Runs
        std::vector<Run> Items;
        bool ShortRuns = false; // copied by testing each pixel rather than run by run
    };
    const OpaqueRuns &Runs(QRgb key, QRgb mask) const;
    // Copies src's srcRect to (x, y), only its runs when given; both lie inside.
    void CopyRows(int x, int y, const Surface &src, const QRect &srcRect, const OpaqueRuns *runs);

    QImage image_;
    std::optional<QRgb> key_;
    mutable std::shared_ptr<const OpaqueRuns> runs_;
};

} // namespace ov
