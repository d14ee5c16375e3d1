// The map properties dialog's data: what it shows of the map's header when it
// opens, the checks of its OK and how OK writes the header back. Nothing is
// sent: the header travels with the next save of the map.
#pragma once

#include "core/map_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ov {

// The dialog's fields as texts and list positions.
struct MapProperties {
    std::string Name;
    std::string Up, Down, Left, Right;
    int32_t Moral = 0;   // position in the moral list
    int32_t Shop = 0;    // position in the shop list (0 "No Shop")
    int32_t Music = 0;   // 0 to 1000
    int32_t Weather = 0; // 0 to 5
    std::string BootMap, BootX, BootY;
    bool Indoors = false;
    bool Respawn = false;
    bool NpcsFilled = false;        // the "Npcs" tab has been shown
    std::array<int32_t, 14> Npc{};  // NPC number per slot (list position)
};

inline constexpr int32_t kMaxMusic = 1000;
inline constexpr int32_t kWeatherChoices = 6;

// The fields as the dialog opens on `map`: values beyond their lists choose
// the first entry, a music number above 1000 starts at 0.
MapProperties ReadMapProperties(const MapRec &map);

// The first field whose text is not a number in its range (neighbours and
// boot map 0 to MAX_MAPS, boot X 0 to 15, boot Y 0 to 11), as the message
// to show; nothing when all are usable. An empty text reads as 0.
std::optional<std::string> CheckMapProperties(const MapProperties &p);

// Writes the fields into the map (after CheckMapProperties found nothing).
// The NPC slots are written only when the "Npcs" tab was filled.
void WriteMapProperties(const MapProperties &p, MapRec &map);

} // namespace ov
