// Reading, checking and writing the map properties.
#include "mapeditor/map_properties.h"

#include "core/tables.h"
#include "platform/numbers.h"

#include <algorithm>

namespace ov {
namespace {

// One numeric text field of the dialog and its range.
struct NumberField {
    const char *label;
    // A pointer to member, so that one table can serve whichever MapProperties is being checked.
    std::string MapProperties::*text;
    bool neighbour; // too high a neighbour has a message of its own
    // The highest value allowed, itself included; the lowest is 0 for every field.
    int32_t max;
};

// The order matters: CheckMapProperties stops at the first field that fails, so this decides which
// message is shown.
std::array<NumberField, 7> NumberFields()
{
    return {{
        {"Up map", &MapProperties::Up, true, MAX_MAPS},
        {"Down map", &MapProperties::Down, true, MAX_MAPS},
        {"Left map", &MapProperties::Left, true, MAX_MAPS},
        {"Right map", &MapProperties::Right, true, MAX_MAPS},
        {"Boot map", &MapProperties::BootMap, false, MAX_MAPS},
        {"Boot X", &MapProperties::BootX, false, MAX_MAPX},
        {"Boot Y", &MapProperties::BootY, false, MAX_MAPY},
    }};
}

// The field's number, rounded half to even; an empty text is 0.
std::optional<int64_t> FieldNumber(const std::string &text)
{
    // Text of nothing but blanks counts as empty as well. Other text that is no number gives no
    // value, which the callers tell apart from 0.
    if (TrimText(text).empty())
        return 0;
    return StrictTo<int64_t>(text);
}

} // namespace

MapProperties ReadMapProperties(const MapRec &map)
{
    MapProperties p;
    p.Name = map.Name.Trimmed();
    p.Up = Str(map.Up);
    p.Down = Str(map.Down);
    p.Left = Str(map.Left);
    p.Right = Str(map.Right);
    // A value outside its list is read as 0, here and for the music, shop and weather below, so
    // that the dialog always has an entry to show.
    p.Moral = Moral.Has(map.Moral) ? map.Moral : 0;
    p.Music = map.Music >= 0 && map.Music <= kMaxMusic ? map.Music : 0;
    p.BootMap = Str(map.BootMap);
    p.BootX = Str(map.BootX);
    p.BootY = Str(map.BootY);
    p.Respawn = map.Respawn == 1;
    p.Indoors = map.Indoors == 1;
    p.Shop = map.Shop >= 0 && map.Shop <= MAX_SHOPS ? map.Shop : 0;
    p.Weather = map.Weather < kWeatherChoices ? map.Weather : 0;
    // Map slots count from 1 and the array from 0, so slot 1 goes to element 0.
    for (int32_t s = 1; s <= MAX_MAP_NPCS; ++s)
        p.Npc[static_cast<size_t>(s - 1)] = map.Npc[s];
    return p;
}

std::optional<std::string> CheckMapProperties(const MapProperties &p)
{
    for (const NumberField &f : NumberFields()) {
        const std::optional<int64_t> n = FieldNumber(p.*f.text);
        // Tested before the general range, which would otherwise catch it with the other message.
        // A neighbour of -1, or a boot map that is too high, gets the general one.
        if (n && f.neighbour && *n > f.max)
            return std::string(f.label) + " is too high!\r\nMax is " + Str(f.max);
        if (!n || *n < 0 || *n > f.max)
            return std::string(f.label) + " must be a number from 0 to " + Str(f.max) + ".";
    }
    return std::nullopt;
}

void WriteMapProperties(const MapProperties &p, MapRec &map)
{
    // Unreadable text becomes 0, and the casts below do not clamp, so the text fields keep their
    // ranges only if CheckMapProperties has passed them first.
    auto number = [](const std::string &text) { return FieldNumber(text).value_or(0); };
    map.Name = p.Name;
    map.Up = static_cast<int16_t>(number(p.Up));
    map.Down = static_cast<int16_t>(number(p.Down));
    map.Left = static_cast<int16_t>(number(p.Left));
    map.Right = static_cast<int16_t>(number(p.Right));
    // The choices from lists are clamped here because CheckMapProperties looks only at the text
    // fields; a choice of -1 becomes 0.
    map.Moral = static_cast<uint8_t>(std::clamp(p.Moral, 0, 15));
    map.Music = static_cast<int16_t>(std::clamp(p.Music, 0, kMaxMusic));
    map.BootMap = static_cast<int16_t>(number(p.BootMap));
    map.BootX = static_cast<uint8_t>(number(p.BootX));
    map.BootY = static_cast<uint8_t>(number(p.BootY));
    map.Shop = static_cast<int16_t>(std::clamp<int32_t>(p.Shop, 0, MAX_SHOPS));
    map.Indoors = p.Indoors ? 1 : 0;
    map.Respawn = p.Respawn ? 1 : 0;
    // The choices count from 0, so the last one is one less than their number.
    map.Weather = static_cast<uint8_t>(std::clamp(p.Weather, 0, kWeatherChoices - 1));
    // While this is false the map keeps the NPCs it has.
    if (p.NpcsFilled)
        for (int32_t s = 1; s <= MAX_MAP_NPCS; ++s)
            map.Npc[s] = p.Npc[static_cast<size_t>(s - 1)];
}

} // namespace ov
