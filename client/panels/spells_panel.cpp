// The spells panel's Cast, Forget, Up, Down and double click, and the hotkeys.
#include "panels/spells_panel.h"

#include "core/database.h"
#include "core/panel_state.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "menus/menu_state.h"
#include "net/requests_player.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"

namespace ov {

bool SpellMemorizing = false;

namespace {

// The spell slot (1 to 40) of a list line, 0 for no line.
int32_t SlotOfLine(int32_t line)
{
    return line >= 0 && line < MAX_PLAYER_SPELLS ? line + 1 : 0;
}

// The own record, or nothing before the game has given us a slot.
PlayerRec *Me()
{
    return Player.Has(MyIndex) ? &Player[MyIndex] : nullptr;
}

std::string SpellNameInSlot(const PlayerRec &me, int32_t slot)
{
    const int32_t num = me.Spell[slot];
    return Spell.Has(num) ? Spell[num].Name.Trimmed() : std::string();
}

bool CoolingDown(const PlayerRec &me)
{
    return TicksSince(me.AttackTimer) <= kCastCooldownMs;
}

// The checks before a cast or a forget, in their order: a spell in the slot
// ("No spell here."), the cool-down over (refused without a word), and, when
// a refusal is given for it, the player standing.
bool SlotReady(int32_t slot, const char *walkingRefusal)
{
    const PlayerRec *me = Me();
    if (!slot || !me)
        return false;
    if (me->Spell[slot] < 1) {
        AddText("No spell here.", kGreyText);
        return false;
    }
    if (CoolingDown(*me))
        return false;
    if (walkingRefusal && me->Moving != 0) {
        AddText(walkingRefusal, kGreyText);
        return false;
    }
    return true;
}

// Sends the cast, then stamps the cool-down with the clock after the send.
void Cast(int32_t slot)
{
    SendCastSpell(slot, Player[MyIndex].Spell[slot]);
    PlayerRec &me = Player[MyIndex];
    me.Attacking = 1;
    me.AttackTimer = TickStamp();
    me.CastedSpell = 1;
}

} // namespace

std::string SpellHotkeyKey(int32_t charSlot, int key)
{
    return "Char" + std::to_string(charSlot) + "Spell" + std::to_string(key);
}

int32_t HotkeyBoundSlot(std::string_view value)
{
    const int32_t slot = LenientOr<int32_t>(value, 0);
    return slot >= 1 && slot <= MAX_PLAYER_SPELLS ? slot : 0;
}

std::string HotkeyName(int key)
{
    return key <= 8 ? "F" + std::to_string(key) : std::string("insert");
}

void CastSelectedSpell(int32_t line)
{
    const int32_t slot = SlotOfLine(line);
    if (SlotReady(slot, "Cannot cast while walking!"))
        Cast(slot);
}

void ForgetSelectedSpell(int32_t line)
{
    const int32_t slot = SlotOfLine(line);
    if (!SlotReady(slot, nullptr))
        return;
    const std::string question =
        "Are you sure you wish to forget the spell " + SpellNameInSlot(Player[MyIndex], slot) + "?";
    if (MsgBox(question, vbYesNo | vbQuestion, "Forget Spell") != vbYes)
        return;
    SendForgetSpell(slot);
    frmOV()->picPlayerSpells->hide();
}

void MoveSelectedSpell(int32_t line, bool down)
{
    const int32_t slot = SlotOfLine(line);
    if (!slot)
        return;
    SendMoveSpell(slot, down);
    // The line where the moved spell will stand once the new list arrives.
    MovedSpellIndex = down ? line + 1 : line - 1;
}

void MemorizeSelectedSpell(int32_t line)
{
    const int32_t slot = SlotOfLine(line);
    PlayerRec *me = Me();
    if (!slot || !me)
        return;
    if (me->Spell[slot] < 1) {
        AddText("You must select a valid spell to memorize.", kBrightRedText);
        return;
    }
    AddText("Press F2-F8 or insert to assign this spell.", kBrightGreenText);
    SpellMemorizing = true;
}

void UseSpellHotkey(int key)
{
    UseSpellHotkeyAt(key, frmOV()->lstSpells->currentRow());
}

void UseSpellHotkeyAt(int key, int32_t line)
{
    PlayerRec *me = Me();
    if (!me)
        return;
    const std::string name = SpellHotkeyKey(CharSlot, key);
    if (SpellMemorizing) {
        const int32_t selected = SlotOfLine(line);
        if (!selected)
            return;
        PutSetting(name, std::to_string(selected));
        SpellMemorizing = false;
        AddText("You have now memorized " + SpellNameInSlot(*me, selected) + " to " + HotkeyName(key) + ".",
                kBrightGreenText);
        return;
    }
    const int32_t slot = HotkeyBoundSlot(GetSetting(name));
    if (!slot) {
        AddText("You have not memorized a spell to " + HotkeyName(key) + ".", kBrightRedText);
        return;
    }
    // A slot emptied since it was bound casts nothing (and holds no one still).
    if (SlotReady(slot, "You can't cast spells while walking!"))
        Cast(slot);
}

} // namespace ov
