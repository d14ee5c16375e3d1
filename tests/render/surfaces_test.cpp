// Surface set-up from the GFX folder, lazy tile and sprite pictures, idle release.
#include "render/surfaces.h"

#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

// Checks how the global sheets and slots are built from a folder of small fixture pictures, filled
// on demand and emptied again. The base fixture has already run the set-up once, so tests that
// change a file call CreateSurfaces again to see the effect. A lazy slot and its time stamp belong
// together: an empty slot has stamp 0, a loaded one the clock value of its last use, and
// ReleaseIdleSurfaces goes by that stamp.
class Surfaces : public RenderTest {};

TEST_F(Surfaces, SetUpReadsTheInformationFilesAndLoadsTheSheets)
{
    // Both numbers are highest indexes, not counts: tiles run from 0 to kNumTiles, hence one slot
    // more, and twelve frames a sprite end at kSpriteCount * 12 - 1.
    EXPECT_EQ(ov::NumTiles, kNumTiles);
    EXPECT_EQ(ov::NumSprites, kSpriteCount * 12 - 1);
    EXPECT_EQ(ov::TilesPerRow, 7);
    EXPECT_EQ(ov::ItemsPerRow, kItemsPerRow);
    EXPECT_EQ(ov::TileSheet.size(), size_t(kNumTiles + 1));
    EXPECT_EQ(ov::BackBuffer.Width(), 512);
    EXPECT_EQ(ov::MapCache[6].Height(), 384);
    EXPECT_EQ(ov::BackBuffer.ColorKey(), std::optional<QRgb>(0));
    EXPECT_FALSE(ov::ItemSheet.IsNull());
    EXPECT_EQ(ov::EmoticonSheet.ColorKey(), std::optional<QRgb>(0xFF00FF)); // its own pixel (0, 0)
    EXPECT_EQ(ov::BubbleSheet.ColorKey(), std::optional<QRgb>(0));
    EXPECT_TRUE(ov::HeadSheet.IsNull()); // paperdoll sheets only with PlayerFormat 2
    for (int64_t stamp : ov::TileSheetTime)
        EXPECT_EQ(stamp, 0);
}

TEST_F(Surfaces, RowWidthsHaveTheirLeastValues)
{
    // A width of 3 is raised to the least value 7, and without items.ini the item width falls back
    // to 1. A width of 0 would make the column and row arithmetic divide by zero.
    app.Write("GFX/Tiles/info.ini", "[MAIN]\r\nNumFiles=8\r\nWidth=3\r\n");
    QFile::remove(QString::fromStdString(app.File("GFX/items.ini")));
    ASSERT_TRUE(ov::CreateSurfaces());
    EXPECT_EQ(ov::TilesPerRow, 7);
    EXPECT_EQ(ov::ItemsPerRow, 1);
}

TEST_F(Surfaces, BadInformationFilesStopTheSetUpWithAReport)
{
    struct Case {
        const char *file;
        const char *text;
    };
    const Case cases[] = {
        {"GFX/Sprites/info.ini", "[MAIN]\r\nNumFiles=\r\n"},
        {"GFX/Sprites/info.ini", "[MAIN]\r\nNumFiles=12abc\r\n"},
        {"GFX/Tiles/info.ini", "[MAIN]\r\nNumFiles=2000000000\r\n"},
    };
    for (const Case &c : cases) {
        // Rewrites the whole folder first, so the bad file of the case before cannot be the reason
        // this one fails.
        WriteFixtureGfx(app);
        app.Write(c.file, c.text);
        EXPECT_FALSE(ov::CreateSurfaces()) << c.file << " " << c.text;
    }
    EXPECT_NE(Errors().find("Procedure: InitSurfaces"), std::string::npos);
}

TEST_F(Surfaces, AMissingSheetStopsTheSetUp)
{
    QFile::remove(QString::fromStdString(app.File("GFX/Weather.bmp")));
    EXPECT_FALSE(ov::CreateSurfaces());
    EXPECT_NE(Errors().find("GFX\\Weather.bmp"), std::string::npos);
}

TEST_F(Surfaces, TilesLoadOnFirstUseOnlyInsideTheirRange)
{
    // One below the first slot and one past the last: both calls must return without touching the
    // vector.
    for (int64_t n : {-1, kNumTiles + 1})
        ov::ReadyTileSurface(n); // nothing to load, nothing to index
    ov::ReadyTileSurface(0);
    EXPECT_FALSE(ov::TileSheet[0].IsNull());
    EXPECT_EQ(ov::TileSheetTime[0], g_now);
    EXPECT_EQ(ov::TileSheet[0].ColorKey(), std::optional<QRgb>(0));
    ov::ReadySpriteSurface(kSpriteCount * 12 - 1);
    EXPECT_FALSE(ov::SpriteSheet.back().IsNull());
}

