// The sound library: one mixer for music and effects over SDL2_mixer. When no
// audio device can be opened the layer stays closed and every call is silent.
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

// Plays a sound file once on a free channel at the given volume (0..255).
// Answers the channel, or -1 when the mixer is closed or the file cannot play.
int SoundPlayEffect(const std::string &path, int volume);

// Plays a music file (MIDI or MP3) once (loops 0) or repeatedly (loops -1),
// replacing the music that plays. False when it cannot play.
bool SoundPlayMusic(const std::string &path, int loops);
void SoundStopMusic();
bool SoundMusicPlaying();

// Music volume 0..255.
void SoundSetMusicVolume(int volume);

} // namespace ov
