// The map cache: the packed layout against a fixture built from the layout
// table, the save and load round trip, and damaged files.
#include "core/map_cache.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "platform/files.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QFile>

namespace {

using ovtest::AppFolder;

// The map of tests/fixtures/map_cache/golden.dat; its formulas are those of
// make_golden.py beside the fixture.
ov::MapRec GoldenMap()
{
    ov::MapRec m;
    m.Name = "Gr\xfcnwald Pass";
    m.Moral = 3;
    m.Up = 12;
    m.Down = -2;
    m.Left = 300;
    m.Right = 32767;
    m.Revision = -123456789;
    for (int y = 0; y < ov::MAP_HEIGHT; ++y)
        for (int x = 0; x < ov::MAP_WIDTH; ++x) {
            const int t = y * 16 + x;
            auto w16 = [t](int k) { return static_cast<int16_t>((t * 31 + k * 257) % 65536 - 32768); };
            auto w8 = [t](int k) { return static_cast<uint8_t>((t + k * 7) % 256); };
            ov::TileRec &tile = m.Tile(x, y);
            tile.Ground = w16(0);
            tile.Mask = w16(1);
            tile.Anim = w16(2);
            tile.Fringe = w16(3);
            tile.Type = w8(4);
            tile.Data1 = w16(5);
            tile.Data2 = w16(6);
            tile.Data3 = w16(7);
            tile.Type2 = w8(8);
            tile.Data1b = w16(9);
            tile.Data2b = w16(10);
            tile.Data3b = w16(11);
            tile.Mask2 = w16(12);
            tile.M2Anim = w16(13);
            tile.FAnim = w16(14);
            tile.Fringe2 = w16(15);
            tile.F2Anim = w16(16);
        }
    m.Music = 7;
    m.BootMap = 42;
    m.BootX = 15;
    m.BootY = 11;
    m.Shop = 5;
    m.Indoors = 1;
    for (int n = 1; n <= ov::MAX_MAP_NPCS; ++n)
        m.Npc[n] = (n % 2 ? 1 : -1) * n * 100000007;
    m.Respawn = 1;
    m.Weather = 4;
    return m;
}

std::string Golden()
{
    auto bytes = ov::ReadWholeFile(OV_TEST_FIXTURES "/map_cache/golden.dat");
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::string());
}

TEST(MapCacheLayout, WriterMatchesTheFixtureByteForByte)
{
    const std::string golden = Golden();
    ASSERT_EQ(golden.size(), ov::MAP_CACHE_SIZE);
    const std::string written = ov::WriteMapCache(GoldenMap());
    ASSERT_EQ(written.size(), ov::MAP_CACHE_SIZE);
    for (size_t i = 0; i < golden.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(written[i]), static_cast<unsigned char>(golden[i])) << "byte " << i;
}

TEST(MapCacheLayout, ReaderRoundTripsTheFixture)
{
    ov::MapRec read;
    ASSERT_TRUE(ov::ReadMapCache(Golden(), read));
    EXPECT_TRUE(read == GoldenMap());
    EXPECT_EQ(read.Name.Trimmed(), "Gr\xfcnwald Pass");
    EXPECT_EQ(read.Name.Raw(), "Gr\xfcnwald Pass       ");
    EXPECT_EQ(ov::WriteMapCache(read), Golden());
}

TEST(MapCacheLayout, FieldsSitAtTheirOffsets)
{
    ov::MapRec m;
    m.Revision = 0x11223344;
    m.Tile(15, 11).Ground = 0x0102;
    m.Tile(15, 11).F2Anim = 0x0304;
    m.Npc[14] = 0x55667788;
    const std::string b = ov::WriteMapCache(m);
    EXPECT_EQ(b.substr(29, 4), "\x44\x33\x22\x11");
    EXPECT_EQ(b.substr(6145, 2), "\x02\x01");     // tile (15, 11) starts at 6145
    EXPECT_EQ(b.substr(6175, 2), "\x04\x03");     // and ends at 6176
    EXPECT_EQ(b.substr(6238, 4), "\x88\x77\x66\x55");
    EXPECT_EQ(b.substr(0, 20), std::string(20, ' ')); // a fresh name is blanks, not NULs
}

TEST(MapCacheFile, SaveThenLoadGivesTheSameMap)
{
    AppFolder app;
    ov::MapBuffer = GoldenMap();
    ASSERT_TRUE(ov::SaveMap(12)); // the maps folder is made when missing
    EXPECT_EQ(app.Read("maps/map12.dat"), Golden());
    EXPECT_TRUE(ov::MapCacheExists(12));

    ov::MapBuffer = ov::MapRec{};
    EXPECT_EQ(ov::GetMapRevision(12), -123456789);
    EXPECT_TRUE(ov::MapBuffer == ov::MapRec{}); // the revision read leaves MapBuffer alone
    ASSERT_TRUE(ov::LoadMap(12));
    EXPECT_TRUE(ov::MapBuffer == GoldenMap());

    // The map check loads only the revision it is told of.
    ov::MapBuffer = ov::MapRec{};
    EXPECT_FALSE(ov::LoadMapOfRevision(12, -123456788));
    EXPECT_TRUE(ov::MapBuffer == ov::MapRec{});
    ASSERT_TRUE(ov::LoadMapOfRevision(12, -123456789));
    EXPECT_TRUE(ov::MapBuffer == GoldenMap());
    EXPECT_FALSE(app.Exists("Errors.txt"));
}

