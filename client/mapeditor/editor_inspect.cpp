// The tile inspector's lines and the eyedropper.
#include "mapeditor/editor_inspect.h"

#include "core/tables.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ov {
namespace {

// The map tile of a view pixel, kept on the map.
int32_t TileOn(float pixel, int32_t last)
{
    // Clamped while still a double, so a pixel far outside the view cannot overflow the integer
    // conversion. A negative pixel gives tile 0, one past the edge gives last.
    const double t = std::floor(static_cast<double>(pixel) / PIC_X);
    return static_cast<int32_t>(std::clamp(t, 0.0, static_cast<double>(last)));
}

template <typename Table, typename Field>
std::string NameIn(const Table &table, int64_t n, Field field)
{
    // The number comes from map data and may name no entry; it then gives an empty name instead of
    // indexing outside the table.
    return table.Has(n) ? (table[n].*field).Trimmed() : std::string();
}

std::string ItemName(int64_t n)
{
    return NameIn(Item, n, &ItemRec::Name);
}

// The words of the digits that are 1 in the first four characters of the
// number: Up, Down, Left, Right.
std::string Directions(int16_t value)
{
    // The order matches the digit positions: 1010 has a 1 in places one and three and gives "Up
    // Left ".
    static constexpr std::array<const char *, 4> kWords = {"Up ", "Down ", "Left ", "Right"};
    const std::string digits = Str(value);
    std::string out;
    // The second bound covers numbers of fewer than four digits; 0 gives an empty text.
    for (size_t i = 0; i < kWords.size() && i < digits.size(); ++i)
        if (digits[i] == '1')
            out += kWords[i];
    return out;
}

std::string KeyLine(int16_t d1, int16_t d2, int16_t d3)
{
    // A first value of 1 or less is shown as a plain blocking tile, so the other two values are
    // not looked at.
    if (d1 <= 1)
        return "Key tile, used for blocking.";
    // With values 5, 1 and 7 the line names item 5, then "or" item 7, and ends with ". Takes
    // Key."; with 5, 0 and 0 it names item 5 alone.
    std::string line = "Requires Key: " + ItemName(d1);
    if (d3 != 0)
        line += " or " + ItemName(d3);
    if (d2 != 0)
        line += ". Takes Key.";
    return line;
}

} // namespace

std::vector<std::string> TileInfoLines(const MapRec &map, float x, float y, bool layer2)
{
    const TileRec &t = map.Tile(TileOn(x, MAX_MAPX), TileOn(y, MAX_MAPY));
    // Type and data values must come from the same layer, because the type decides what the three
    // values mean.
    const uint8_t type = layer2 ? t.Type2 : t.Type;
    const int16_t d1 = layer2 ? t.Data1b : t.Data1;
    const int16_t d2 = layer2 ? t.Data2b : t.Data2;
    const int16_t d3 = layer2 ? t.Data3b : t.Data3;
    const std::string s1 = Str(d1), s2 = Str(d2), s3 = Str(d3);
    switch (type) {
    case 0: return {"No Attribute."};
    case TILE_TYPE_BLOCKED: return {"Blocked Tile."};
    case TILE_TYPE_DOOR:
    case TILE_TYPE_WARP: return {"Warps to Map: " + s1 + " X: " + s2 + " Y: " + s3 + "."};
    case TILE_TYPE_ITEM: {
        const std::string name = ItemName(d1);
        // An item without a readable name is still identified by its number and value.
        return {HasLetters(name) ? "Spawns Item: " + name + " (#" + s1 + " Val:" + s2 + ")"
                                 : "Spawns Item: (#" + s1 + " Val:" + s2 + ")"};
    }
    case TILE_TYPE_NPCAVOID: return {"NPC Avoid."};
    case TILE_TYPE_KEY: return {KeyLine(d1, d2, d3)};
    case TILE_TYPE_KEYOPEN: return {"Opens Key X: " + s1 + " Y: " + s2 + "."};
    case TILE_TYPE_DAMAGE: {
        std::vector<std::string> lines = {"Damage Tile: " + s1 + "."};
        // The protecting item is shown for the first layer only, and only when a number is set.
        if (!layer2 && d2 > 0)
            lines.push_back("No damage taken if wearing " + ItemName(d2) + ".");
        return lines;
    }
    case TILE_TYPE_HEAL:
        // HP is shown for a first value of 0, while MP and SP need a 1: values 0, 1, 0 give
        // "Heals: HP MP ".
        return {std::string("Heals: ") + (d1 == 0 ? "HP " : "") + (d2 == 1 ? "MP " : "") + (d3 == 1 ? "SP " : "")};
    case TILE_TYPE_ARENA: return {"Arena."};
    case TILE_TYPE_SIGN: return {"Sign: " + NameIn(Sign, d1, &SignRec::Header) + " (#" + s1 + ")"};
    case TILE_TYPE_NPCSPAWN: return {"NPC Spawn."};
    case TILE_TYPE_SHOP: {
        // A shop tile without a number of its own opens the map's shop.
        const int64_t shop = d1 >= 1 ? d1 : map.Shop;
        // With a first value of 0 on a map whose shop is 7, this shows the name of shop 7 and
        // "(#7)".
        return {"Shop: " + NameIn(Shop, shop, &ShopRec::Name) + " (#" + Str(shop) + ")"};
    }
    case TILE_TYPE_ADMIN: return {"Admin-Only."};
    case TILE_TYPE_DIRBLOCK: {
        std::vector<std::string> lines = {"Blocks Directions: " + Directions(d1)};
        // The second value is read as arrow directions on the first layer only, so the second
        // layer gives one line.
        if (!layer2)
            lines.push_back("Arrow Blocks Directions: " + Directions(d2));
        return lines;
    }
    case TILE_TYPE_QUEST: return {"Quest Tile."};
    case TILE_TYPE_BANK: return {"Bank Tile."};
    case TILE_TYPE_SCRIPTED: return {"Scripted Tile."};
    case TILE_TYPE_NOCROSS: return {"Block Map Crossing."};
    case TILE_TYPE_WALKTHRU: return {"Walk through players/npcs tile."};
    // An unknown type gives no lines at all, unlike type 0, which says that there is no attribute.
    default: return {};
    }
}

void EyedropTile(const MapRec &map, float x, float y)
{
    // Uses the same conversion as TileInfoLines, so the tile picked is the one the inspector
    // describes for that point.
    const TileRec &t = map.Tile(TileOn(x, MAX_MAPX), TileOn(y, MAX_MAPY));
    const EditorLayer *layer = LayerOf(Editor.Tool);
    // A tool without a tile layer has no number to read, so the picker is sent to tile 0.
    PickerShowTile(layer ? t.*layer->field : 0);
    // The eyedropper is spent after one pick, whichever tool was chosen.
    Editor.EyeDropper = false;
}

} // namespace ov
