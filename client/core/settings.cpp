// First-start settings and the emote table.
#include "core/settings.h"

#include "core/database.h"
#include "core/globals.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <algorithm>
#include <vector>

namespace ov {

// Seeds data.ini from a table of keys and values, stamps the client's version keys into the same
// section, and loads emotes.ini into the global Emotes. Both writers hand their pairs to PutVars
// in a single call. LoadEmotes empties the table first and raises EmoteCount row by row, so the
// count covers only rows read in full.
const char *const kServerDownText =
    "Sorry, the server is down.  For more information, please visit the main site, located at "
    "https://ostravale.example.org/";

const std::array<SettingDefault, 17> kFirstStartDefaults = {{
    {"Music", "1"},
    {"SFX", "1"},
    {"NpcBar", "1"},
    {"NpcName", "0"},
    {"HPBar", "1"},
    {"FPS", "0"},
    {"Maximize", "0"},
    {"PMWindow", "0"},
    {"IP", "127.0.0.1"},
    {"Port", "7234"},
    {"ServerDown", kServerDownText},
    {"VisInv", "1"},
    {"GUIFolder", "Default"},
    {"GuildFormat", "0"},
    {"HPFormat", "0"},
    {"FadeMusic", "1"},
    {"ChatTimestamps", "0"},
}};

std::array<EmoteRec, MAX_EMOTES + 1> Emotes;
int32_t EmoteCount = 0;

void WriteFirstStartDefaults()
{
    // One write: a first start cut short leaves all of them or none.
    std::vector<KeyValue> values;
    for (const auto &d : kFirstStartDefaults)
        values.emplace_back(d.key, d.value);
    PutVars(DataIni(), kSettings, values);
}

void WriteVersionKeys()
{
    const KeyValue values[] = {{"Version", kClientVersion}, {"Revision", kClientRevision}, {"Build", kClientBuild}};
    PutVars(DataIni(), kSettings, values);
}

bool LoadEmotes()
{
    Emotes = {};
    EmoteCount = 0;
    if (!FileExist("emotes.ini"))
        return true;
    const std::string file = AppFile("emotes.ini");
    auto total = StrictTo<int32_t>(GetVar(file, "GENERAL", "TotalEmotes"));
    if (!total)
        return false;
    // A total of -3 becomes 0 and 40 becomes 25, which keeps Emotes[i] inside its 26 elements;
    // element 0 stays blank.
    const int32_t rows = std::clamp<int32_t>(*total, 0, MAX_EMOTES);
    for (int32_t i = 1; i <= rows; ++i) {
        const std::string section = "EMOTE" + std::to_string(i);
        auto emote = StrictTo<int32_t>(GetVar(file, section, "Emote"));
        if (!emote)
            return false;
        // The row is filled only after its number converts, so a bad number in row 3 leaves that
        // row blank and EmoteCount at 2.
        Emotes[i].Trigger = GetVar(file, section, "Trigger");
        Emotes[i].Emote = *emote;
        EmoteCount = i;
    }
    return true;
}

} // namespace ov
