// Fresh shared tables and a surface set-up over the fixture GFX folder, for
// each render test.
#pragma once

#include "core/range_report.h"
#include "core/tables.h"
#include "gfx_fixture.h"
#include "platform/tick.h"
#include "render/surfaces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace rendertest {

inline int64_t g_now = 100000; // the tests' clock

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 100000;
        ov::SetTickSource([] { return g_now; });
        ov::ForgetRangeReports();
        ResetTables();
        WriteFixtureGfx(app, PlayerFormat());
        ASSERT_TRUE(ov::CreateSurfaces());
    }
    void TearDown() override
    {
        ov::DestroyDirectX();
        ov::SetTickSource({});
    }
    virtual int PlayerFormat() const { return 0; }

    static void ResetTables()
    {
        ov::Player = ov::PlayerTable{};
        ov::PlayerBubble = {};
        ov::Map = ov::MapRec{};
        ov::MapItem = ov::MapItemTable{};
        ov::MapNpc = ov::MapNpcTable{};
        ov::TempTile.Fill(0);
        ov::Item.Recreate(1, 10);
        ov::Npc.Recreate(1, 5);
        ov::UserGroup = {};
        ov::GuildRank = {};
    }

    // Errors.txt of the test's program folder.
    std::string Errors() const { return app.Read("Errors.txt"); }

    ovtest::AppFolder app;
};

// Places player `index` on (x, y) of map 1 facing `dir`.
inline ov::PlayerRec &PutPlayer(int index, int x, int y, int dir, int sprite)
{
    ov::PlayerRec &p = ov::Player[index];
    p.Name = "P" + std::to_string(index);
    p.Map = 1;
    p.X = static_cast<uint8_t>(x);
    p.Y = static_cast<uint8_t>(y);
    p.Dir = static_cast<uint8_t>(dir);
    p.Sprite = static_cast<int16_t>(sprite);
    p.HP = 100;
    p.MaxHP = 100;
    return p;
}

inline ov::MapNpcRec &PutNpc(int slot, int npcNum, int x, int y, int dir)
{
    ov::MapNpcRec &m = ov::MapNpc[slot];
    m.Num = npcNum;
    m.X = static_cast<uint8_t>(x);
    m.Y = static_cast<uint8_t>(y);
    m.Dir = static_cast<uint8_t>(dir);
    return m;
}

// The 32 x 32 block of the back buffer at (x, y) equals the sprite frame
// drawn keyed over `under` (a plain colour).
inline bool BlockShowsFrame(int x, int y, const QImage &frame)
{
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            const QRgb f = frame.pixel(c, r) & 0xFFFFFF;
            if (f != 0 && ov::BackBuffer.Pixel(x + c, y + r) != f)
                return false;
        }
    return true;
}

// The back buffer against a checked-in picture; OV_UPDATE_GOLDEN=1 writes it.
inline void ExpectGolden(const char *name)
{
    const QImage frame = ov::BackBuffer.Image().convertToFormat(QImage::Format_RGB32);
    const QString golden = QStringLiteral(OV_TEST_FIXTURES "/render/") + name;
    if (std::getenv("OV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.save(golden, "PNG"));
        GTEST_SKIP() << "wrote " << golden.toStdString();
    }
    const QImage want = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << "missing " << golden.toStdString() << " (OV_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(want.size(), frame.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF) && differing++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

} // namespace rendertest
