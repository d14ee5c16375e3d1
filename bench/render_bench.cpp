// A busy frame composed in the frame's drawing order, beside one copy of the
// back buffer: every map layer filled, 100 items, 14 NPCs, 50 players with
// names, guild tags, bars and bubbles, and night; the same frame with 128
// players; and with 10 arrows in flight, 10 spell animations and the fullest rain.
// Each frame is also measured against a copy of the same size from main
// memory (no cache holds it), the floor of any frame, so that its ratio can be
// read the same way on any machine.
#include "core/globals.h"
#include "core/server_state.h"
#include "core/tables.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "render/arrows_spells.h"
#include "render/bubbles.h"
#include "render/game_font.h"
#include "render/map_layers.h"
#include "render/names.h"
#include "render/sprites.h"
#include "render/surfaces.h"
#include "render/weather.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kTiles = 20;
constexpr int kSprites = 10;
constexpr int kPlayers = 128; // on the map; a frame draws the first 50 or all
constexpr int64_t kNow = 100000;

void SaveSheet(const QString &path, int w, int h, QRgb fill, QRgb mark)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(fill));
    QPainter p(&img);
    for (int y = 0; y < h; y += 32)
        for (int x = 0; x < w; x += 32)
            p.fillRect(x + 8, y + 8, 16, 16, QColor::fromRgb(mark));
    p.end();
    QDir().mkpath(QFileInfo(path).path());
    img.save(path, "BMP");
}

// A GFX folder of plain sheets with holes in the key colour, as real art has.
void WriteGfx(const std::string &root)
{
    const QString gfx = QString::fromStdString(root) + "/GFX/";
    for (int n = 0; n <= kTiles; ++n)
        SaveSheet(gfx + "Tiles/" + QString::number(n) + ".bmp", 32, 32, n == 0 ? 0x336633 : 0, 0x808000 + n);
    ov::WriteFileAtomic((root + "/GFX/Tiles/info.ini"), "[MAIN]\r\nNumFiles=" + std::to_string(kTiles) + "\r\n");
    for (int n = 0; n < kSprites * 12; ++n)
        SaveSheet(gfx + "Sprites/" + QString::number(n) + ".bmp", 32, 32, 0, 0x2040C0 + n);
    ov::WriteFileAtomic(root + "/GFX/Sprites/info.ini",
                        "[MAIN]\r\nNumFiles=" + std::to_string(kSprites * 12 - 1) + "\r\n");
    ov::WriteFileAtomic(root + "/GFX/items.ini", "[MAIN]\r\nWidth=8\r\n");
    SaveSheet(gfx + "Items.bmp", 256, 256, 0, 0xC0A040);
    SaveSheet(gfx + "Emoticons.bmp", 32, 320, 0xFF00FF, 0xFFFF00);
    SaveSheet(gfx + "Effects.bmp", 160, 128, 0x9090C0, 0xF0F0F0);
    SaveSheet(gfx + "Weather.bmp", 224, 224, 0, 0x8080FF);
    SaveSheet(gfx + "Spells.bmp", 512, 320, 0xFF00FF, 0xFF8000);
    SaveSheet(gfx + "Arrows.bmp", 128, 320, 0xFF00FF, 0xA0A0A0);
}

