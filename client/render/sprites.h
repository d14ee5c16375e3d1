// Things standing on the map: items, NPCs, players (single pictures or the
// three-part paperdoll), emoticons and HP bars.
#pragma once

#include <cstdint>

class QImage;

namespace ov {

// Player picture styles (data.ini PlayerFormat).
inline constexpr int32_t PLAYER_FORMAT_SINGLE = 0;   // one sprite frame a picture
inline constexpr int32_t PLAYER_FORMAT_PAPERDOLL = 2; // heads, bodies and legs sheets

// Steps of a sprite: two walking phases and the attack picture.
inline constexpr int32_t STEP_WALK1 = 0;
inline constexpr int32_t STEP_WALK2 = 1;
inline constexpr int32_t STEP_ATTACK = 2;

// The frame file of a sprite facing `direction` (0 up, 1 down, 2 left, 3 right)
// at `step`: sprite x 12 + direction x 3 + step.
int64_t GetSpriteFile(int64_t sprite, int64_t direction, int64_t step);

// The picture of a sprite facing down, standing (loaded if needed and stamped
// as used); nothing when its frame lies outside 0..NumSprites or cannot be
// loaded. Its top-left 32 x 32 pixels are the figure.
const QImage *FrontSpriteFrame(int64_t sprite);

// Map item `slot` (1 to 100) on its tile.
void BltItem(int32_t slot);

// Map NPC `slot` (1 to 14), 4 pixels above its tile plus its step offsets.
// Ends an attack picture 1000 ms after its start.
void BltNpc(int32_t slot, int64_t now);

// Player `index` in the sprite pass; with the paperdoll format the lower halves
// of head, body and legs. Ends an attack picture after the weapon's attack time.
void BltPlayer(int32_t index, int32_t playerFormat, int64_t now);

// The upper half of a paperdoll player's head, on the tile above him; drawn
// after every player's sprite pass.
void BltPlayerHead(int32_t index, int64_t now);

// The player's emoticon, one tile up and half a tile right, for 2300 ms.
void BltEmoticon(int32_t index, int64_t now);

// The player's HP bar: under the sprite, or small over the head with HPFormat 1.
void BltPlayerBar(int32_t index);

// The step a player or NPC shows now (walking phase by its offset, attack
// picture while the attack lasts).
int32_t PlayerStep(int32_t index, int64_t now);
int32_t NpcStep(int32_t slot, int64_t now);

} // namespace ov