TEST_F(Surfaces, AMissingTileFileIsReportedOnceAndTriedAgain)
{
    QFile::remove(QString::fromStdString(app.File("GFX/Tiles/3.bmp")));
    ov::ReadyTileSurface(3);
    ov::ReadyTileSurface(3);
    // The stamp stays 0 after a failure, so the slot still counts as not loaded and a later call
    // tries the file again, though the second failure adds no entry.
    EXPECT_EQ(ov::TileSheetTime[3], 0);
    const std::string errors = Errors();
    const auto first = errors.find("ReadyTileSurface (3)");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(errors.find("ReadyTileSurface (3)", first + 1), std::string::npos);
    Save(app, "GFX/Tiles/3.bmp", FixtureTileImage(3));
    ov::ReadyTileSurface(3);
    EXPECT_FALSE(ov::TileSheet[3].IsNull());
}

TEST_F(Surfaces, IdlePicturesAreReleasedAndLoadedAgain)
{
    ov::ReadyTileSurface(0);
    ov::ReadyTileSurface(2);
    ov::ReadySpriteSurface(5);
    g_now += 5000;
    ov::ReadyTileSurface(4);
    // The idle limit lies between these two ages: pictures 11 s old go, the one 6 s old stays.
    g_now += 6000; // 11 s after the first three, 6 s after tile 4
    ov::ReleaseIdleSurfaces(g_now);
    EXPECT_FALSE(ov::TileSheet[0].IsNull()) << "slot 0 is never swept";
    EXPECT_TRUE(ov::TileSheet[2].IsNull());
    EXPECT_EQ(ov::TileSheetTime[2], 0);
    EXPECT_TRUE(ov::SpriteSheet[5].IsNull());
    EXPECT_FALSE(ov::TileSheet[4].IsNull());
    ov::ReadyTileSurface(2);
    EXPECT_FALSE(ov::TileSheet[2].IsNull());
    EXPECT_EQ(ov::TileSheetTime[2], g_now);
}

TEST_F(Surfaces, SetUpAgainEmptiesTheLazySlots)
{
    // Fills a slot so that the second set-up has something to empty; a kept picture could outlive
    // the files it came from.
    ov::ReadyTileSurface(1);
    ASSERT_TRUE(ov::CreateSurfaces());
    EXPECT_TRUE(ov::TileSheet[1].IsNull());
    EXPECT_EQ(ov::TileSheetTime[1], 0);
}

TEST_F(Surfaces, NightAndTheBackBufferPainter)
{
    ov::BackBuffer.Fill(0xFFFFFF);
    // ANDing with white leaves the source colour, so the 32 pixels from x 32 on take the night
    // cell's value while x 10 keeps its white.
    ov::DisplayFX(ov::BubbleSheet, 32, 0, 32, 32, ov::RasterOp::SrcAnd);
    EXPECT_EQ(ov::BackBuffer.Pixel(40, 10), kNightCell);
    EXPECT_EQ(ov::BackBuffer.Pixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(ov::TextDC, nullptr);
    ov::GetBackBufferDC();
    ASSERT_NE(ov::TextDC, nullptr);
    // A second request keeps the one painter. Requests are not counted, so a single release is
    // enough to clear it.
    ov::GetBackBufferDC();
    ov::ReleaseBackBufferDC();
    EXPECT_EQ(ov::TextDC, nullptr);
}

// Asks the base fixture for format 2, the one that loads the part sheets.
class PaperdollSurfaces : public RenderTest {
    int PlayerFormat() const override { return 2; }
};

TEST_F(PaperdollSurfaces, LoadsThePartSheetsKeyedByTheirOwnPixel)
{
    EXPECT_FALSE(ov::HeadSheet.IsNull());
    EXPECT_FALSE(ov::LegSheet.IsNull());
    EXPECT_EQ(ov::BodySheet.ColorKey(), std::optional<QRgb>(0xFF00FF));
    // In this format the leg sheet is required, so set-up fails without it.
    QFile::remove(QString::fromStdString(app.File("GFX/legs.bmp")));
    EXPECT_FALSE(ov::CreateSurfaces());
}

} // namespace