void FillWorld()
{
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x) {
            ov::TileRec &t = ov::Map.Tile(x, y);
            const int16_t base = static_cast<int16_t>((x + y) % 5);
            t.Ground = base;
            t.Mask = static_cast<int16_t>(5 + base);
            t.Anim = static_cast<int16_t>(6 + base);
            t.Mask2 = static_cast<int16_t>(7 + base);
            t.M2Anim = static_cast<int16_t>(8 + base);
            t.Fringe = static_cast<int16_t>(10 + base);
            t.FAnim = static_cast<int16_t>(11 + base);
            t.Fringe2 = static_cast<int16_t>(12 + base);
            t.F2Anim = static_cast<int16_t>(13 + base);
        }
    for (int i = 0; i < 6; ++i)
        ov::TempTile(i * 2, 5) = 1;
    ov::Item.Recreate(1, 100);
    for (int i = 1; i <= 100; ++i) {
        ov::Item[i].Pic = static_cast<int16_t>(i % 64);
        ov::MapItem[i] = {i, 1, 0, static_cast<uint8_t>(i % 16), static_cast<uint8_t>(i / 16 % 12)};
    }
    ov::Npc.Recreate(1, 14);
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i) {
        ov::Npc[i].Sprite = i % kSprites;
        ov::Npc[i].Name = "Npc " + std::to_string(i);
        ov::Npc[i].NameColor = 14;
        ov::Npc[i].AttackSay = "Welcome, traveller!";
        ov::Npc[i].Bubble = i <= 4 ? -1 : 0;
        ov::MapNpc[i] = {};
        ov::MapNpc[i].Num = i;
        ov::MapNpc[i].X = static_cast<uint8_t>(i);
        ov::MapNpc[i].Y = static_cast<uint8_t>(i % 12);
        ov::MapNpc[i].Dir = static_cast<uint8_t>(i % 4);
    }
    ov::UserGroup[0].NameColor = 15;
    ov::GuildRank[1].NameColor = 11;
    const char *says[] = {"hi", "anyone selling a sword?", "lol", "meet me at the pond after the next rain please",
                          "brb"};
    for (int i = 1; i <= kPlayers; ++i) {
        ov::PlayerRec &p = ov::Player[i];
        p.Name = "Player" + std::to_string(i);
        p.Map = 1;
        p.X = static_cast<uint8_t>(i * 5 % 16);
        p.Y = static_cast<uint8_t>(i * 7 % 12);
        p.Dir = static_cast<uint8_t>(i % 4);
        p.Sprite = static_cast<int16_t>(i % kSprites);
        p.HP = 50 + i % 70;
        p.MaxHP = 120;
        p.GuildTag = i % 3 == 0 ? "OV" : "";
        p.GuildAccess = i % 3 == 0 ? 1 : 0;
        p.EmoticonNum = i % 5 == 0 ? 1 : 0;
        p.EmoticonTime = static_cast<int32_t>(kNow - 100);
        ov::PlayerBubble[i].Text = says[i % 5];
        ov::PlayerBubble[i].Time = static_cast<int32_t>(kNow);
    }
    ov::MyIndex = 1;
}

// Ten arrows of player 1 on free tiles (the clock stands, so they hang in
// the air and hit nobody), ten players under a spell, and 150 raindrops.
void StartEffects()
{
    std::set<std::pair<int, int>> taken;
    for (int i = 1; i <= kPlayers; ++i)
        taken.insert({ov::Player[i].X, ov::Player[i].Y});
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        taken.insert({ov::MapNpc[i].X, ov::MapNpc[i].Y});
    ov::Arrow.Recreate(1, 5);
    ov::Arrow[1] = {"Arrow", 1, 12};
    int placed = 0;
    for (int y = 0; y <= ov::MAX_MAPY && placed < 10; ++y)
        for (int x = 0; x <= ov::MAX_MAPX && placed < 10; ++x) {
            if (taken.count({x, y}))
                continue;
            ov::PlayerArrowRec &a = ov::Player[1].Arrow[++placed];
            a = {};
            a.InUse = 1;
            a.ArrowNum = 1;
            a.ArrowPic = 1;
            a.ArrowTime = static_cast<int32_t>(kNow);
            a.X = x;
            a.Y = y;
            a.Dir = static_cast<uint8_t>(placed % 4);
        }
    ov::Spell.Recreate(1, 5);
    ov::Spell[1].SpellAnim = 1;
    ov::Spell[1].SpellTime = 1000000;
    ov::Spell[1].SpellDone = 1000;
    ov::Player[1].SpellNum = 1;
    for (int i = 1; i <= 10; ++i) {
        ov::SpellAnimRec &s = ov::Player[1].SpellAnim[i];
        s = {};
        s.Active = 1;
        s.FrameTime = static_cast<int32_t>(kNow);
        s.FramePointer = i;
        s.TargetSlot = i + 1;
    }
    ov::GameWeather = 1;
    ov::InitWeather();
    ov::Weather.DropCount = 150;
    ov::Weather.Drops.resize(150);
    ov::ResetWeather();
}

// The frame's drawing steps of the renderer, in their order, for the first
// `players` players; with the effects, the arrows, spells and weather in their places.
void ComposeBusyFrame(int players, bool effects)
{
    ov::BltLowerMap(0);
    ov::BltOpenDoors(0);
    for (int i = 1; i <= ov::MAX_MAP_ITEMS; ++i)
        if (ov::MapItem[i].Num > 0)
            ov::BltItem(i);
    if (effects)
        ov::BltArrow(1, kNow);
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        ov::BltNpc(i, kNow);
    for (int i = 1; i <= players; ++i)
        ov::BltPlayer(i, ov::PLAYER_FORMAT_SINGLE, kNow);
    if (effects)
        ov::BltSpell(1, kNow);
    ov::BltUpperMap(0, false);
    ov::BltNight(1, false);
    if (effects)
        ov::UpdateWeather(kNow);
    for (int i = 1; i <= players; ++i)
        ov::BltPlayerBar(i);
    ov::GetBackBufferDC();
    ov::ForgetWrittenNames(); // a new frame's names start on clear ground
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        ov::BltMapNPCName(i);
    for (int i = 1; i <= players; ++i) {
        ov::BltPlayerName(i, true, ov::PLAYER_FORMAT_SINGLE);
        if (ov::Player[i].GuildAccess >= 1)
            ov::BltGuildName(i, true, ov::PLAYER_FORMAT_SINGLE);
    }
    for (int i = 1; i <= players; ++i)
        ov::BltPlayerText(i);
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        if (ov::Npc[i].Bubble != 0)
            ov::BltNpcText(i, i);
    ov::DrawFrameRate(60);
    ov::DrawMapName("Busy Square", 15);
    ov::ReleaseBackBufferDC();
    for (int i = 1; i <= players; ++i)
        ov::BltEmoticon(i, kNow);
}

