// The server's information message (game name, table sizes, statistic names),
// the weather and the time of day.
#include "handlers/handlers.h"

#include "core/database.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/server_state.h"
#include "core/tables.h"
#include "gameplay/window_shell.h"
#include "menus/menu_chars.h"
#include "platform/numbers.h"

#include <array>

namespace ov {
namespace {

// Everything the information message sets, read and checked before any of it
// is applied.
struct ServerInfo {
    std::string gameName;
    std::array<int16_t, 11> sizes{}; // MAX_MAPS to MAX_SPELLS, in field order
    int16_t playerNameMode = 0, npcNameMode = 0, maxClasses = 0, playerFormat = 0;
    std::array<std::string, 4> statNames;
};

// The text without control characters: it goes into data.ini, where a line
// break would end the value and start a key of its own.
std::string WithoutControls(std::string_view text)
{
    std::string out;
    for (unsigned char c : text)
        if (c >= 32 && c != 127)
            out += static_cast<char>(c);
    return out;
}

ServerInfo ReadServerInfo(const Fields &Parse)
{
    ServerInfo info;
    info.gameName = TrimText(WithoutControls(Parse.Text(1)));
    for (size_t n = 2; n <= 12; ++n)
        info.sizes[n - 2] = Parse.Strict<int16_t>(n);
    (void)Parse.Strict<int16_t>(13); // checked like the sizes; not used
    (void)Parse.Strict<int16_t>(14);
    info.playerNameMode = Parse.Strict<int16_t>(16);
    info.npcNameMode = Parse.Strict<int16_t>(17);
    info.maxClasses = Parse.Strict<int16_t>(18);
    for (size_t k = 0; k < 4; ++k)
        info.statNames[k] = TrimText(Parse.Text(19 + k));
    // Every table needs at least one entry (the class table counts from 0).
    for (size_t k = 1; k < info.sizes.size(); ++k)
        if (info.sizes[k] < 1)
            throw PacketFailure(errSubscriptOutOfRange, "Subscript out of range: table size " +
                                                            std::to_string(info.sizes[k]) + " in field " +
                                                            std::to_string(k + 2));
    if (info.maxClasses < 0)
        throw PacketFailure(errSubscriptOutOfRange, "Subscript out of range: highest class " +
                                                        std::to_string(info.maxClasses));
    const auto format = LenientTo<int16_t>(GetSetting("PlayerFormat"));
    if (!format)
        throw PacketFailure(errOverflow, "Overflow: data.ini PlayerFormat");
    info.playerFormat = *format;
    return info;
}

void ApplyServerInfo(const ServerInfo &info)
{
    PutSetting("GameName", info.gameName);
    GameName = info.gameName;
    RefreshGameName();
    int16_t *const sizes[] = {&MAX_MAPS,   &MAX_ITEMS,  &MAX_NPCS,    &MAX_BANS,  &MAX_ARROWS, &MAX_SIGNS,
                              &MAX_BOOKS,  &MAX_QUESTS, &MAX_SCRIPTS, &MAX_SHOPS, &MAX_SPELLS};
    for (size_t k = 0; k < info.sizes.size(); ++k)
        *sizes[k] = info.sizes[k];
    PlayerFormat = info.playerFormat;
    PlayerNameMode = info.playerNameMode;
    NpcNameMode = info.npcNameMode;
    MAX_CLASSES = info.maxClasses;
    StatName1 = info.statNames[0];
    StatName2 = info.statNames[1];
    StatName3 = info.statNames[2];
    StatName4 = info.statNames[3];
    if (const char *failed = RecreateContentTables())
        throw PacketFailure(errSubscriptOutOfRange, std::string("Subscript out of range: table ") + failed);
    RefreshStatNames();
}

} // namespace

void Data_Server(const Fields &Parse)
{
    // A bad field leaves everything as it was: the name, the sizes and the tables.
    ApplyServerInfo(ReadServerInfo(Parse));
}

void Data_Weather(const Fields &Parse)
{
    GameWeather = Parse.Number<int32_t>(1);
}

void Data_GameTime(const Fields &Parse)
{
    TimeOfDay = Parse.Number<int32_t>(1);
}

} // namespace ov
