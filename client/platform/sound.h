// The sound library: one mixer for music and effects over SDL2_mixer. When no
// audio device can be opened the layer stays closed and every call is silent.
// Volumes are 0..255 everywhere and are clamped to that range; the layer maps
// them to the mixer's own scale. Tests put a quiet twin in its place
// (platform/sound_quiet.h) that records what it was asked for.
#pragma once

#include <string>

namespace ov {

// Opens the mixer (44100 Hz, stereo, 32 channels) with MIDI and MP3 support.
// On failure answers false and puts the library's reason into error.
bool SoundStart(std::string &error);

// Closes the mixer; nothing when it is not open.
void SoundClose();

bool SoundIsOpen();

// Volume 0..255 of one effect channel, or of all channels with kAllChannels.
inline constexpr int kAllChannels = -1;
void SoundSetVolume(int channel, int volume);

// Plays a sound file once on a free channel at the given volume. Answers the
// channel; kCannotPlay when the mixer is closed or the file cannot be decoded;
// kNoFreeChannel when every channel is sounding. Channels free themselves when
// their sound ends.
inline constexpr int kCannotPlay = -1;
inline constexpr int kNoFreeChannel = -2;
int SoundPlayEffect(const std::string &path, int volume);

// Plays a music file (MIDI or MP3) once (loops 1) or for ever (loops -1) at the
// given volume, replacing the music that plays. False (and silence) when the
// file cannot be decoded.
bool SoundPlayMusic(const std::string &path, int loops, int volume);

// Stops and drops the music; nothing when none is loaded.
void SoundStopMusic();

// Whether the loaded music is sounding now (false once a song played once ends).
bool SoundMusicPlaying();

// Whether a song is loaded (playing or ended), and which file it came from.
bool SoundMusicLoaded();
std::string SoundMusicPath();

// Plays the loaded song again from its start, once; false when none is loaded.
bool SoundRestartMusic();

// The music's volume: set clamped to 0..255, read back as last set (0 when no
// song is loaded).
void SoundSetMusicVolume(int volume);
int SoundMusicVolume();

// The mixer's own scale for a volume of 0..255 (clamped first).
int MixerVolume(int volume);

} // namespace ov