struct World {
    QTemporaryDir dir;
    World()
    {
        ov::SetAppPath(dir.path().toStdString());
        WriteGfx(dir.path().toStdString());
        if (!ov::CreateSurfaces())
            std::abort();
        ov::HPFormat = "0";
        ov::GuildFormat = "0";
        ov::SetFont("Fixedsys", 14);
        FillWorld();
        ov::BltCacheMap(false);
    }
};

World &TheWorld()
{
    static World world;
    return world;
}

// Copies of the back buffer's size, each from the next of enough pictures that
// none is still in a processor cache when its turn comes again.
class MainMemoryCopy {
public:
    MainMemoryCopy() : from_(kPictures * kBytes / sizeof(uint32_t)), to_(kBytes / sizeof(uint32_t))
    {
        for (size_t i = 0; i < from_.size(); ++i)
            from_[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    void Copy()
    {
        next_ = (next_ + 1) % kPictures;
        std::memcpy(to_.data(), from_.data() + next_ * (kBytes / sizeof(uint32_t)), kBytes);
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
    }

private:
    static constexpr size_t kBytes = size_t(ov::VIEW_WIDTH) * ov::VIEW_HEIGHT * 4;
    static constexpr size_t kPictures = 96; // 75 MB, past any last-level cache here
    std::vector<uint32_t> from_;
    std::vector<uint32_t> to_;
    size_t next_ = 0;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_MainMemoryCopy(benchmark::State &state)
{
    MainMemoryCopy copy;
    for (auto _ : state)
        copy.Copy();
}
BENCHMARK(BM_MainMemoryCopy);

void BM_BackBufferCopy(benchmark::State &state)
{
    TheWorld();
    ov::Surface dest(ov::VIEW_WIDTH, ov::VIEW_HEIGHT);
    const QRect all(0, 0, ov::VIEW_WIDTH, ov::VIEW_HEIGHT);
    for (auto _ : state) {
        dest.BltFast(0, 0, ov::BackBuffer, all, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackBufferCopy);

// A busy frame of `names` players (with the effects when `effects` is 1), one
// copy of the back buffer and one copy of its size from main memory in each
// pass. Counters: back_buffer_copies, the frames' time over the cached
// copies'; main_memory_copies, the median frame over the median copy from main
// memory; frame_median_us, the median frame itself.
void BM_BusyFrame(benchmark::State &state)
{
    TheWorld();
    const int players = static_cast<int>(state.range(0));
    const bool effects = state.range(1) == 1;
    if (effects)
        StartEffects();
    // Each pass also times one copy of the finished back buffer, as the frame
    // loop makes to show it, so the ratio compares like with like.
    ov::Surface screen(ov::VIEW_WIDTH, ov::VIEW_HEIGHT);
    const QRect all(0, 0, ov::VIEW_WIDTH, ov::VIEW_HEIGHT);
    MainMemoryCopy fromMemory;
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, copyTime{};
    std::vector<double> frames, memoryCopies;
    for (auto _ : state) {
        const auto start = Clock::now();
        ComposeBusyFrame(players, effects);
        const auto composed = Clock::now();
        screen.BltFast(0, 0, ov::BackBuffer, all, false);
        benchmark::ClobberMemory();
        const auto copied = Clock::now();
        state.PauseTiming();
        const auto memoryStart = Clock::now();
        fromMemory.Copy();
        memoryCopies.push_back(std::chrono::duration<double>(Clock::now() - memoryStart).count());
        state.ResumeTiming();
        frameTime += composed - start;
        copyTime += copied - composed;
        frames.push_back(std::chrono::duration<double>(composed - start).count());
    }
    state.counters["back_buffer_copies"] = std::chrono::duration<double>(frameTime).count() /
                                           std::chrono::duration<double>(copyTime).count();
    state.counters["main_memory_copies"] = Median(frames) / Median(memoryCopies);
    state.counters["frame_median_us"] = Median(frames) * 1e6;
}
BENCHMARK(BM_BusyFrame)
    ->ArgNames({"names", "effects"})
    ->Args({50, 0})
    ->Args({128, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
