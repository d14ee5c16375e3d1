// The staff panel's button actions and the checks the staff tools share.
#include "admin/staff_actions.h"

#include "admin/frm_chat_viewer.h"
#include "admin/frm_create_guild.h"
#include "admin/frm_manage.h"
#include "admin/frm_player_stats.h"
#include "admin/frm_rename.h"
#include "admin/staff_checks.h"
#include "admin/staff_panel.h"
#include "core/globals.h"
#include "core/tables.h"
#include "editors/frm_search.h"
#include "gameplay/chat_command_actions.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_staff.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Turns the staff panel's buttons into server requests or opens the window that collects the
// details. Actions that need a player, sprite or map number first call a helper that returns
// nothing when the input is unusable, and then send nothing. The Staff actions take their player
// from ChosenPlayer, the Quick ones from the online list beside the buttons.
constexpr int32_t kMaxSprite = 32767;
constexpr int kRefusalColour = 4;

std::string Box(QLineEdit *box)
{
    return ToAnsi(box->text());
}

// The chosen player, when there is one (else the refusal is said).
std::optional<std::string> ChosenName()
{
    std::string name = ChosenPlayer();
    // PlayerChosen shows the message itself, so callers just return when they get nothing. The
    // name is passed on untrimmed.
    if (!PlayerChosen(name))
        return std::nullopt;
    return name;
}

// The sprite box: empty says so; anything but a whole number 0..32767 sends nothing, silently.
std::optional<int32_t> Sprite()
{
    const std::string text = Box(frmOV()->txtSpriteNum);
    if (text.empty()) {
        MsgBox("You must first enter the sprite you wish to use.", vbOKOnly, GameName);
        return std::nullopt;
    }
    const auto n = WholeNumber(text);
    if (!n || *n > kMaxSprite)
        return std::nullopt;
    return n;
}

// Only emptiness is checked here, because the two callers read the number by different rules.
std::optional<std::string> MapText()
{
    std::string text = Box(frmOV()->txtMapNum);
    if (text.empty()) {
        MsgBox("You must first enter the map number to warp to.", vbOKOnly, GameName);
        return std::nullopt;
    }
    return text;
}

// The chosen name of the online list beside the quick buttons.
std::optional<std::string> ListedPlayer()
{
    // With no current row the name stays empty and meets the same refusal as a blank one.
    QListWidgetItem *item = frmOV()->lstPlayers->currentItem();
    std::string name = item ? ToAnsi(item->text()) : std::string();
    if (!PlayerChosen(name))
        return std::nullopt;
    return name;
}

