// Program-wide state that start-up settles and the whole client reads.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// ---- Set by start-up, kept for the life of the program ----------------------
extern bool DirectXReady;          // surfaces are set up
extern std::string MusicExtension; // extension of the music files; empty: no sound library
extern bool SoundEnabled;          // the sound library started
extern std::string GameName;       // titles and captions ("Ostravale" when the setting has no letter)
extern uint8_t FPSLock;            // frame-rate cap setting, 1..8
extern std::string GuildFormat;    // display styles, as decimal text
extern std::string HPFormat;
extern std::string FadeMusic;

// ---- Game state switches, changed as the player moves through the program ----
extern bool InGame;     // the frame loop runs
extern bool InEditor;   // the map editor is open
extern bool GettingMap; // a change of map is pending; no step starts while set

// The program's own title, for the few messages that do not carry the game name.
inline constexpr const char *kProgramTitle = "OV Client";

// Version texts written to data.ini on every start and into every error entry.
inline constexpr const char *kClientVersion = "1.0.3";
inline constexpr const char *kClientRevision = "(11/4/2009 @ 9:15PM)";
inline constexpr const char *kClientBuild = "2";
inline constexpr const char *kClientBuildDate = "11/27/2009 @ 11:30AM";

} // namespace ov
