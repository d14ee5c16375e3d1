// Surface blits over 32-bit images.
#include "platform/surface.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace ov {
namespace {

// Sixty-four bytes at a time in 16-bit lanes, the even bytes and the odd bytes
// of each lane pair apart (the products of two bytes plus the rounding fit):
// the compiler makes vector instructions of this at every optimisation level
// that the plain byte loop would not get, as wide as the processor has (clones
// for AVX-512, AVX2 and the baseline's SSE2, picked at start).
using Words64 = uint16_t __attribute__((vector_size(64)));

// out[i] = out[i] x in[i] / 255, rounded to nearest.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void MultiplyBytes(uchar *out, const uchar *in,
                                                                                  int count)
{
    int i = 0;
    for (; i + 64 <= count; i += 64) {
        Words64 a;
        Words64 b;
        std::memcpy(&a, out + i, sizeof a);
        std::memcpy(&b, in + i, sizeof b);
        Words64 even = (a & 0xFF) * (b & 0xFF) + 128;
        Words64 odd = (a >> 8) * (b >> 8) + 128;
        even = (even + (even >> 8)) >> 8;
        odd = (odd + (odd >> 8)) >> 8;
        const Words64 r = even | (odd << 8);
        std::memcpy(out + i, &r, sizeof r);
    }
    for (; i < count; ++i) {
        const unsigned p = unsigned(out[i]) * in[i] + 128;
        out[i] = static_cast<uchar>((p + (p >> 8)) >> 8);
    }
}

// Eight pixels at a time, as wide as the processor has.
using Pixels8 = uint32_t __attribute__((vector_size(32)));

// Row by row, out[i] = in[i] wherever (in[i] & mask) != key: a keyed copy
// without a branch per pixel, cheaper than copying runs when the runs are
// short. Rows are `count` pixels, `outStride` and `inStride` bytes apart; one
// call for all of them, as a call through the clones' dispatch costs about
// what a short row does.
__attribute__((target_clones("avx2", "default"))) void CopyDrawn(uchar *out, qsizetype outStride, const uchar *in,
                                                                  qsizetype inStride, int rows, int count, QRgb key,
                                                                  QRgb mask)
{
    for (int row = 0; row < rows; ++row, out += outStride, in += inStride) {
        QRgb *o32 = reinterpret_cast<QRgb *>(out);
        const QRgb *i32 = reinterpret_cast<const QRgb *>(in);
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            Pixels8 a;
            Pixels8 o;
            std::memcpy(&a, i32 + i, sizeof a);
            std::memcpy(&o, o32 + i, sizeof o);
            const Pixels8 keep = reinterpret_cast<Pixels8>((a & mask) == key);
            o = (o & keep) | (a & ~keep);
            std::memcpy(o32 + i, &o, sizeof o);
        }
        for (; i < count; ++i)
            if ((i32[i] & mask) != key)
                o32[i] = i32[i];
    }
}

// Below this many pixels a run on average, a picture's keyed copies test every
// pixel instead of copying its runs one by one.
constexpr size_t kShortRun = 8;

} // namespace

Surface::Surface(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
}

