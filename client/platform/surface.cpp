// Surface blits over 32-bit images.
#include "platform/surface.h"

#include <QPainter>

namespace ov {

Surface::Surface(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
}

Surface Surface::FromFile(const std::string &path)
{
    Surface s;
    QImage img(QString::fromLocal8Bit(path.c_str()));
    if (!img.isNull())
        s.image_ = img.convertToFormat(QImage::Format_RGB32);
    return s;
}

void Surface::SetColorKeyFromPixel(int x, int y)
{
    if (image_.rect().contains(x, y))
        SetColorKey(image_.pixel(x, y));
}

bool Surface::BltFast(int x, int y, const Surface &src, const QRect &srcRect, bool useKey)
{
    if (IsNull() || src.IsNull() || srcRect.isEmpty() || !src.Rect().contains(srcRect))
        return false;
    const QRect dest(x, y, srcRect.width(), srcRect.height());
    if (!Rect().contains(dest))
        return false;
    const bool keyed = useKey && src.key_.has_value();
    const QRgb key = keyed ? *src.key_ : 0;
    // Row pointers from the base once per blit: a scan-line call per row costs
    // more than the row itself for small pictures.
    const uchar *inBase = src.image_.constBits();
    const qsizetype inStride = src.image_.bytesPerLine();
    uchar *outBase = image_.bits();
    const qsizetype outStride = image_.bytesPerLine();
    const int width = srcRect.width();
    for (int row = 0; row < srcRect.height(); ++row) {
        const QRgb *in = reinterpret_cast<const QRgb *>(inBase + (srcRect.y() + row) * inStride) + srcRect.x();
        QRgb *out = reinterpret_cast<QRgb *>(outBase + (y + row) * outStride) + x;
        if (!keyed) {
            std::copy(in, in + width, out);
            continue;
        }
        for (int col = 0; col < width; ++col) // a select rather than a branch, so it vectorises
            out[col] = (in[col] & 0xFFFFFF) != key ? in[col] : out[col];
    }
    return true;
}

bool Surface::Blt(const QRect &dest, const Surface &src, const QRect &srcRect)
{
    if (IsNull() || src.IsNull() || srcRect.isEmpty() || dest.isEmpty() || !src.Rect().contains(srcRect) ||
        !Rect().contains(dest))
        return false;
    if (dest.size() == srcRect.size())
        return BltFast(dest.x(), dest.y(), src, srcRect, false);
    QPainter p(&image_);
    p.drawImage(dest, src.image_, srcRect);
    return true;
}

bool Surface::BltAnd(int x, int y, const Surface &src, const QRect &srcRect)
{
    if (IsNull() || src.IsNull() || srcRect.isEmpty() || !src.Rect().contains(srcRect))
        return false;
    const QRect dest(x, y, srcRect.width(), srcRect.height());
    if (!Rect().contains(dest))
        return false;
    const uchar *inBase = src.image_.constBits();
    const qsizetype inStride = src.image_.bytesPerLine();
    uchar *outBase = image_.bits();
    const qsizetype outStride = image_.bytesPerLine();
    // Channel by channel, destination x source / 255 rounded: black and white
    // pixels act exactly as a raster AND; other colours tint and darken
    // smoothly instead of losing bits. Both images are opaque, so alpha stays 255.
    const int bytes = srcRect.width() * 4;
    for (int row = 0; row < srcRect.height(); ++row) {
        const uchar *in = inBase + (srcRect.y() + row) * inStride + srcRect.x() * 4;
        uchar *out = outBase + (y + row) * outStride + x * 4;
        for (int i = 0; i < bytes; ++i) {
            const unsigned product = unsigned(out[i]) * in[i] + 128;
            out[i] = static_cast<uchar>((product + (product >> 8)) >> 8);
        }
    }
    return true;
}

void Surface::Fill(const QRect &rect, QRgb color)
{
    const QRect r = rect.intersected(Rect());
    if (r.isEmpty())
        return;
    const QRgb c = 0xFF000000u | (color & 0xFFFFFF);
    for (int row = r.top(); row <= r.bottom(); ++row) {
        QRgb *out = reinterpret_cast<QRgb *>(image_.scanLine(row)) + r.x();
        std::fill(out, out + r.width(), c);
    }
}

QRgb Surface::Pixel(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return 0;
    return image_.pixel(x, y) & 0xFFFFFF;
}

} // namespace ov
