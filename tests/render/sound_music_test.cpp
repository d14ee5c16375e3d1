// The music and effect routines over the sound layer's quiet twin: which song
// and effect they ask for, the fade steps, the volumes, and failures that
// leave the game silent but running.
#include "render/play_sound.h"
#include "render/sound_music.h"

#include "core/globals.h"
#include "menus/frm_options.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/sound_quiet.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets a few globals, calls a song or effect routine, then reads back what reached the sound
// layer's log and which of CurrentSong, QueuedSong, FadeIn and FadeOut changed. The fixture starts
// with an app folder holding four small song files, fading switched on and the volume slider at
// 100, so the expected volumes are counted from 100. Fades and MIDI restarts advance through
// Frames, without waiting on a clock. The routines keep their state in globals, so set-up and
// tear-down both clear it. The last fixture test switches to the real mixer, and the SoundEffects
// tests at the end check plain name functions without the fixture.
class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layer is chosen before SoundStart, the same order the dummy-device test follows when
        // it goes over to the real mixer.
        ov::UseQuietSound(true);
        std::string error;
        ASSERT_TRUE(ov::SoundStart(error));
        // A failing file is reported once, so the memory of earlier reports is dropped here;
        // otherwise a report made in one test could silence the one a later test looks for.
        ov::ForgetSoundReports();
        ov::ClearMusicState();
        ov::SoundEnabled = true;
        ov::MusicExtension = ".mp3";
        ov::FadeMusic = "1";
        ov::frmOptions()->scrlVolume->setValue(100);
        // MP3 songs lie under "music/" and MIDI songs under "Music/", the spellings the two play
        // routines ask for. On a file system that tells case apart these are two folders, so the
        // spelling matters.
        for (const char *song : {"music/music7.mp3", "music/music9.mp3", "Music/music3.mid", "Music/music4.midi"})
            app.Write(song, "notes");
    }
    void TearDown() override
    {
        // The song state, sound switch and extension are globals that outlast the fixture, so they
        // are put back here for whatever test runs next.
        ov::ClearMusicState();
        ov::SoundEnabled = false;
        ov::MusicExtension.clear();
        ov::UseQuietSound(false);
    }
    // Hands out a reference, so a test can also empty one of the lists midway and check just what
    // follows.
    static ov::QuietSoundLog &Log() { return ov::QuietSound(); }
    std::string Song(const std::string &relative) const { return app.File(relative); }
    // Runs `frames` frames of the music step.
    static void Frames(int frames)
    {
        // The volume step comes before the loop check: MP3 fades move in HandleVolume, while an
        // ended MIDI song is restarted by LoopMidi.
        for (int i = 0; i < frames; ++i) {
            ov::HandleVolume();
            ov::LoopMidi();
        }
    }

    ovtest::AppFolder app;
};

// With no song playing there is nothing to fade out, so the switch starts the song inside the call
// at the slider's 100. The first frame adds one step of 10 and ends the fade in, which is why
// three frames leave two volumes in the log.
TEST_F(Music, TheFirstSongStartsAtOnceAndRisesOneStepAboveTheSetting)
{
    ov::SwitchSong("7");
    ASSERT_EQ(Log().songs, std::vector<std::string>{Song("music/music7.mp3")});
    EXPECT_EQ(Log().musicLoops, -1) << "MP3 music loops by itself";
    EXPECT_EQ(ov::CurrentSong, "7");
    EXPECT_EQ(ov::SoundMusicVolume(), 100);
    Frames(3);
    EXPECT_EQ(Log().musicVolumes, (std::vector<int>{100, 110})) << "one step, then it holds";
    EXPECT_FALSE(ov::FadeIn);
}