TEST(MapCacheFile, SaveReplacesALongerFileWhole)
{
    AppFolder app;
    app.Write("maps/map3.dat", std::string(9000, 'x'));
    ov::MapBuffer = GoldenMap();
    ASSERT_TRUE(ov::SaveMap(3));
    EXPECT_EQ(app.Read("maps/map3.dat"), Golden());
}

// Files that are no cache: counted as missing, reported, MapBuffer untouched.
TEST(MapCacheFile, DamagedFilesCountAsMissing)
{
    struct Case {
        const char *what;
        std::string bytes;
    };
    const std::string golden = Golden();
    const Case cases[] = {
        {"empty", ""},
        {"one byte", "\x01"},
        {"one byte short", golden.substr(0, ov::MAP_CACHE_SIZE - 1)},
        {"one byte over", golden + "!"},
        {"twice the size", golden + golden},
        {"large garbage", std::string(200000, '\xAB')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AppFolder app;
        app.Write("maps/map5.dat", c.bytes);
        ov::MapBuffer = ov::MapRec{};
        ov::MapBuffer.Name = "Untouched";
        const ov::MapRec before = ov::MapBuffer;

        // The map check asks for the map again without a report.
        EXPECT_FALSE(ov::LoadMapOfRevision(5, -123456789));
        EXPECT_FALSE(app.Exists("Errors.txt"));
        EXPECT_FALSE(ov::MapCacheExists(5));
        EXPECT_EQ(ov::GetMapRevision(5), 0);
        EXPECT_FALSE(ov::LoadMap(5));
        EXPECT_TRUE(ov::MapBuffer == before);
        const std::string log = app.Read("Errors.txt");
        EXPECT_NE(log.find("File: modDatabase\r\nProcedure: LoadMap\r\n"), std::string::npos);
        EXPECT_NE(log.find("Procedure: GetMapRevision\r\n"), std::string::npos);
        EXPECT_FALSE(ov::ReadMapCache(c.bytes, ov::MapBuffer));
    }
}

TEST(MapCacheFile, GarbageOfTheRightSizeLoadsAsSomeMap)
{
    AppFolder app;
    std::string garbage(ov::MAP_CACHE_SIZE, '\0');
    uint32_t s = 12345;
    for (char &c : garbage) {
        s = s * 1103515245u + 12345u;
        c = static_cast<char>(s >> 24);
    }
    app.Write("maps/map9.dat", garbage);
    ASSERT_TRUE(ov::LoadMap(9));
    EXPECT_EQ(ov::WriteMapCache(ov::MapBuffer), garbage); // every byte has a place
}

TEST(MapCacheFile, MissingFileIsReportedAndNotCreated)
{
    AppFolder app;
    EXPECT_FALSE(ov::LoadMapOfRevision(4, 0));
    EXPECT_FALSE(ov::MapCacheExists(4));
    EXPECT_FALSE(ov::LoadMap(4));
    EXPECT_EQ(ov::GetMapRevision(4), 0);
    EXPECT_FALSE(app.Exists("maps/map4.dat"));
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: LoadMap"), std::string::npos);
}

TEST(MapCacheFile, NamedByTheMapNumberInDecimal)
{
    AppFolder app;
    EXPECT_EQ(ov::MapCacheFile(12), app.Path() + "/maps/map12.dat");
    EXPECT_EQ(ov::MapCacheFile(7), app.Path() + "/maps/map7.dat");
}

// The cache is saved without waiting for the disk, but still whole or not at
// all: a write that fails part-way (the file size limit stands in for a full
// disk) leaves the old file, and no temporary file, behind.
TEST(MapCacheFile, AFailedSaveLeavesTheOldFileWhole)
{
    AppFolder app;
    app.Write("maps/map5.dat", "the old cache");
    ov::MapBuffer = GoldenMap();
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000; // less than a map
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved5 = ov::SaveMap(5);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(saved5);
    EXPECT_EQ(app.Read("maps/map5.dat"), "the old cache");
    EXPECT_EQ(QDir(QString::fromStdString(app.File("maps"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"map5.dat"});
    // With room again, the new map replaces it and reads back.
    ASSERT_TRUE(ov::SaveMap(5));
    EXPECT_EQ(QDir(QString::fromStdString(app.File("maps"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"map5.dat"});
    ov::MapBuffer = ov::MapRec{};
    ASSERT_TRUE(ov::LoadMap(5));
    EXPECT_TRUE(ov::MapBuffer == GoldenMap());
}

TEST(MapCacheFile, SaveFailsWhenTheFolderCannotBeWritten)
{
    AppFolder app;
    app.Write("maps", "a file where the folder should be");
    ov::MapBuffer = GoldenMap();
    EXPECT_FALSE(ov::SaveMap(1));
}

} // namespace
