// The statistics panel, the target display, the rising damage numbers, the
// own statistics and buffs, and the staff statistics window: GetStats,
// Target, BlitPlayerDmg, BlitNPCDmg, PlayerStats and StatsEditor.
#include "handlers/handlers.h"

#include "admin/frm_player_stats.h"
#include "core/damage_numbers.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "gameplay/frm_ov.h"
#include "handlers/slot_check.h"
#include "platform/text.h"
#include "platform/win1252.h"

namespace ov {
namespace {

QString Plain(double v)
{
    return FromAnsi(NumberText(v));
}

// A statistic with its buff: the plain value in the level's colour, or the
// sum in yellow with the parts in its tool tip.
void ShowStatistic(ClickLabel *label, double base, int32_t buff)
{
    FrmOV *ov = frmOV();
    if (buff < 1) {
        label->setToolTip(QString());
        label->setText(Plain(base));
        SetForeColor(label, ov->lblLvl->palette().color(QPalette::WindowText));
        return;
    }
    SetForeColor(label, QColor(255, 255, 0));
    label->setToolTip(Plain(base) + " + " + QString::number(buff) + " (Buff)");
    label->setText(Plain(base + buff));
}

} // namespace

void Data_GetStats(const Fields &Parse)
{
    FrmOV *ov = frmOV();
    ov->lblLvl->setText(Plain(Parse.Value(1)));
    ov->lblTNL->setText(Plain(Parse.Value(2)));
    if (!InRange("Data_GetStats", "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    const PlayerRec &me = Player[MyIndex];
    ShowStatistic(ov->lblSTR, Parse.Value(3), me.BuffSTR);
    ShowStatistic(ov->lblDEF, Parse.Value(4), me.BuffDEF);
    ShowStatistic(ov->lblMAGI, Parse.Value(5), me.BuffMAGI);
    ShowStatistic(ov->lblSPEED, Parse.Value(6), me.BuffSPEED);
    ov->lblPK->setText(Plain(Parse.Value(11)));
    ov->lblPoints->setText(Plain(Parse.Value(8)));
    ov->lblPoints2->setText(ov->lblPoints->text());
    ov->lblCrit->setText(Plain(Parse.Value(9)) + "%");
    ov->lblBlock->setText(Plain(Parse.Value(10)) + "%");
}

void Data_Target(const Fields &Parse)
{
    FrmOV *ov = frmOV();
    const std::string_view hp = Parse.Text(2);
    const std::string_view maxHp = Parse.Text(3);
    ov->lblTarget->setText(FromAnsi(Parse.Trimmed(1)));
    if (hp == "Immortal")
        ov->lblTarget2->setText(QStringLiteral("Immortal"));
    else if (!hp.empty())
        ov->lblTarget2->setText(maxHp == "0" ? QStringLiteral("1/1")
                                             : FromAnsi(std::string(hp) + "/" + std::string(maxHp)));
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
    int32_t v[8];
    for (size_t i = 0; i < 8; ++i)
        v[i] = Parse.Number<int32_t>(i + 1);
    if (!InRange("HandleData", "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    SetPlayerSTR(MyIndex, v[0]);
    SetPlayerDEF(MyIndex, v[1]);
    SetPlayerSPEED(MyIndex, v[2]);
    SetPlayerMAGI(MyIndex, v[3]);
    SetPlayerBuffSTR(MyIndex, v[4]);
    SetPlayerBuffDEF(MyIndex, v[5]);
    SetPlayerBuffSPEED(MyIndex, v[6]);
    SetPlayerBuffMAGI(MyIndex, v[7]);
}

void Data_StatsEditor(const Fields &Parse)
{
    FrmPlayerStats *f = frmPlayerStats();
    f->cmbClass->clear();
    for (int32_t k = Class.First; k <= Class.Last; ++k) {
        const std::string name = Class[k].Name.Trimmed();
        if (HasLetters(name))
            f->cmbClass->addItem(FromAnsi(name));
    }
    const std::string name(Parse.Trimmed(1));
    f->lblName->setText(FromAnsi("Stats for " + name));
    f->txtName->setText(FromAnsi(name));
    const std::pair<QLineEdit *, size_t> numbers[] = {
        {f->txtLevel, 2}, {f->txtExp, 3},  {f->txtPK, 4},     {f->txtSTR, 5},         {f->txtDEF, 6},
        {f->txtSPEED, 7}, {f->txtMAGI, 8}, {f->txtPOINTS, 9}, {f->txtGuildAccess, 11},
    };
    for (auto [box, field] : numbers)
        box->setText(Plain(Parse.Value(field)));
    f->txtGuild->setText(FromAnsi(Parse.Trimmed(10)));
    f->lblIP->setText(FromAnsi(Parse.Trimmed(12)));
    // Masked: the box only carries the password to the window's save request.
    f->txtPass->setText(FromAnsi(Parse.Trimmed(13)));
    f->txtSerial->setText(FromAnsi(Parse.Trimmed(14)));
    const int32_t classIndex = Parse.Number<int32_t>(15);
    if (classIndex < 0 || classIndex >= f->cmbClass->count())
        throw PropertyError("Invalid property value: class " + std::to_string(classIndex));
    f->cmbClass->setCurrentIndex(classIndex);
    f->txtGuildAcronym->setText(FromAnsi(Parse.Trimmed(16)));
}

} // namespace ov
