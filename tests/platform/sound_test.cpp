// The sound layer on SDL's dummy audio driver: the default media decode and
// play, volumes stay in range, a file that is not sound plays nothing, and a
// closed layer is silent.
#include "platform/sound.h"
#include "platform/sound_quiet.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kMedia = OV_APP_DIR;

// Each test gets a freshly started layer and closes it afterwards, so no song, channel or volume
// carries over to the next. The assertion in SetUp keeps the test body from running when the layer
// does not start, with the layer's own message as the reason.
class SoundLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::UseQuietSound(false);
        std::string error;
        ASSERT_TRUE(ov::SoundStart(error)) << error;
    }
    void TearDown() override { ov::SoundClose(); }
};

TEST_F(SoundLayer, EffectsOfTheDefaultMediaPlayOnFreeChannels)
{
    // Decoded once first: on a loaded machine decoding the second effect could
    // outlast the first one, which would free its channel again.
    for (const char *effect : {"/sfx/warp.wav", "/sfx/magic/magic1.wav"})
        EXPECT_GE(ov::SoundPlayEffect(kMedia + effect, 0), 0) << effect;
    // An effect that plays returns its channel, zero or above. The two can only be told apart by
    // channel while the first still sounds as the second starts.
    const int first = ov::SoundPlayEffect(kMedia + "/sfx/warp.wav", 200);
    const int second = ov::SoundPlayEffect(kMedia + "/sfx/magic/magic1.wav", 50);
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    EXPECT_NE(first, second) << "two effects sound at once";
    EXPECT_EQ(ov::SoundPlayEffect(kMedia + "/sfx/none.wav", 100), ov::kCannotPlay);
}

TEST_F(SoundLayer, MusicOfBothKindsPlaysAtItsVolumeKeptInRange)
{
    ASSERT_TRUE(ov::SoundPlayMusic(kMedia + "/Music/music1.mp3", -1, 110));
    EXPECT_TRUE(ov::SoundMusicPlaying());
    EXPECT_EQ(ov::SoundMusicPath(), kMedia + "/Music/music1.mp3");
    EXPECT_EQ(ov::SoundMusicVolume(), 110);
    // Volumes run from 0 to 255, and values outside are pulled to the nearer end instead of being
    // refused: 300 reads back as 255, -20 as 0.
    ov::SoundSetMusicVolume(300);
    EXPECT_EQ(ov::SoundMusicVolume(), 255);
    ov::SoundSetMusicVolume(-20);
    EXPECT_EQ(ov::SoundMusicVolume(), 0);

    // Started over the mp3 without a stop between. The new song brings its own volume, so the 0
    // left by the line above must not stick.
    ASSERT_TRUE(ov::SoundPlayMusic(kMedia + "/Music/music1.mid", 1, 90)) << "the General MIDI sound font";
    EXPECT_TRUE(ov::SoundMusicPlaying());
    EXPECT_EQ(ov::SoundMusicVolume(), 90);
    EXPECT_TRUE(ov::SoundRestartMusic());
    ov::SoundStopMusic();
    EXPECT_FALSE(ov::SoundMusicLoaded());
    EXPECT_FALSE(ov::SoundMusicPlaying());
    // Stopping also unloads the song, so there is nothing to restart, and the volume reads 0
    // although 90 was set.
    EXPECT_FALSE(ov::SoundRestartMusic());
    EXPECT_EQ(ov::SoundMusicVolume(), 0);
}

TEST_F(SoundLayer, AFileThatIsNotSoundPlaysNothing)
{
    ovtest::AppFolder app;
    app.Write("Music/music5.mp3", "These are not the notes you are looking for.\n");
    // Begins with the tag of a real WAV file, so a check of the first four bytes alone would let
    // it through.
    app.Write("sfx/text.wav", "RIFF but nothing more");
    // A good song plays first, so that the failed one has something to displace.
    ASSERT_TRUE(ov::SoundPlayMusic(kMedia + "/Music/music1.mp3", -1, 100));
    EXPECT_FALSE(ov::SoundPlayMusic(app.File("Music/music5.mp3"), -1, 100));
    EXPECT_FALSE(ov::SoundMusicLoaded()) << "the old song is gone, nothing took its place";
    EXPECT_EQ(ov::SoundPlayEffect(app.File("sfx/text.wav"), 100), ov::kCannotPlay);
}

TEST(SoundScale, VolumesMapOntoTheMixersRange)
{
    EXPECT_EQ(ov::MixerVolume(0), 0);
    EXPECT_EQ(ov::MixerVolume(255), 128);
    EXPECT_EQ(ov::MixerVolume(1000), 128);
    EXPECT_EQ(ov::MixerVolume(-7), 0);
    // 100 x 128 / 255 is 50.2, which gives 50. Out of range input is limited first: 1000 unlimited
    // would come to 501.
    EXPECT_EQ(ov::MixerVolume(100), 50);
}

// Uses no fixture, so the layer is not started here, and SoundClose has to cope with that. Calls
// report failure by their result, and a volume set while closed is not kept: 50 goes in, 0 comes
// out.
TEST(SoundClosed, EveryCallIsSilent)
{
    ov::UseQuietSound(false);
    ov::SoundClose();
    EXPECT_FALSE(ov::SoundIsOpen());
    EXPECT_EQ(ov::SoundPlayEffect(kMedia + "/sfx/sword.wav", 100), ov::kCannotPlay);
    EXPECT_FALSE(ov::SoundPlayMusic(kMedia + "/Music/music1.mp3", -1, 100));
    ov::SoundSetMusicVolume(50);
    ov::SoundSetVolume(ov::kAllChannels, 50);
    EXPECT_EQ(ov::SoundMusicVolume(), 0);
    EXPECT_FALSE(ov::SoundMusicPlaying());
}

} // namespace
