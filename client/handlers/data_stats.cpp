// The statistics panel, the target display, the rising damage numbers, the
// own statistics and buffs, and the staff statistics window: GetStats,
// Target, BlitPlayerDmg, BlitNPCDmg, PlayerStats and StatsEditor. Each stores,
// then refreshes its panel.
#include "handlers/handlers.h"

#include "admin/frm_player_stats.h"
#include "core/damage_numbers.h"
#include "core/panel_state.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "handlers/slot_check.h"
#include "net/record_fields.h"
#include "panels/status_panels.h"

namespace ov {

void Data_GetStats(const Fields &Parse)
{
    StatsShown = {true,
                  Parse.Value(1),
                  Parse.Value(3),
                  Parse.Value(4),
                  Parse.Value(5),
                  Parse.Value(6),
                  Parse.Value(11),
                  Parse.Value(8),
                  Parse.Value(9),
                  Parse.Value(10)};
    ExperienceShown.ToNextReceived = true;
    ExperienceShown.ToNext = Parse.Value(2);
    RefreshExperience();
    // Without the own record the panel shows the level only.
    InRange("Data_GetStats", "own player slot", MyIndex, 1, MAX_PLAYERS);
    RefreshStatsPanel();
}

void Data_Target(const Fields &Parse)
{
    const std::string_view hp = Parse.Text(2);
    const std::string_view maxHp = Parse.Text(3);
    TargetShown.Name = Parse.Trimmed(1);
    if (hp == "Immortal")
        TargetShown.HitPoints = "Immortal";
    else if (!hp.empty())
        TargetShown.HitPoints = maxHp == "0" ? "1/1" : std::string(hp) + "/" + std::string(maxHp);
    RefreshTargetDisplay();
    const int32_t slot = Parse.Strict<int32_t>(4);
    if (!InRange("Data_Target", "map NPC slot", slot, 1, MAX_MAP_NPCS))
        return;
    const int32_t npcHp = Parse.Number<int32_t>(2);
    const int32_t npcMax = Parse.Number<int32_t>(3);
    MapNpc[slot].HP = npcHp;
    MapNpc[slot].MaxHP = npcMax;
}

void Data_BlitPlayerDmg(const Fields &Parse)
{
    const int32_t damage = Parse.Strict<int32_t>(1);
    const int32_t slot = Parse.Strict<int32_t>(2);
    if (!InRange("Data_BlitPlayerDmg", "map NPC slot", slot, 1, MAX_MAP_NPCS))
        return;
    PlayerDamageRec &d = PlayerDamage[FreePlayerDamageSlot()];
    d.Damage = damage;
    d.NpcSlot = slot;
    d.Time = TickStamp();
    d.Rise = 0;
}

void Data_BlitNPCDmg(const Fields &Parse)
{
    const int32_t damage = Parse.Number<int32_t>(1);
    const std::string colour(Parse.Text(2));
    const int32_t slot = Parse.Number<int32_t>(3);
    if (!InRange("Data_BlitNPCDmg", "player slot", slot, 1, MAX_PLAYERS))
        return;
    NpcDamageRec &d = NpcDamage[FreeNpcDamageSlot()];
    d.Damage = damage;
    d.Color = colour;
    d.PlayerSlot = slot;
    d.Time = TickStamp();
    d.Rise = 0;
}

void Data_PlayerStats(const Fields &Parse)
{
    PlayerRec read; // every field is read before any is stored
    ReadRecordFields(Parse, 1, read, OwnStatFields());
    if (!InRange("HandleData", "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    CopyRecordFields(read, Player[MyIndex], OwnStatFields());
}

void Data_StatsEditor(const Fields &Parse)
{
    // The password only travels on to the window's save request.
    // A message with a field that fails leaves the window's record as it was.
    auto read = PlayerStatsEdit;
    ReadRecordFields(Parse, 1, read, PlayerStatsFields());
    PlayerStatsEdit = std::move(read);
    RefreshPlayerStatsWindow();
}

} // namespace ov