TEST_F(Music, AFadeLowersTheOldSongByTensThenStartsTheQueuedOne)
{
    ov::SwitchSong("7");
    // Lets the rise finish first, so the fade below starts from 110 and not from the slider's 100.
    Frames(1); // 110
    ov::SwitchSong("9");
    EXPECT_TRUE(ov::FadeOut);
    EXPECT_EQ(ov::QueuedSong, "9");
    // Drops the 100 and 110 logged while song 7 started, leaving the list to the fade alone.
    Log().musicVolumes.clear();
    // Ten steps of 10 take 110 down to 10. The eleventh step passes below 2, so the queued song
    // starts on that frame and the volume returns to 100.
    Frames(10);
    EXPECT_EQ(Log().musicVolumes, (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    EXPECT_EQ(Log().songs.size(), 1u) << "the old song plays while it fades";
    Frames(1);
    ASSERT_EQ(Log().songs.size(), 2u) << "below 2 the queued song starts";
    EXPECT_EQ(Log().songs.back(), Song("music/music9.mp3"));
    EXPECT_EQ(ov::CurrentSong, "9");
    EXPECT_EQ(ov::SoundMusicVolume(), 100) << "at the setting";
    EXPECT_FALSE(ov::FadeOut);
}

TEST_F(Music, WithoutTheFadeSettingTheSwitchIsImmediate)
{
    // "0" is a valid setting that turns fading off. The text that is no number has the same effect
    // on the switch but also leaves an entry in Errors.txt.
    for (const char *fade : {"0", "not a number"}) {
        // Both the routines' state and the layer's music are cleared, so the second round does not
        // begin with song 9 still current from the first.
        ov::ClearMusicState();
        ov::SoundStopMusic();
        ov::FadeMusic = fade;
        ov::SwitchSong("7");
        ov::SwitchSong("9");
        EXPECT_EQ(Log().music, Song("music/music9.mp3")) << fade;
        EXPECT_EQ(ov::CurrentSong, "9") << fade;
        EXPECT_FALSE(ov::FadeOut) << fade;
    }
    EXPECT_NE(app.Read("Errors.txt").find("FadeMusic"), std::string::npos) << "a bad setting is reported";
}

// A failed MP3 switch leaves CurrentSong at "0", so the name does not count as playing and the
// next switch looks for the file again. The memory of reports is separate: it holds back a second
// entry, not a second try.
TEST_F(Music, AMissingSongIsReportedOnceAndTriedAgainLater)
{
    ov::SwitchSong("5");
    ov::SwitchSong("5");
    EXPECT_TRUE(Log().songs.empty());
    EXPECT_EQ(ov::CurrentSong, "0");
    const std::string errors = app.Read("Errors.txt");
    ASSERT_NE(errors.find("music5.mp3"), std::string::npos);
    // The first and the last match sit at the same place when there is just one. The assertion
    // before it rules out the case where both searches find nothing.
    EXPECT_EQ(errors.find("music5.mp3"), errors.rfind("music5.mp3")) << "reported once";
    app.Write("music/music5.mp3", "notes");
    ov::SwitchSong("5");
    EXPECT_EQ(Log().music, Song("music/music5.mp3"));
}

TEST_F(Music, SongNamesThatAreNotNumbersOrClimbOutPlayNothing)
{
    app.Write("secret.mp3", "notes");
    // PlayMP3 is called directly, so the refusal of these names cannot come from SwitchSong.
    for (const char *song : {"../../secret", "7/../9", "a b"})
        ov::PlayMP3(song, true);
    ov::MusicExtension = ".mid";
    // Unlike a failed MP3 switch, PlayMidi keeps the refused name as the current song.
    ov::PlayMidi("../secret.mid");
    EXPECT_TRUE(Log().songs.empty());
    EXPECT_EQ(ov::CurrentSong, "../secret.mid") << "a MIDI song that cannot play is not tried on every map change";
}

TEST_F(Music, MidiSongsChangeOnlyForAnotherNameAndLoopWhenTheyEnd)
{
    ov::MusicExtension = ".mid";
    ov::PlayMidi("music3.mid");
    // The same name again is ignored, so the log still holds one song; a restart here would cut
    // the tune on a map change.
    ov::PlayMidi("music3.mid");
    ASSERT_EQ(Log().songs, std::vector<std::string>{Song("Music/music3.mid")});
    EXPECT_EQ(Log().musicLoops, 1) << "played once, looped by the frame";
    EXPECT_EQ(ov::CurrentSong, "music3.mid");
    Frames(2);
    EXPECT_EQ(Log().restarts, 0);
    // Marks the song as finished by hand. The two frames before it brought no restart, so the end
    // of the song triggers one, not the passing of a frame.
    ov::QuietSoundEndSong();
    Frames(1);
    EXPECT_EQ(Log().restarts, 1) << "an ended song starts again on the next frame";
    // The single volume comes from starting the song; the three frames since then added none.
    EXPECT_TRUE(Log().musicVolumes.size() == 1) << "MIDI music has no fade steps";

    ov::PlayMidi("music4.midi");
    EXPECT_EQ(Log().songs.back(), Song("Music/music4.midi"));
    // Stopping leaves an empty name, not the "0" seen after ClearMusicState, and the end signalled
    // afterwards must not bring the song back.
    ov::StopSong();
    EXPECT_EQ(ov::CurrentSong, "");
    EXPECT_TRUE(Log().music.empty());
    ov::QuietSoundEndSong();
    Frames(1);
    EXPECT_EQ(Log().restarts, 1) << "a stopped song stays stopped";

    // A missing song stays the current song: the next map with the same
    // song does not try it again, another song does, and so does the missing
    // one after it.
    ov::PlayMidi("music8.mid");
    EXPECT_EQ(ov::CurrentSong, "music8.mid");
    EXPECT_TRUE(Log().music.empty());
    app.Write("Music/music8.mid", "notes");
    ov::PlayMidi("music8.mid");
    EXPECT_TRUE(Log().music.empty()) << "not tried again for the same song";
    // Playing another song replaces the remembered name, so music8.mid counts as a change again
    // and the file written meanwhile is found.
    ov::PlayMidi("music3.mid");
    ov::PlayMidi("music8.mid");
    EXPECT_EQ(Log().music, Song("Music/music8.mid")) << "tried again after another song";
    const std::string errors = app.Read("Errors.txt");
    EXPECT_EQ(errors.find("music8.mid"), errors.rfind("music8.mid")) << "reported once";
}

TEST_F(Music, VolumeStepsStayInTheMixersRange)
{
    // Starting at 250, one step of 10 would give 260, so the volume is held at 255. Thirty steps
    // down add up to 300, more than 255, so the lower end is tested too and must stop at 0.
    ov::frmOptions()->scrlVolume->setValue(250);
    ov::SwitchSong("7");
    ov::IncreaseMP3Volume();
    ov::IncreaseMP3Volume();
    EXPECT_EQ(ov::SoundMusicVolume(), 255);
    for (int i = 0; i < 30; ++i)
        ov::DecreaseMP3Volume();
    EXPECT_EQ(ov::SoundMusicVolume(), 0);
}

TEST_F(Music, WithoutSoundNothingPlaysAndNothingIsReported)
{
    ov::SoundEnabled = false;
    ov::SwitchSong("7");
    // This effect file was not written to the folder, so the empty Errors.txt shows that the
    // switched-off sound ends the call before a missing file is reported.
    ov::PlaySound("sfx/pain.wav");
    Frames(3);
    EXPECT_TRUE(Log().songs.empty());
    EXPECT_TRUE(Log().effects.empty());
    EXPECT_EQ(ov::CurrentSong, "0");
    EXPECT_EQ(app.Read("Errors.txt"), "");
}

TEST_F(Music, EffectsPlayTrimmedAtTheVolumeAndStayInTheProgramFolder)
{
    app.Write("sfx/pain.wav", "ouch");
    app.Write("sfx/attack/attack3.wav", "clang");
    ov::frmOptions()->scrlVolume->setValue(77);
    // Of the six calls from here two may reach the log: the name with blanks around it, and effect
    // 5 variant 3, which becomes sfx/attack/attack3.wav. The climbing path, the absolute path and
    // the missing file add nothing.
    ov::PlaySound("  sfx/pain.wav ");
    ov::PlaySound(ov::SoundEffectFile(5, 3));
    ov::PlaySound("../sfx/pain.wav");
    ov::PlaySound("/etc/passwd");
    ov::PlaySound("sfx/gone.wav");
    ov::PlaySound("sfx/gone.wav");
    ASSERT_EQ(Log().effects.size(), 2u);
    EXPECT_EQ(Log().effects[0].path, app.File("sfx/pain.wav"));
    EXPECT_EQ(Log().effects[0].volume, 77);
    EXPECT_EQ(Log().effects[1].path, app.File("sfx/attack/attack3.wav"));
    const std::string errors = app.Read("Errors.txt");
    EXPECT_EQ(errors.find("gone.wav"), errors.rfind("gone.wav")) << "a missing effect is reported once";
}

// The same routines on the real mixer (SDL's dummy device) with the default
// media: the layer plays the songs asked for and fades the real music.
TEST_F(Music, OnTheDummyDeviceTheDefaultSongsPlayAndFade)
{
    // The fixture started the quiet layer, so the real mixer needs a start of its own after the
    // change.
    ov::UseQuietSound(false);
    std::string error;
    ASSERT_TRUE(ov::SoundStart(error)) << error;
    const std::string media = OV_APP_DIR;
    const std::string mp3 = *ov::ReadWholeFile(media + "/Music/music1.mp3");
    // The routines look in the test's app folder, so the default media is copied there. One
    // recording under two names is enough, since the test tells the songs apart by path.
    app.Write("music/music1.mp3", mp3);
    app.Write("music/music2.mp3", mp3);
    app.Write("sfx/sword.wav", *ov::ReadWholeFile(media + "/sfx/sword.wav"));
    app.Write("music/music6.mp3", "not a song at all");
    app.Write("music/music8.mp3", "");

    ov::SwitchSong("1");
    EXPECT_EQ(ov::SoundMusicPath(), app.File("music/music1.mp3"));
    EXPECT_TRUE(ov::SoundMusicPlaying());
    Frames(1);
    ov::SwitchSong("2");
    // One frame before the switch brought the volume to 110, so the fade again needs eleven frames
    // to reach the queued song.
    Frames(11);
    EXPECT_EQ(ov::SoundMusicPath(), app.File("music/music2.mp3"));
    EXPECT_EQ(ov::SoundMusicVolume(), 100);
    ov::PlaySound("sfx/sword.wav");
    // With fading off the broken song is opened inside the SwitchSong call, and its failure can be
    // checked at once.
    ov::FadeMusic = "0";
    ov::SwitchSong("6");
    EXPECT_FALSE(ov::SoundMusicLoaded());
    EXPECT_EQ(ov::CurrentSong, "6") << "the switch named it; the stream that failed leaves it";
    // A stream that cannot be opened leaves the current song as it was.
    for (const char *song : {"6", "8"}) {
        // Sets a known name first, so a failing PlayMP3 that overwrote it would show.
        ov::CurrentSong = "1";
        ov::PlayMP3(song, true);
        EXPECT_EQ(ov::CurrentSong, "1") << song;
    }
    EXPECT_FALSE(ov::SoundMusicLoaded()) << "an empty file plays nothing";
    const std::string errors = app.Read("Errors.txt");
    for (const char *file : {"music6.mp3", "music8.mp3"}) {
        EXPECT_NE(errors.find(file), std::string::npos) << file << ": a file that is not a song is reported";
        EXPECT_EQ(errors.find(file), errors.rfind(file)) << file << " reported once";
    }
    EXPECT_EQ(errors.find("sword"), std::string::npos) << errors;
    ov::SoundClose();
}

// Variant 0 or below gives the plain file, a positive one the numbered file in a subfolder, with a
// fraction kept as in magic2.5. Number 9 has no plain file, and numbers outside 1 to 10 give an
// empty name.
TEST(SoundEffects, TheTableByNumberAndVariant)
{
    struct Case {
        int number;
        double variant;
        const char *file;
    };
    const Case cases[] = {
        {1, 0, "sfx/pain.wav"},          {2, 5, "sfx/heal.wav"},
        {3, 0, "sfx/blocked.wav"},       {4, 0, "sfx/key.wav"},
        {5, 0, "sfx/sword.wav"},         {5, 3, "sfx/attack/attack3.wav"},
        {6, -1, "sfx/critical.wav"},     {6, 10, "sfx/critical/critical10.wav"},
        {7, 0, "sfx/missed.wav"},        {8, 0, "sfx/drink.wav"},
        {9, 0, ""},                      {9, 2, "sfx/magic/magic2.wav"},
        {9, 2.5, "sfx/magic/magic2.5.wav"}, {10, 0, "sfx/warp.wav"},
        {0, 0, ""},                      {11, 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ov::SoundEffectFile(c.number, c.variant), c.file) << c.number << " " << c.variant;
}

// Accepted names have a plain stem of letters, digits, "-" or "_" and end in .wav in either case.
// A second dot, a separator, a drive colon, a blank or a byte beyond ASCII is refused, and
// ServerSoundFile then returns an empty path instead of one under sfx/.
TEST(SoundEffects, OnlyPlainNamesFromTheServer)
{
    for (const char *good : {"door.wav", "Door_2-b.WAV", "x.wav"})
        EXPECT_TRUE(ov::IsPlainSoundName(good)) << good;
    for (const char *bad : {"", ".wav", "../pain.wav", "sub/door.wav", "door.wav.exe", "door", "do or.wav",
                            "door..wav", "C:door.wav", "door.mp3", "\\door.wav", "t\xE9.wav"})
        EXPECT_FALSE(ov::IsPlainSoundName(bad)) << bad;
    EXPECT_EQ(ov::ServerSoundFile("door.wav"), "sfx/door.wav");
    EXPECT_EQ(ov::ServerSoundFile("../data.ini"), "");
}

} // namespace