// A window that is already open may lie behind others, and show alone would not bring it forward;
// raising and activating it does.
template <typename Form>
void ShowForm(Form *f)
{
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace

// A name of spaces alone counts as none. The message is shown from here, so a caller should not
// add its own.
bool PlayerChosen(std::string_view name)
{
    if (!TrimView(name).empty())
        return true;
    MsgBox(kChoosePlayer, vbOKOnly | vbExclamation, GameName);
    return false;
}

// Meant to be asked before sending: on false the user has already been told.
bool ConnectedToSend()
{
    if (IsConnected())
        return true;
    MsgBox(kNotSent, vbOKOnly | vbExclamation, GameName);
    return false;
}

// Warn, kick and ban hand the chosen name to the dialog as it stands, without the PlayerChosen
// test that the Quick versions make first.
void StaffWarn() { OpenManageDialog(ManageAction::Warn, ChosenPlayer()); }
void StaffKick() { OpenManageDialog(ManageAction::Kick, ChosenPlayer()); }
void StaffBan() { OpenManageDialog(ManageAction::Ban, ChosenPlayer()); }

void StaffInfo()
{
    if (const auto name = ChosenName())
        SendPacket(PacketCode::PlayerInfo, {*name});
}

void StaffLocation() { SendRequestLocation(); }
void StaffMapEditor() { SendRequestEditMap(); }

void StaffWarpTo()
{
    const auto text = MapText();
    if (!text)
        return;
    const auto value = StrictValue(TrimText(*text));
    // A number too large for 32 bits gives nothing here and is refused below instead of
    // overflowing. The range is tested after rounding, so 0.4, which rounds to 0, is refused as
    // well.
    const auto map = value ? RoundToFit<int32_t>(*value) : std::nullopt;
    if (!map || *map < 1 || *map > MAX_MAPS) {
        AddText("Invalid map number.", kRefusalColour);
        return;
    }
    SendWarpTo(*map);
}

void StaffWarpToMe()
{
    if (const auto name = ChosenName())
        SendWarpToMe(*name);
}

void StaffWarpMeTo()
{
    if (const auto name = ChosenName())
        SendWarpMeTo(*name);
}

void StaffWarpPlayer()
{
    // The player is checked before the map, so when both are missing only one message appears.
    const auto name = ChosenName();
    if (!name)
        return;
    // Text that is not a 32-bit whole number ends the action without a message, unlike in
    // StaffWarpTo.
    const auto text = MapText();
    if (!text)
        return;
    // Any map the server knows of; it decides whether the number is one.
    if (const auto map = StrictTo<int32_t>(*text))
        SendWarpPlayer(*name, *map);
}

void StaffSetSprite()
{
    if (const auto sprite = Sprite())
        SendSetSprite(*sprite);
}

void StaffSetPlayerSprite()
{
    const auto name = ChosenName();
    if (!name)
        return;
    // The narrowing keeps the value because Sprite lets nothing above 32767 through, the largest
    // int16_t; 32768 would turn into -32768.
    if (const auto sprite = Sprite())
        SendSetPlayerSprite(*name, static_cast<int16_t>(*sprite));
}

void StaffRespawn() { SendMapRespawn(); }
void StaffMapReport() { SendPacket(PacketCode::MapReport); }
void StaffBanList() { SendRequestBanList(); }

void StaffJail()
{
    if (const auto name = ChosenName())
        SendJail(*name);
}

// The window opens at once on this side, whereas the editor buttons below only send a request.
void StaffSearch() { ShowForm(frmSearch()); }
void StaffArrowEditor() { SendRequestEditArrow(); }
void StaffNpcEditor() { SendRequestEditNpc(); }
void StaffItemEditor() { SendRequestEditItem(); }
void StaffShopEditor() { SendRequestEditShop(); }
void StaffSpellEditor() { SendRequestEditSpell(); }
// Sends a different request from StaffMainScript, which asks for the server's main script.
void StaffDialogueEditor() { SendRequestEditScript(); }
void StaffQuestEditor() { SendRequestEditQuest(); }
void StaffSignEditor() { SendRequestEditSign(); }
void StaffBookEditor() { SendRequestEditBook(); }
void StaffMoralEditor() { SendRequestEditMoral(); }
void StaffClassEditor() { SendRequestEditClass(); }
void StaffCreateGuild() { ShowForm(frmCreateGuild()); }

void StaffGiveVoice()
{
    // The second argument works in reverse of the wording: 0 gives the voice back and 1 takes it
    // away.
    if (const auto name = ChosenName())
        SendSetVoice(*name, 0);
}

void StaffTakeVoice()
{
    if (const auto name = ChosenName())
        SendSetVoice(*name, 1);
}

void StaffRestart()
{
    // Any answer other than Yes leaves the server running.
    if (MsgBox("Are you sure you wish to restart the server?", vbYesNo | vbQuestion, "Restart Server") == vbYes)
        SendServerRestart();
}

void StaffGlobalToggle() { SendGlobalToggle(); }
void StaffEditStats() { ShowForm(frmPlayerStats()); }
void StaffRename() { ShowForm(frmRename()); }
void StaffMainScript() { SendRequestMainScript(); }

void StaffChatViewer()
{
    // For anyone below top level the button does nothing and says nothing.
    if (IsTopLevel())
        ShowForm(frmChatViewer());
}

void StaffGuildPermissions() { SendRequestEditGuildPermissions(); }

void StaffUserGroups()
{
    // Either condition is enough: top level needs no separate right.
    if (IsTopLevel() || HasRight(Right::CanEditRestrictions))
        SendRequestEditRestrictions();
}

void QuickKill()
{
    // Sent at once without a confirmation, as is QuickJail, while QuickBan and QuickKick go
    // through the manage dialog.
    if (const auto name = ListedPlayer())
        SendKillPlayer(*name);
}

void QuickVoice()
{
    // The 1 makes this the same request as StaffTakeVoice; no quick button gives the voice back.
    if (const auto name = ListedPlayer())
        SendSetVoice(*name, 1);
}

void QuickBan()
{
    if (const auto name = ListedPlayer())
        OpenManageDialog(ManageAction::Ban, *name);
}

void QuickJail()
{
    if (const auto name = ListedPlayer())
        SendJail(*name);
}

void QuickKick()
{
    if (const auto name = ListedPlayer())
        OpenManageDialog(ManageAction::Kick, *name);
}

} // namespace ov
