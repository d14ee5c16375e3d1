// The map music: MIDI songs (Music/music<n>.mid or .midi) that loop by being
// started again when they end, and MP3 songs (music/music<n>.mp3) that loop by
// themselves and can fade out before the next one starts. The kind is chosen
// for the whole run by data.ini MusicExtension. A song that is missing or that
// cannot be played is reported once and the game goes on without music.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// ==== The music's state; cleared at start-up ====================================
// The song playing: "0" or empty when none. The MP3 music keeps the song number
// here, the MIDI music the whole file name.
extern std::string CurrentSong;
extern std::string QueuedSong; // the MP3 song to start when a fade-out ends
extern bool FadeIn;            // the next frame raises the new MP3 song by a step
extern bool FadeOut;           // the frames lower the MP3 song until it ends

// Changes the MP3 music to song number `song`: at once when nothing plays or
// FadeMusic is not 1, otherwise after a fade-out.
void SwitchSong(const std::string &song);

// Starts song `song` at once (MP3 music only).
void PlaySong(const std::string &song);

// Stops the music of the configured kind.
void StopSong();

// Plays Music/<file> as the MIDI music unless it is the current song already.
void PlayMidi(const std::string &file);
void StopMidi();

// Starts the MIDI music again from its beginning when it has ended (every frame).
void LoopMidi();

// Starts music/music<song>.mp3 as the looping music at the options' volume.
void PlayMP3(const std::string &song, bool music);
void StopMP3();

// One step of the MP3 fade, once a frame.
void HandleVolume();

// The MP3 music's volume up or down by 10, within 0 to 255.
void IncreaseMP3Volume();
void DecreaseMP3Volume();

// Puts the state above back to silence (start-up and tests).
void ClearMusicState();

// ==== The music of a map ==========================================================
// What a map's music number asks of the music.
enum class MapMusicAction {
    Stop,       // no music on this map
    PlayMidi,   // play the MIDI file `song`
    SwitchSong, // switch the streamed music to song number `song`
    Keep,       // leave the music as it is
};
struct MapMusic {
    MapMusicAction action = MapMusicAction::Keep;
    std::string song;
};

// The music rule of a new map: none for 0 or less; with music on and a music
// extension, the MIDI file "music<n><ext>" or the song number n unless that
// song already plays; otherwise unchanged.
MapMusic ChooseMapMusic(int32_t music, bool musicOn, std::string_view extension, std::string_view currentSong);

// What the current map asks for, with the options' music box ticked or not,
// by the configured kind and the song playing.
MapMusic CurrentMapMusic(bool musicOn);

// Stops, plays or keeps the music as chosen.
void PlayMapMusic(const MapMusic &music);

} // namespace ov
