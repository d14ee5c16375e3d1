// The list of default media files and the writer that draws them all into a
// program folder.
#include "draw_kit.h"
#include "mkmedia.h"

#include <functional>

namespace mkmedia {

namespace {

struct SheetFile {
    const char *path; // inside the program folder
    std::function<QImage()> draw;
};

// The pictures the client needs to start, then the paperdoll parts it needs
// with the three-layer player format.
const SheetFile kSheets[] = {
    {"GFX/Spells.bmp", DrawSpells},
    {"GFX/Items.bmp", DrawItems},
    {"GFX/Emoticons.bmp", DrawEmoticons},
    {"GFX/Arrows.bmp", DrawArrows},
    {"GFX/Effects.bmp", DrawEffects},
    {"GFX/Weather.bmp", DrawWeather},
    {"GFX/heads.bmp", [] { return DrawPaperdoll(DollLayer::Heads); }},
    {"GFX/bodys.bmp", [] { return DrawPaperdoll(DollLayer::Bodies); }},
    {"GFX/legs.bmp", [] { return DrawPaperdoll(DollLayer::Legs); }},
};

struct IniFile {
    const char *path;
    std::function<std::vector<IniSection>()> sections;
};

std::vector<IniSection> EmotesIni()
{
    const auto &emotes = DefaultEmotes();
    std::vector<IniSection> out = {{"GENERAL", {{"TotalEmotes", std::to_string(emotes.size())}}}};
    for (size_t i = 0; i < emotes.size(); ++i)
        out.push_back({"EMOTE" + std::to_string(i + 1),
                       {{"Trigger", emotes[i].trigger}, {"Emote", std::to_string(emotes[i].picture)}}});
    return out;
}

// The tile sheets and sprite frames come as numbered files of their own; until
// they are drawn the counts say one file each (number 0).
const IniFile kInis[] = {
    {"GFX/Sprites/info.ini", [] { return std::vector<IniSection>{{"MAIN", {{"NumFiles", "0"}}}}; }},
    {"GFX/Tiles/info.ini",
     [] { return std::vector<IniSection>{{"MAIN", {{"NumFiles", "0"}, {"Width", "7"}}}}; }},
    {"GFX/items.ini",
     [] { return std::vector<IniSection>{{"MAIN", {{"Width", std::to_string(kItemsPerRow)}}}}; }},
    {"emotes.ini", EmotesIni},
};

} // namespace

bool WriteMedia(const QString &folder, std::string &error)
{
    for (const SheetFile &s : kSheets)
        if (!SaveBmp(s.draw(), folder + "/" + s.path, error))
            return false;
    for (const IniFile &i : kInis)
        if (!SaveIni(folder + "/" + i.path, i.sections(), error))
            return false;
    return WriteSoundEffects(folder, error) && WriteSongs(folder, error);
}

} // namespace mkmedia
