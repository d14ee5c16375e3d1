// The default media: what each sheet painter draws, and the writer of the
// whole set into a program folder.
#pragma once

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace mkmedia {

// Item pictures a row of Items.bmp; items.ini tells the client the same.
inline constexpr int kItemsPerRow = 8;

// GFX/Items.bmp: 32 x 32 item pictures, kItemsPerRow a row.
QImage DrawItems();

// GFX/Emoticons.bmp: one 32 x 32 emoticon a row; emoticon n in row n - 1.
QImage DrawEmoticons();

// The chat words of emotes.ini and the emoticon each one shows.
struct Emote {
    const char *trigger;
    int picture;
};
const std::vector<Emote> &DefaultEmotes();

// GFX/Effects.bmp: 32 x 32 cells five a row: cell 0 the night tile, cells
// 10 to 19 the speech-bubble pieces.
QImage DrawEffects();

// GFX/Weather.bmp: 7 x 7 cells, rain then snow; falling, falling, landed, landed.
QImage DrawWeather();

// GFX/Spells.bmp: a row per animation (row 0 none), a column per frame.
QImage DrawSpells();

// GFX/Arrows.bmp: a row per arrow picture; columns down, up, right, left.
QImage DrawArrows();

// GFX/heads.bmp, bodys.bmp, legs.bmp: twelve columns (direction x 3 + step),
// 64 rows a part: the upper 32 above the player's tile, the lower 32 on it.
enum class DollLayer { Heads, Bodies, Legs };
QImage DrawPaperdoll(DollLayer layer);

// The sound effects of the sfx folder (sfx/pain.wav ... and the numbered
// attack, critical and magic sounds), synthesised.
bool WriteSoundEffects(const QString &folder, std::string &error);

// The map music number 1 in both kinds: Music/music1.mid and Music/music1.mp3.
bool WriteSongs(const QString &folder, std::string &error);

// Draws every file into the program folder. False with a reason.
bool WriteMedia(const QString &folder, std::string &error);

} // namespace mkmedia
