// The frame's arrow, spell and weather steps in their places: arrows fly in
// each pass, spells cover the players and roofs cover spells, rain falls only
// outdoors and outside the editor; the loop keeps the music going.
#include "core/globals.h"
#include "core/server_state.h"
#include "loop_fixture.h"
#include "platform/sound.h"
#include "platform/sound_quiet.h"
#include "render/sound_music.h"
#include "render/weather.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

// Runs whole passes of the frame loop and judges them by pixels of the back buffer, or by the
// state of the sound where there is nothing to see. Each test first writes global game state, then
// calls Pass, which moves the tests' clock before it runs the loop. What a test sets acts in the
// next pass, except changed map tiles, which need one pass more.
class EffectsFrame : public looptest::LoopTest {
protected:
    void TearDown() override
    {
        ov::GameWeather = 0;
        LoopTest::TearDown();
    }
    static int Count(QRgb color)
    {
        int n = 0;
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x)
                n += ov::BackBuffer.Pixel(x, y) == color;
        return n;
    }
    // Both rain colours are added up, so drops of either count; the zero checks rely on neither
    // colour occurring in the other graphics.
    static int RainPixels() { return Count(WeatherColor(0, 0)) + Count(WeatherColor(0, 1)); }
};

TEST_F(EffectsFrame, ArrowsFlyAndSpellsCoverPlayersButNotRoofs)
{
    ov::Arrow.Recreate(1, 1);
    ov::Arrow[1] = {"Wood", 1, 12};
    ov::PlayerArrowRec &ar = ov::Player[1].Arrow[1];
    ar = {};
    ar.InUse = 1;
    ar.ArrowNum = 1;
    ar.ArrowPic = 1;
    ar.ArrowTime = static_cast<int32_t>(g_now);
    ar.X = 1;
    ar.Y = 2;
    ar.Dir = 2;
    ov::Spell.Recreate(1, 1);
    ov::Spell[1].SpellAnim = 1;
    ov::Spell[1].SpellTime = 1000;
    ov::Spell[1].SpellDone = 1;
    PutPlayer(2, 8, 3, ov::DIR_DOWN, 1);
    ov::Player[2].SpellNum = 1;
    ov::SpellAnimRec &s = ov::Player[2].SpellAnim[1];
    s = {};
    s.Active = 1;
    s.FrameTime = static_cast<int32_t>(g_now);
    s.TargetSlot = 2;

    Pass(g_now + 31);
    Pass(g_now + 31);
    // The two passes together carry the arrow 20 pixels right of tile (1, 2), so the sample lies
    // at x = 32 + 20 + 8 = 60, y = 64 + 12 = 76.
    EXPECT_EQ(ar.XOffset, 20);
    EXPECT_EQ(ov::BackBuffer.Pixel(32 + 20 + 8, 2 * 32 + 12), ArrowColor(1, 2));
    EXPECT_EQ(ov::BackBuffer.Pixel(8 * 32 + 10, 3 * 32 + 10), SpellColor(0)) << "over the player";

    ov::Map.Tile(8, 3).Fringe2 = kRoof;
    ov::RedrawMap = true;
    Pass(g_now + 1);
    Pass(g_now + 1);
    EXPECT_NE(ov::BackBuffer.Pixel(8 * 32 + 10, 3 * 32 + 10), SpellColor(0)) << "under the roof";
}

TEST_F(EffectsFrame, RainFallsOutdoorsOutsideTheEditor)
{
    ov::GameWeather = 1;
    ov::ResetWeather();
    Pass(g_now + 20);
    EXPECT_GT(RainPixels(), 0);
    ov::Map.Indoors = 1;
    Pass(g_now + 20);
    EXPECT_EQ(RainPixels(), 0);
    // Back outdoors first, so that the editor alone accounts for the missing rain.
    ov::Map.Indoors = 0;
    ov::InEditor = true;
    Pass(g_now + 20);
    EXPECT_EQ(RainPixels(), 0);
}

TEST_F(EffectsFrame, EachPassStepsTheFadeAndLoopsTheMidiSong)
{
    ov::UseQuietSound(true);
    std::string error;
    ov::SoundStart(error);
    ov::SoundEnabled = true;
    ov::MusicExtension = ".mp3";
    ov::frmOptions()->scrlVolume->setValue(100);
    app.Write("music/music2.mp3", "notes");
    ov::SwitchSong("2");
    Pass(g_now + 20);
    EXPECT_EQ(ov::SoundMusicVolume(), 110) << "one step of the fade-in";

    ov::StopSong();
    ov::MusicExtension = ".mid";
    app.Write("Music/music3.mid", "notes");
    ov::PlayMidi("music3.mid");
    // Makes the song end, which the next pass must notice and answer with one restart.
    ov::QuietSoundEndSong();
    Pass(g_now + 20);
    EXPECT_EQ(ov::QuietSound().restarts, 1);

    // These settings are globals and the TearDown above resets only the weather, so the test
    // undoes them itself.
    ov::ClearMusicState();
    ov::SoundEnabled = false;
    ov::MusicExtension.clear();
    ov::UseQuietSound(false);
}

} // namespace
