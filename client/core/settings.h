// data.ini's defaults and version keys, and the emote list from emotes.ini.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ov {

// The keys and values written on the first start, in their order.
struct SettingDefault {
    const char *key;
    const char *value;
};
extern const std::array<SettingDefault, 17> kFirstStartDefaults;
extern const char *const kServerDownText;

// Writes the 17 first-start defaults (only call when data.ini does not exist).
void WriteFirstStartDefaults();

// Writes Version, Revision and Build; done on every start.
void WriteVersionKeys();

// ---- Emotes: read from emotes.ini at start-up -------------------------------
struct EmoteRec {
    std::string Trigger; // the chat word that shows the emote
    int32_t Emote = 0;   // emoticon picture number
};
inline constexpr int MAX_EMOTES = 25;
extern std::array<EmoteRec, MAX_EMOTES + 1> Emotes; // rows 1..25
extern int32_t EmoteCount;

// Fills Emotes from emotes.ini. A declared count above 25 fills the 25 rows.
// Answers false when a number fails its strict conversion; the rows read up to
// then stay. A missing emotes.ini gives EmoteCount 0.
bool LoadEmotes();

} // namespace ov
