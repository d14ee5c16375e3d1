// Text over the world: NPC names, player names and guild tags, and the loop's
// own lines (frame rate, staff position, map name), in outlined text on the
// back buffer's device context (TextDC).
#pragma once

#include <QRgb>

class QLabel;

#include <cstdint>
#include <optional>
#include <string_view>

namespace ov {

// Colour codes of names and tags (0 to 18): 0 to 15 the console colours, 17
// sienna and 18 orange; 16 and codes above 18 are invisible (nothing). NPC
// names swap 0 and 15, so that code 0 reads as white.
std::optional<QRgb> PlayerNameColor(int32_t code);
std::optional<QRgb> NpcNameColor(int32_t code);

// The name-colour example of the moral, user-group, guild-rank and NPC
// editors: "Example Name" in the code's colour, "Invisible" in the button-text
// colour for 16; a code above 18 leaves the label as it is.
void ShowNameColorExample(QLabel *label, int32_t code, bool npc = false);

// Console colour 0 to 15 (black for any other code).
QRgb ConsoleRgb(int32_t code);

// Names that would touch a name already written since the last call are
// written a line higher, so that two neighbours' names read as two names and
// not as one word. The frame calls it as it takes TextDC for its names.
void ForgetWrittenNames();

// The name of map NPC `slot` (1 to 14), centred over it; a name without any
// letter is not drawn.
void BltMapNPCName(int32_t slot);

// A player's name over him, in the colour of his access level (red for a
// player killer), with room for a guild tag beside it.
void BltPlayerName(int32_t index, bool showPlayerNames, int32_t playerFormat);

// A player's guild tag: beside the name, or above it with GuildFormat 1.
void BltGuildName(int32_t index, bool showPlayerNames, int32_t playerFormat);

// ---- The frame loop's own lines ----

// "FPS: " and the frame count of the last second, white, at (6, 6).
void DrawFrameRate(int32_t gameFps);

// "Map: m X: x Y: y", white, at (6, 25): the staff's own position.
void DrawStaffPosition(int32_t map, int32_t x, int32_t y);

// The map's name centred at the top in the colour of its moral's colour code
// (0 to 15 console colours, 17 and 18 the two fixed colours; others hide it).
void DrawMapName(std::string_view name, int32_t colorCode);

} // namespace ov