Surface Surface::Transparent(int width, int height)
{
    Surface s;
    s.image_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    s.image_.fill(Qt::transparent);
    return s;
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

const Surface::OpaqueRuns &Surface::Runs(QRgb key, QRgb mask) const
{
    if (runs_ && runs_->ImageKey == image_.cacheKey() && runs_->Key == key && runs_->Mask == mask)
        return *runs_;
    auto runs = std::make_shared<OpaqueRuns>();
    runs->ImageKey = image_.cacheKey();
    runs->Key = key;
    runs->Mask = mask;
    // The picture's size once: asked of the picture per pixel, it cost more
    // than the scan.
    const int width = Width();
    const int height = Height();
    runs->RowStart.reserve(static_cast<size_t>(height) + 1);
    for (int row = 0; row < height; ++row) {
        runs->RowStart.push_back(static_cast<uint32_t>(runs->Items.size()));
        const QRgb *in = reinterpret_cast<const QRgb *>(image_.constScanLine(row));
        int col = 0;
        while (col < width) {
            while (col < width && (in[col] & mask) == key)
                ++col;
            const int begin = col;
            while (col < width && (in[col] & mask) != key)
                ++col;
            if (col > begin)
                runs->Items.push_back({begin, col});
        }
    }
    runs->RowStart.push_back(static_cast<uint32_t>(runs->Items.size()));
    size_t drawn = 0;
    for (const Run &r : runs->Items)
        drawn += static_cast<size_t>(r.End - r.Begin);
    runs->ShortRuns = drawn < kShortRun * runs->Items.size();
    runs_ = std::move(runs);
    return *runs_;
}

bool Surface::BltFast(int x, int y, const Surface &src, const QRect &srcRect, bool useKey)
{
    if (IsNull() || src.IsNull() || srcRect.isEmpty() || !src.Rect().contains(srcRect))
        return false;
    const QRect dest(x, y, srcRect.width(), srcRect.height());
    if (!Rect().contains(dest))
        return false;
    const bool keyed = useKey && src.key_.has_value();
    CopyRows(x, y, src, srcRect, keyed ? &src.Runs(*src.key_, 0xFFFFFF) : nullptr);
    return true;
}

void Surface::CopyRows(int x, int y, const Surface &src, const QRect &srcRect, const OpaqueRuns *runs)
{
    // Row pointers from the base once per blit: a scan-line call per row costs
    // more than the row itself for small pictures.
    const uchar *inBase = src.image_.constBits();
    const qsizetype inStride = src.image_.bytesPerLine();
    uchar *outBase = image_.bits();
    const qsizetype outStride = image_.bytesPerLine();
    const int left = srcRect.x();
    const int right = left + srcRect.width();
    if (runs && runs->ShortRuns) {
        CopyDrawn(outBase + y * outStride + x * 4, outStride, inBase + srcRect.y() * inStride + left * 4, inStride,
                  srcRect.height(), srcRect.width(), runs->Key, runs->Mask);
        return;
    }
    for (int row = 0; row < srcRect.height(); ++row) {
        const int srcRow = srcRect.y() + row;
        const QRgb *in = reinterpret_cast<const QRgb *>(inBase + srcRow * inStride);
        QRgb *out = reinterpret_cast<QRgb *>(outBase + (y + row) * outStride) + x; // column `left` of the source
        if (!runs) {
            std::copy(in + left, in + right, out);
            continue;
        }
        const Run *first = runs->Items.data() + runs->RowStart[static_cast<size_t>(srcRow)];
        const Run *last = runs->Items.data() + runs->RowStart[static_cast<size_t>(srcRow) + 1];
        // The first run that ends inside or after the rectangle's left edge.
        const Run *run = std::partition_point(first, last, [left](const Run &r) { return r.End <= left; });
        for (; run != last && run->Begin < right; ++run) {
            const int begin = std::max(run->Begin, left);
            const int end = std::min(run->End, right);
            std::copy(in + begin, in + end, out + (begin - left));
        }
    }
}

void Surface::LayOpaque(int x, int y, const Surface &src)
{
    if (IsNull() || src.IsNull())
        return;
    const QRect dest = QRect(x, y, src.Width(), src.Height()).intersected(Rect());
    if (dest.isEmpty())
        return;
    // Wholly transparent premultiplied pixels are all zero.
    CopyRows(dest.x(), dest.y(), src, dest.translated(-x, -y), &src.Runs(0, 0xFFFFFFFF));
}

bool Surface::OpaqueOrClear() const
{
    if (!image_.hasAlphaChannel())
        return true;
    for (int row = 0; row < Height(); ++row) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image_.constScanLine(row));
        for (int col = 0; col < Width(); ++col) {
            const int alpha = qAlpha(in[col]);
            if (alpha != 0 && alpha != 255)
                return false;
        }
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
        MultiplyBytes(outBase + (y + row) * outStride + x * 4, in, bytes);
    }
    return true;
}

void Surface::Fill(const QRect &rect, QRgb color)
{
    const QRect r = rect.intersected(Rect());
    if (r.isEmpty())
        return;
    const QRgb c = 0xFF000000u | (color & 0xFFFFFF);
    if (r == image_.rect()) {
        image_.fill(c);
        return;
    }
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
