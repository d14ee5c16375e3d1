// The spells panel's actions and the spell hotkeys. The panel's list shows the
// own 40 spell slots; each action takes the selected line (from 0; -1 none).
// Casting stamps the own attack timer and holds the player for the cool-down.
// A hotkey (F2 to F8, Insert) binds to a slot, not a spell, per character:
// data.ini [SETTINGS] "Char<c>Spell<k>" holds the slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

inline constexpr int32_t kCastCooldownMs = 1000;
inline constexpr int kInsertHotkey = 9; // F2 to F8 are 2 to 8

// Memorize mode: the next hotkey binds the selected slot instead of casting.
// On by a double click on a learnt spell, off by the key that binds.
extern bool SpellMemorizing;

// The settings key of hotkey k (2 to 9) for character slot c.
std::string SpellHotkeyKey(int32_t charSlot, int key);
// The slot a binding's text names: its leading number when it is a slot
// (1 to 40), else 0 (not bound).
int32_t HotkeyBoundSlot(std::string_view value);
// How the messages name hotkey k: "F5", or "insert" for 9 and above.
std::string HotkeyName(int key);

// Cast: sends CastSpell for the selected slot (refused when it is empty,
// within the cool-down or while walking).
void CastSelectedSpell(int32_t line);
// Forget: asks, then sends ForgetSpell and hides the panel.
void ForgetSelectedSpell(int32_t line);
// Up and Down: ask the server to move the selected spell; the next list
// selects the line where it will stand.
void MoveSelectedSpell(int32_t line, bool down);
// The double click: a learnt spell turns memorize mode on.
void MemorizeSelectedSpell(int32_t line);

// Hotkey k pressed: binds the selected line in memorize mode, else casts the
// spell in the bound slot.
void UseSpellHotkey(int key);
// The same with the selected line given.
void UseSpellHotkeyAt(int key, int32_t line);

} // namespace ov
