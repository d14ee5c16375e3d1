// The map music over the sound layer: MIDI songs looped by the frame loop, MP3
// songs with their fades.
#include "render/sound_music.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "render/play_sound.h"

namespace ov {

std::string CurrentSong;
std::string QueuedSong;
bool FadeIn = false;
bool FadeOut = false;

namespace {

constexpr int32_t errFileNotFound = 53;
constexpr int32_t errBadFormat = 321;
constexpr int kFadeStep = 10;

// The file of the MIDI music that plays; empty when none. Only this song is
// started again when it ends (the title music is not).
std::string g_MidiPath;

bool IsMidiKind()
{
    return MusicExtension == ".mid" || MusicExtension == ".midi";
}

// Whether FadeMusic asks for fades. A value that is not a number is reported
// once and read as no fade.
bool FadeWanted()
{
    const auto v = StrictValue(FadeMusic);
    if (!v) {
        ReportSoundOnce("SwitchSong", "FadeMusic", errTypeMismatch,
                        "Type mismatch: FadeMusic \"" + FadeMusic + "\" is not a number; songs change without a fade");
        return false;
    }
    return *v == 1;
}

// Runs one routine so that a failure is reported once and the game goes on
// without that sound.
template <typename Fn>
void Guarded(const char *procedure, Fn &&fn)
{
    try {
        fn();
    } catch (const std::exception &e) {
        ReportSoundOnce(procedure, "", errBadFormat, e.what());
    }
}

int MusicVolume()
{
    return SoundMusicVolume();
}

} // namespace

void ClearMusicState()
{
    CurrentSong.clear();
    QueuedSong.clear();
    FadeIn = false;
    FadeOut = false;
    g_MidiPath.clear();
}

void SwitchSong(const std::string &song)
{
    Guarded("SwitchSong", [&] {
        const auto number = StrictValue(song);
        if (!number) {
            ReportSoundOnce("SwitchSong", song, errTypeMismatch, "Type mismatch: song \"" + song + "\"");
            return;
        }
        if (Val(CurrentSong) == 0 && *number != 0) {
            PlaySong(song);
            return;
        }
        if (!FadeWanted()) {
            FadeIn = false;
            FadeOut = false;
            StopSong();
            CurrentSong = song;
            PlaySong(song);
            return;
        }
        // The old song plays on while HandleVolume fades it out.
        FadeIn = false;
        FadeOut = true;
        QueuedSong = song;
    });
}

void PlaySong(const std::string &song)
{
    Guarded("PlaySong", [&] {
        if (MusicExtension == ".mp3")
            PlayMP3(song, true);
    });
}

void StopSong()
{
    Guarded("StopSong", [] {
        if (IsMidiKind())
            StopMidi();
        else if (MusicExtension == ".mp3")
            StopMP3();
    });
}

void PlayMidi(const std::string &file)
{
    if (file == CurrentSong)
        return; // it plays already
    CurrentSong = file;
    SoundStopMusic();
    g_MidiPath.clear();
    if (!SoundEnabled)
        return;
    // A song that cannot play leaves no current song, so the next map that
    // names it tries again.
    if (!IsPlainFileName(file, {".mid", ".midi"})) {
        CurrentSong.clear();
        ReportSoundOnce("PlayMidi", file, errFileNotFound, "Not a music file name: " + file);
        return;
    }
    const std::string name = "Music/" + file;
    if (!FileExist(name)) {
        CurrentSong.clear();
        ReportSoundOnce("PlayMidi", file, errFileNotFound, "File not found: " + name);
        return;
    }
    const std::string path = AppFile(name);
    if (!SoundPlayMusic(path, 1, SoundVolume())) {
        CurrentSong.clear();
        ReportSoundOnce("PlayMidi", file, errBadFormat, "The song could not be played: " + name);
        return;
    }
    g_MidiPath = path;
}

void StopMidi()
{
    CurrentSong.clear();
    g_MidiPath.clear();
    SoundStopMusic();
}

void LoopMidi()
{
    if (g_MidiPath.empty() || SoundMusicPath() != g_MidiPath || SoundMusicPlaying())
        return;
    SoundRestartMusic();
}

void PlayMP3(const std::string &song, bool music)
{
    Guarded("PlayMP3", [&] {
        if (!SoundEnabled) {
            CurrentSong = "0";
            return;
        }
        const std::string number = TrimBlanks(song);
        const std::string file = "music" + number + ".mp3";
        if (!IsPlainFileName(file, {".mp3"})) {
            CurrentSong = "0";
            ReportSoundOnce("PlayMP3", number, errFileNotFound, "Not a song number: " + number);
            return;
        }
        const std::string name = "music/" + file;
        if (!FileExist(name)) {
            CurrentSong = "0";
            ReportSoundOnce("PlayMP3", number, errFileNotFound, "File not found: " + name);
            return;
        }
        if (!SoundPlayMusic(AppFile(name), music ? -1 : 1, SoundVolume())) {
            CurrentSong = "0";
            ReportSoundOnce("PlayMP3", number, errBadFormat, "The song could not be played: " + name);
            return;
        }
        CurrentSong = number;
        FadeIn = true;
    });
}

void StopMP3()
{
    Guarded("StopMP3", [] {
        if (!SoundEnabled)
            return;
        SoundStopMusic();
        CurrentSong = "0";
    });
}

void IncreaseMP3Volume()
{
    Guarded("IncreaseMP3Volume", [] {
        if (SoundEnabled)
            SoundSetMusicVolume(MusicVolume() + kFadeStep);
    });
}

void DecreaseMP3Volume()
{
    Guarded("DecreaseMP3Volume", [] {
        if (SoundEnabled)
            SoundSetMusicVolume(MusicVolume() - kFadeStep);
    });
}

void HandleVolume()
{
    Guarded("HandleVolume", [] {
        if (!SoundEnabled || MusicExtension != ".mp3")
            return;
        const int v = MusicVolume();
        const int target = SoundVolume();
        if (v <= target && FadeIn) {
            IncreaseMP3Volume();
            // At the top of the range there is no step left to take.
            if (MusicVolume() > target || MusicVolume() == v)
                FadeIn = false;
            return;
        }
        if (v > 1 && FadeOut) {
            DecreaseMP3Volume();
            if (MusicVolume() < 2) {
                FadeOut = false;
                StopMP3();
                PlaySong(QueuedSong);
            }
        }
    });
}

} // namespace ov
