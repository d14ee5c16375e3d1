// Surface blits: colour keys, the no-clipper rule, night's AND blend.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <random>

namespace {

constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

TEST(Surface, KeyedBlitLeavesTheKeyColourTransparent)
{
    ov::Surface sheet(64, 32);
    sheet.Fill(QRect(32, 0, 32, 32), kRed);
    sheet.Fill(QRect(40, 8, 4, 4), 0x000000);  // a black hole inside the red cell
    sheet.SetColorKey(0x000000);
    ov::Surface back(512, 384);
    back.Fill(kBlue);
    ASSERT_TRUE(back.BltFast(100, 50, sheet, QRect(32, 0, 32, 32), true));
    EXPECT_EQ(back.Pixel(100, 50), kRed);
    EXPECT_EQ(back.Pixel(108, 58), kBlue);   // key pixel not drawn
    ASSERT_TRUE(back.BltFast(100, 50, sheet, QRect(32, 0, 32, 32), false));
    EXPECT_EQ(back.Pixel(108, 58), 0x000000u); // opaque blit copies it
}

TEST(Surface, KeyFromTheSheetsOwnPixel)
{
    ov::Surface sheet(32, 32);
    sheet.Fill(kGreen);
    sheet.Fill(QRect(10, 10, 5, 5), kRed);
    sheet.SetColorKeyFromPixel(0, 0);
    ov::Surface back(64, 64);
    back.BltFast(0, 0, sheet, sheet.Rect(), true);
    EXPECT_EQ(back.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(back.Pixel(12, 12), kRed);
}

TEST(Surface, BlitsReachingPastAnEdgeDrawNothing)
{
    ov::Surface src(32, 32);
    src.Fill(kRed);
    ov::Surface back(512, 384);
    for (const QPoint at : {QPoint(-1, 0), QPoint(0, -1), QPoint(481, 0), QPoint(0, 353)}) {
        EXPECT_FALSE(back.BltFast(at.x(), at.y(), src, src.Rect(), false)) << at.x() << "," << at.y();
    }
    EXPECT_EQ(back.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(back.Pixel(511, 383), 0x000000u);
    EXPECT_FALSE(back.BltFast(0, 0, src, QRect(16, 16, 32, 32), false)); // source rectangle outside its sheet
    EXPECT_TRUE(back.BltFast(480, 352, src, src.Rect(), false));
    EXPECT_EQ(back.Pixel(511, 383), kRed);
    ov::Surface none;
    EXPECT_FALSE(back.BltFast(0, 0, none, QRect(0, 0, 32, 32), false));
}

TEST(Surface, AndBlendDarkensLikeNight)
{
    ov::Surface night(32, 32);
    night.Fill(0x404040);
    ov::Surface back(32, 32);
    back.Fill(0xF0C080);
    ASSERT_TRUE(back.BltAnd(0, 0, night, night.Rect()));
    EXPECT_EQ(back.Pixel(5, 5), 0x3C3020u); // 0x40 x channel / 255, rounded
    ov::Surface stipple(2, 1);
    stipple.Fill(QRect(0, 0, 1, 1), 0xFFFFFF); // white keeps, black clears: a raster AND
    ASSERT_TRUE(back.BltAnd(0, 0, stipple, stipple.Rect()));
    EXPECT_EQ(back.Pixel(0, 0), 0x3C3020u);
    EXPECT_EQ(back.Pixel(1, 0), 0x000000u);
}

// Keyed blits copy runs of non-key pixels worked out once per picture, or test
// every pixel where the runs are short: either way they must draw exactly what
// a pixel-by-pixel test of the key draws, for any part of the sheet, and see
// the sheet's later changes.
TEST(Surface, KeyedBlitsMatchAPixelByPixelKeyTest)
{
    // Sheets of short runs (one pixel in three is key) and of long ones.
    for (const int keyEvery : {3, 61}) {
        std::mt19937 rng(3);
        ov::Surface sheet(96, 40);
        for (int y = 0; y < sheet.Height(); ++y)
            for (int x = 0; x < sheet.Width(); ++x)
                sheet.Fill(QRect(x, y, 1, 1),
                           rng() % keyEvery == 0 ? 0x000000 : 0x010000 * (rng() % 256) + 0x37);
        sheet.Fill(QRect(0, 5, 96, 1), 0x000000); // a row of key only
        sheet.Fill(QRect(0, 6, 96, 1), 0x123456); // a row without key
        sheet.SetColorKey(0x000000);
        auto check = [&](const QRect &src, const char *when) {
            ov::Surface back(128, 64);
            back.Fill(kBlue);
            ASSERT_TRUE(back.BltFast(7, 3, sheet, src, true));
            for (int y = 0; y < src.height(); ++y)
                for (int x = 0; x < src.width(); ++x) {
                    const QRgb in = sheet.Pixel(src.x() + x, src.y() + y);
                    ASSERT_EQ(back.Pixel(7 + x, 3 + y), in == 0 ? kBlue : in)
                        << when << " " << keyEvery << ": " << src.x() << "," << src.y() << " " << src.width()
                        << "x" << src.height();
                }
        };
        for (int i = 0; i < 200; ++i) {
            const int x = static_cast<int>(rng() % 96), y = static_cast<int>(rng() % 40);
            check(QRect(x, y, 1 + static_cast<int>(rng() % (96 - x)), 1 + static_cast<int>(rng() % (40 - y))),
                  "first");
        }
        sheet.Fill(QRect(10, 0, 20, 40), 0x000000);
        sheet.Fill(QRect(50, 0, 3, 40), 0xABCDEF);
        check(sheet.Rect(), "after a change");
        sheet.SetColorKey(0x123456);
        ov::Surface back(96, 40);
        back.Fill(kBlue);
        back.BltFast(0, 0, sheet, sheet.Rect(), true);
        EXPECT_EQ(back.Pixel(60, 6), kBlue) << "a new key is seen";
        EXPECT_EQ(back.Pixel(60, 5), 0x000000u);
    }
}

// A picture of wholly opaque and wholly clear pixels laid as runs, or pixel
// by pixel where its runs are short, shows what painting it over does, cut at
// every edge.
TEST(Surface, LaidOpaquePicturesMatchPaintingThemOver)
{
    for (const int clearEvery : {2, 3, 50}) {
        std::mt19937 rng(7);
        ov::Surface picture = ov::Surface::Transparent(45, 21);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (rng() % clearEvery != 0)
                    picture.Image().setPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFF));
        ASSERT_TRUE(picture.OpaqueOrClear());
        for (const QPoint at : {QPoint(3, 4), QPoint(-7, -5), QPoint(70, 50), QPoint(-44, 0), QPoint(0, -20)}) {
            ov::Surface laid(80, 60);
            laid.Fill(kGreen);
            ov::Surface painted = laid;
            painted.Image().detach();
            laid.LayOpaque(at.x(), at.y(), picture);
            QPainter p(&painted.Image());
            p.drawImage(at, picture.Image());
            p.end();
            EXPECT_TRUE(laid.Image() == painted.Image()) << clearEvery << " at " << at.x() << "," << at.y();
        }
    }
}

TEST(Surface, AndBlendRoundsEveryPairOfBytes)
{
    // Every pair of channel values, in blits wide enough for the vector loop
    // and with a few bytes left over after it.
    ov::Surface src(257, 64), dest(257, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 257; ++x) {
            const int a = x % 256, b = (y * 4) % 256;
            src.Fill(QRect(x, y, 1, 1), qRgb(a, b, 255 - a));
            dest.Fill(QRect(x, y, 1, 1), qRgb(b + 3 < 256 ? b + 3 : b, a, a ^ 0x5A));
        }
    const ov::Surface before = dest;
    ASSERT_TRUE(dest.BltAnd(0, 0, src, src.Rect()));
    auto mul = [](unsigned d, unsigned s) { return (d * s + 127) / 255; };
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 257; ++x) {
            const QRgb s = src.Pixel(x, y), d = before.Pixel(x, y);
            const QRgb want = qRgb(static_cast<int>(mul(qRed(d), qRed(s))), static_cast<int>(mul(qGreen(d), qGreen(s))),
                                   static_cast<int>(mul(qBlue(d), qBlue(s)))) & 0xFFFFFF;
            ASSERT_EQ(dest.Pixel(x, y), want) << x << "," << y;
        }
}

TEST(Surface, FillClipsAndPixelOutsideIsZero)
{
    ov::Surface s(10, 10);
    s.Fill(QRect(-5, -5, 8, 8), kGreen);
    EXPECT_EQ(s.Pixel(2, 2), kGreen);
    EXPECT_EQ(s.Pixel(3, 3), 0x000000u);
    EXPECT_EQ(s.Pixel(-1, 0), 0u);
    EXPECT_EQ(s.Pixel(10, 0), 0u);
}

} // namespace
