// The map transfer's own state and rules, beside its five handlers (declared
// in handlers.h): whether the map buffer holds a whole map, and which music a
// new map asks for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// What the map buffer holds for the map change in progress. Only a whole map
// is made current by the map-done message; otherwise the old map stays.
enum class MapArrival {
    None,    // no map announced, received or loaded yet
    Awaited, // the map was asked for and has not arrived
    Partial, // the map data was cut short or held a value out of range
    Whole,   // received whole, or loaded from the cache
};
extern MapArrival MapBufferArrival;

// What the map-done message does with the music for a map's music number.
enum class MapMusicAction {
    Stop,      // no music on this map
    PlayMidi,  // play the MIDI file `song`
    SwitchSong, // switch the streamed music to song number `song`
    Keep,      // leave the music as it is
};
struct MapMusic {
    MapMusicAction action = MapMusicAction::Keep;
    std::string song;
};

// The music rule of a new map: none for 0 or less; with music on and a music
// extension, the MIDI file "music<n><ext>" or the song number n unless that
// song already plays; otherwise unchanged.
MapMusic ChooseMapMusic(int32_t music, bool musicOn, std::string_view extension, std::string_view currentSong);

// What the current map asks for by the options' music box and the song playing.
MapMusic CurrentMapMusic();

// Stops, plays or keeps the music as chosen.
void PlayMapMusic(const MapMusic &music);

} // namespace ov
