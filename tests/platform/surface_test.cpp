// Surface blits: colour keys, the no-clipper rule, night's AND blend.
#include "platform/surface.h"

#include <gtest/gtest.h>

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
