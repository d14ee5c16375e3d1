// The vitals, experience, statistics, target and spell-list panels.
#include "panels/status_panels.h"

#include "core/panel_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <cmath>

namespace ov {
namespace {

// Where a vital is kept and shown.
struct VitalView {
    // Pointers to members, so one RefreshVital serves the three vitals: it applies them to the own
    // record and to the window on each call.
    int32_t PlayerRec::*max;
    int32_t (*get)(int32_t);
    ClickLabel *FrmOV::*value;
    ClickLabel *FrmOV::*percent;
    PictureForm *FrmOV::*bar; // nullptr: no bar picture
    const char *barFolder;
};

// Indexed by the number of the Vital value, so the rows must keep the enum's order: HP 0, MP 1, SP
// 2.
const VitalView kVitals[] = {
    {&PlayerRec::MaxHP, GetPlayerHP, &FrmOV::lblHP, &FrmOV::lblHPPercent, &FrmOV::picHP, "hp"},
    {&PlayerRec::MaxMP, GetPlayerMP, &FrmOV::lblMP, &FrmOV::lblMPPercent, &FrmOV::picMP, "mp"},
    {&PlayerRec::MaxSP, GetPlayerSP, &FrmOV::lblSP, &FrmOV::lblSPPercent, nullptr, nullptr},
};

// The whole percentage, rounded down, computed exactly (29 of 100 is 29).
int64_t Percentage(int64_t value, int64_t max)
{
    // In 64 bits, so a 32-bit vital times 100 cannot overflow. The maximum must not be 0;
    // RefreshVital returns before that.
    const int64_t scaled = value * 100;
    // Division cuts towards zero, so an inexact negative share needs one less: -1 of 200 gives
    // -100 / 200 = 0, then -1.
    int64_t p = scaled / max;
    if (scaled % max != 0 && scaled < 0)
        --p;
    return p;
}

// The bar picture of a percentage: 10 when full, 1 up to 19 %, else the
// first digit (20 % to 29 % picture 2 and so on).
int BarPicture(int64_t p)
{
    // Tested first, since the first digit of "100" would choose picture 1.
    if (p == 100)
        return 10;
    // Takes the negative shares too, whose text starts with a minus sign and not with a digit.
    if (p <= 9)
        return 1;
    return std::to_string(p)[0] - '0';
}

QColor PercentColour(int64_t p)
{
    // The share is already rounded down, so 109 of 1000 counts as 10 and is red, while 110 of 1000
    // is 11 and yellow.
    if (p >= 11 && p <= 20)
        return QColor(255, 255, 0);
    if (p <= 10)
        return QColor(255, 0, 0);
    return SkinColour(FontColor);
}

// "n%" of experience against the next level; a level at 0 shows 0 %.
QString ExpPercent(double exp, double next)
{
    // A division by zero in doubles gives infinity or NaN, which would end up in the tip.
    if (next == 0)
        return QStringLiteral("0%");
    // Rounded to the nearest whole number, unlike the vitals: 2 of 3 shows 67%, where Percentage
    // would give 66.
    return FromAnsi(NumberText(std::nearbyint(exp / next * 100)) + "%");
}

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
        // Removes the parts that an earlier buff left in the tip.
        label->setToolTip(QString());
        label->setText(Plain(base));
        // The colour is read from the level label at each refresh, so yellow from an ended buff
        // goes away.
        SetForeColor(label, ov->lblLvl->palette().color(QPalette::WindowText));
        return;
    }
    SetForeColor(label, QColor(255, 255, 0));
    // A base of 20 with a buff of 5 shows 25, with the tip "20 + 5 (Buff)".
    label->setToolTip(Plain(base) + " + " + QString::number(buff) + " (Buff)");
    label->setText(Plain(base + buff));
}

} // namespace

