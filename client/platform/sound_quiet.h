// The sound layer's quiet twin: while it is on, every call of platform/sound.h
// is answered without a device and recorded here, so tests can check which
// effect and song the layer was asked for, at which volumes, and can end a
// song as if it had played out.
#pragma once

#include <string>
#include <vector>

namespace ov {

struct QuietEffect {
    std::string path;
    int volume = 0;
};

struct QuietSoundLog {
    bool open = false;
    std::vector<QuietEffect> effects;    // every effect started, in order
    std::vector<std::string> songs;      // every song started (path), in order
    std::vector<int> musicVolumes;       // every music volume set, in order
    std::string music;                   // the loaded song; empty when none
    int musicLoops = 0;
    int musicVolume = 0;
    bool musicPlaying = false;
    int restarts = 0;                    // songs played again from their start
};

// Turns the twin on (with an empty log) or off (back to the mixer).
void UseQuietSound(bool on);
bool QuietSoundOn();
QuietSoundLog &QuietSound();

// The loaded song ends, as when it has played once to its end.
void QuietSoundEndSong();

} // namespace ov
