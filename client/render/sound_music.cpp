// The map music over the sound layer: MIDI songs looped by the frame loop, MP3
// songs with their fades.
#include "render/sound_music.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/tables.h"
#include "core/guard.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "render/play_sound.h"

#include <functional>
#include <optional>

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
void Guarded(const char *procedure, const std::function<void()> &fn)
{
    GuardOnce(kSoundModule, procedure, "", fn, errBadFormat);
}

// The song's file in its folder, checked: nothing (reported once) when the
// name is not a plain file name of the kind or the file is missing.
std::optional<std::string> SongFile(const char *procedure, const std::string &song, const char *folder,
                                    const std::string &file, std::initializer_list<std::string_view> kinds)
{
    if (!IsPlainFileName(file, kinds)) {
        ReportSoundOnce(procedure, song, errFileNotFound, "Not a music file name: " + file);
        return std::nullopt;
    }
    const std::string name = folder + file;
    if (!FileExist(name)) {
        ReportSoundOnce(procedure, song, errFileNotFound, "File not found: " + name);
        return std::nullopt;
    }
    return name;
}

// Starts the song file as the music (loops times, -1 for ever); a file the
// sound layer cannot play is reported once.
bool StartSong(const char *procedure, const std::string &song, const std::string &name, int loops)
{
    if (SoundPlayMusic(AppFile(name), loops, SoundVolume()))
        return true;
    ReportSoundOnce(procedure, song, errBadFormat, "The song could not be played: " + name);
    return false;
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
    // A song that cannot play stays the current song all the same, so that
    // it is not tried again on every map that names it.
    CurrentSong = file;
    SoundStopMusic();
    g_MidiPath.clear();
    if (!SoundEnabled)
        return;
    const std::optional<std::string> name = SongFile("PlayMidi", file, "Music/", file, {".mid", ".midi"});
    if (name && StartSong("PlayMidi", file, *name, 1))
        g_MidiPath = AppFile(*name);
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
        const std::optional<std::string> name = SongFile("PlayMP3", number, "music/", "music" + number + ".mp3", {".mp3"});
        if (!name) {
            CurrentSong = "0";
            return;
        }
        // A stream that cannot be opened plays nothing and leaves the current
        // song as it was.
        if (!StartSong("PlayMP3", number, *name, music ? -1 : 1))
            return;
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

MapMusic ChooseMapMusic(int32_t music, bool musicOn, std::string_view extension, std::string_view currentSong)
{
    if (music <= 0)
        return {MapMusicAction::Stop, {}};
    if (!musicOn || extension.empty())
        return {MapMusicAction::Keep, {}};
    if (extension == ".mid" || extension == ".midi")
        return {MapMusicAction::PlayMidi, "music" + Str(music) + std::string(extension)};
    if (Val(currentSong) == music)
        return {MapMusicAction::Keep, {}};
    return {MapMusicAction::SwitchSong, Str(music)};
}

void PlayMapMusic(const MapMusic &music)
{
    switch (music.action) {
    case MapMusicAction::Stop:
        StopSong();
        break;
    case MapMusicAction::PlayMidi:
        PlayMidi(music.song);
        break;
    case MapMusicAction::SwitchSong:
        SwitchSong(music.song);
        break;
    case MapMusicAction::Keep:
        break;
    }
}

MapMusic CurrentMapMusic(bool musicOn)
{
    return ChooseMapMusic(Map.Music, musicOn, MusicExtension, CurrentSong);
}

} // namespace ov