void RefreshVital(Vital vital)
{
    const VitalView &v = kVitals[static_cast<int>(vital)];
    if (!Player.Has(MyIndex))
        return;
    const int32_t max = Player[MyIndex].*v.max;
    if (max <= 0)
        return;
    FrmOV *ov = frmOV();
    const int32_t now = v.get(MyIndex);
    (ov->*v.value)->setText(QString::number(now) + "/" + QString::number(max));
    const int64_t p = Percentage(now, max);
    if (v.bar) {
        // 45 of 100 hit points give 45 %, picture 4 and so "\hp\4.bmp".
        const std::string file = std::string("\\") + v.barFolder + "\\" + std::to_string(BarPicture(p)) + ".bmp";
        (ov->*v.bar)->SetPicture(SkinFilePicture(file));
    }
    (ov->*v.percent)->setText(QString::number(p) + "%");
    const QColor colour = PercentColour(p);
    SetForeColor(ov->*v.value, colour);
    SetForeColor(ov->*v.percent, colour);
}

void RefreshExperience()
{
    const ExperienceShownRec &e = ExperienceShown;
    FrmOV *ov = frmOV();
    // A part that has not arrived leaves its label or tip as it was.
    if (e.CaptionReceived)
        ov->lblExp->setText(FromAnsi(e.ExpText + "/" + e.NextText));
    if (e.ShareReceived)
        ov->lblExp->setToolTip(ExpPercent(e.Exp, e.Next));
    if (e.ToNextReceived)
        ov->lblTNL->setText(Plain(e.ToNext));
}

void RefreshStatsPanel()
{
    const StatsShownRec &s = StatsShown;
    if (!s.Received)
        return;
    FrmOV *ov = frmOV();
    ov->lblLvl->setText(Plain(s.Level));
    // The buffs come from the own record; without it the rest waits.
    if (!Player.Has(MyIndex))
        return;
    const PlayerRec &me = Player[MyIndex];
    ShowStatistic(ov->lblSTR, s.STR, me.BuffSTR);
    ShowStatistic(ov->lblDEF, s.DEF, me.BuffDEF);
    ShowStatistic(ov->lblMAGI, s.MAGI, me.BuffMAGI);
    ShowStatistic(ov->lblSPEED, s.SPEED, me.BuffSPEED);
    ov->lblPK->setText(Plain(s.PK));
    // TrainButton in the toolbar compares this label's text with "0", so a change of format here
    // would break its refusal.
    ov->lblPoints->setText(Plain(s.Points));
    ov->lblPoints2->setText(ov->lblPoints->text());
    ov->lblCrit->setText(Plain(s.Crit) + "%");
    ov->lblBlock->setText(Plain(s.Block) + "%");
}

void RefreshTargetDisplay()
{
    FrmOV *ov = frmOV();
    SetFittedText(ov->lblTarget, FromAnsi(TargetShown.Name));
    ov->lblTarget2->setText(FromAnsi(TargetShown.HitPoints));
}

void ClearTargetDisplay()
{
    TargetShown = {};
    RefreshTargetDisplay();
}

void RefreshSpellList()
{
    if (!Player.Has(MyIndex))
        return;
    QListWidget *list = frmOV()->lstSpells;
    list->clear();
    const PlayerRec &me = Player[MyIndex];
    // Slots count from 1 and rows from 0: slot k stands in row k - 1, which the spell actions rely
    // on when they turn a line back into a slot. Free slots therefore need a line as well.
    for (int32_t k = 1; k <= MAX_PLAYER_SPELLS; ++k) {
        std::string line = std::to_string(k) + ": ";
        const int32_t n = me.Spell[k];
        // An empty slot and a spell number the table does not hold both end as a free line.
        if (const SpellRec *s = n == 0 ? nullptr : Spell.Find(n))
            line += s->Name.Trimmed() + " (" + std::to_string(s->Data1) + "-" + std::to_string(s->MPUsed) + ")";
        else
            line += "<free spells slot>";
        list->addItem(FromAnsi(line));
    }
    // MoveSelectedSpell leaves the target row here. 0 means nothing pending, but a move to row 0
    // still comes out right, because the other branch selects the first row.
    if (MovedSpellIndex > 0 && MovedSpellIndex < list->count()) {
        list->setCurrentRow(MovedSpellIndex);
        // Used once, so that later refreshes do not jump back to this row.
        MovedSpellIndex = 0;
    } else {
        list->setCurrentRow(0);
    }
}

} // namespace ov
