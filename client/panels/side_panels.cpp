// Showing and hiding the side panels, the guild panel's fill and the
// inventory's toggle.
#include "panels/side_panels.h"

#include "core/database.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/window_shell.h"
#include "panels/inventory_list.h"
#include "platform/numbers.h"
#include "platform/ui/controls.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <array>

namespace ov {
namespace {

// Decides which side panel of the game window is visible and fills the guild panel. The panels in
// this table share one rule: showing one through ShowOnlyPanel hides the others. The inventory
// grid, picInv, stands outside the table and is tied to the window's width instead, which grows by
// a strip when the grid opens and shrinks when it closes. ToggleInventory chooses between that
// grid and the list panel by a setting.
constexpr std::array<SidePanel, 5> kExclusive = {SidePanel::Stats, SidePanel::Spells, SidePanel::Equipment,
                                                 SidePanel::Guild, SidePanel::List};

// windowState is a set of flags, so the window is normal only when none of these three is set.
bool WindowInNormalState(const QWidget *w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void ToggleGrid(FrmOV *ov)
{
    const double main = SkinNumber("MAIN", "MainWidth");
    const double width = MainOuterWidth();
    if (!ov->picInv->isHidden()) {
        ov->picInv->hide();
        // The width changes only when it is exactly the one the other state would have left. A
        // window of some other width keeps it, and opening and closing cannot add the strip twice.
        if (width == main + kInventoryStripTwips)
            SetMainOuterWidth(main);
    } else {
        ov->picInv->show();
        ov->picInv->raise();
        if (width == main)
            SetMainOuterWidth(main + kInventoryStripTwips);
    }
}

} // namespace

QWidget *SidePanelWidget(SidePanel panel)
{
    FrmOV *ov = frmOV();
    switch (panel) {
    case SidePanel::Stats: return ov->picPlayerStats;
    case SidePanel::Spells: return ov->picPlayerSpells;
    case SidePanel::Equipment: return ov->picEquipment;
    case SidePanel::Guild: return ov->picPlayerGuild;
    case SidePanel::List: return ov->picOldInv;
    }
    // Callers use the result without a null test, so a new SidePanel value needs its case above
    // before it joins kExclusive.
    return nullptr;
}

void ShowOnlyPanel(SidePanel panel)
{
    for (SidePanel p : kExclusive)
        if (p != panel)
            SidePanelWidget(p)->hide();
    QWidget *shown = SidePanelWidget(panel);
    shown->show();
    // Above the online panel, whose place it may share.
    shown->raise();
}

bool OpenSidePanel(SidePanel panel)
{
    // A panel already open is left alone and reported as false; true means that this call opened
    // it. isHidden tells whether the panel itself was hidden, even while its window is not on
    // screen.
    if (!SidePanelWidget(panel)->isHidden())
        return false;
    ShowOnlyPanel(panel);
    return true;
}

void HideSidePanels()
{
    for (SidePanel p : kExclusive)
        SidePanelWidget(p)->hide();
}

void FillGuildPanel()
{
    FrmOV *ov = frmOV();
    const std::string guild = GetPlayerGuild(MyIndex);
    // Without a guild there is no rank to look up, so the labels are emptied and the rest is
    // skipped.
    if (guild.empty()) {
        for (ClickLabel *l : {ov->lblGuildName, ov->lblGuildStatus, ov->lblGuildLevel})
            l->clear();
        return;
    }
    const int32_t rank = GetPlayerGuildAccess(MyIndex);
    // A rank the table does not hold has no name and no rights.
    const GuildRankRec r = GuildRank.Has(rank) ? GuildRank[rank] : GuildRankRec{};
    SetFittedText(ov->lblGuildName, FromAnsi(guild));
    // The rank number always follows the name; a rank of 7 missing from the table reads "(7)".
    SetFittedText(ov->lblGuildStatus, FromAnsi(r.Name.Trimmed() + "(" + std::to_string(rank) + ")"));
    // Kept out of the table below because this right does not bring up the player name box.
    ov->cmdQuitGuild->setVisible(r.Resign != 0);
    const std::pair<uint8_t, QPushButton *> rights[] = {
        {r.Invite, ov->cmdInvite},
        {r.KickMembers, ov->cmdDisgrace},
        {r.Promote, ov->cmdPromote},
        {r.Demote, ov->cmdDemote},
    };
    for (auto [granted, button] : rights) {
        button->setVisible(granted != 0);
        // One granted right is enough to show the name box and its label, which these buttons
        // share.
        if (granted != 0) {
            ov->lblPlayerName->show();
            ov->txtPlayerNameGuild->show();
        }
    }
}

void ToggleInventory()
{
    FrmOV *ov = frmOV();
    // Only a value of 1 selects the grid; 0 is the fallback when the setting gives no number.
    if (LenientOr<int32_t>(GetSetting("VisInv"), 0) == 1) {
        ToggleGrid(ov);
        return;
    }
    // The result is not needed: this mode opens the list but never closes it, and the refresh
    // below runs even if it was open already.
    OpenSidePanel(SidePanel::List);
    ov->picInv->hide();
    // The list needs no strip, so the window goes back to the skin's width, but not while it is
    // maximized, minimized or full screen.
    if (WindowInNormalState(ov))
        SetMainOuterWidth(SkinNumber("MAIN", "MainWidth"));
    UpdateInventory();
}

} // namespace ov
