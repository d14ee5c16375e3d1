// The toolbar's table and its thirteen actions.
#include "panels/toolbar.h"

#include "core/database.h"
#include "core/guard.h"
#include "core/globals.h"
#include "core/server_state.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "gameplay/window_shell.h"
#include "menus/frm_menu.h"
#include "menus/frm_options.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "panels/side_panels.h"
#include "platform/key_state.h"
#include "platform/ui/control_values.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"


namespace ov {
namespace {

void StatsButton()
{
    // The answer is ignored: the statistics are requested on each press, even with the panel
    // already open.
    OpenSidePanel(SidePanel::Stats);
    SendPacket(PacketCode::GetStats);
}

void SpellsButton()
{
    // The list is requested only when this press opened the panel.
    if (OpenSidePanel(SidePanel::Spells))
        SendPacket(PacketCode::Spells);
}

void WornButton()
{
    OpenSidePanel(SidePanel::Equipment);
}

void GuildButton()
{
    OpenSidePanel(SidePanel::Guild);
    // Refilled on each press, so an open panel also takes up a changed guild or rank.
    FillGuildPanel();
}

void OnlineListButton()
{
    frmOV()->picOnline->show();
    SendPacket(PacketCode::WhosOnline);
    // The online panel lies under the statistics and equipment panels, so showing it is not enough
    // while one of them covers it.
    HideSidePanels();
}

void TradeButton()
{
    SendTradeRequest();
    frmOV()->lblStats->clear();
}

// The training view of the menu window, sized to its picture, with the
// statistics in the order the training request numbers them.
void OpenTraining()
{
    FrmMenu *menu = frmMenu();
    // The picture goes in first, because the next line takes the window's size from this control.
    menu->imgResize->SetPicture(menu->picTraining->PictureSource());
    menu->resize(menu->imgResize->size());
    OwnWindow(menu, frmOV());
    menu->show();
    menu->picTraining->show();
    menu->setWindowTitle(FromAnsi(GameName + " (Train)"));
    // The window is reused, so without this each opening would add the four names again.
    menu->cmbStat->clear();
    for (const std::string *name : {&StatName1, &StatName2, &StatName4, &StatName3})
        menu->cmbStat->addItem(FromAnsi(*name));
    menu->cmbStat->setCurrentIndex(0);
}

void TrainButton()
{
    // Events can run during a send. An answer handled there reaches lblPoints through
    // RefreshStatsPanel before the test below; otherwise the test sees the points last shown.
    SendPacket(PacketCode::GetStats);
    // Read after the request: its answer may already have arrived.
    if (frmOV()->lblPoints->text() == QLatin1String("0")) {
        AddText("You have no skill points to train with!", kBrightRedText);
        return;
    }
    OpenTraining();
}

void SecurityButton()
{
    // ResyncRefusal reads the own record without checking for it, so this test has to come first.
    if (!Player.Has(MyIndex))
        return;
    const std::string refusal = ResyncRefusal();
    if (!refusal.empty()) {
        AddText(refusal, kGreyText);
        return;
    }
    // Stamped before the send, so events that run during it already find the wait begun.
    Player[MyIndex].ResyncTimer = TickStamp();
    SendPacket(PacketCode::Resync);
}

void OpenPMButton()
{
    PutSetting("PMWindow", "1");
    FrmPM *pm = frmPM();
    if (pm->isVisible())
        pm->activateWindow();
    pm->show();
}

void WebButton()
{
    // Empty means the setting holds no web address, and then nothing is opened.
    const std::string address = WebAddressFor(GetSetting("Website"));
    if (!address.empty())
        ShellEx(address, 10, "", "", "open");
}

void OptionsButton()
{
    frmOptions()->show();
}

void QuitButton()
{
    ShowLeaveDialog();
}

// The control text is both the object name ToolbarControl searches for and the start of the name
// given to Guard, "imgStats" becoming "imgStats_MouseUp". It has to match the window's control
// exactly. A new button needs an enum value, a row here and a larger array size, in the header
// too.
const std::array<ToolbarEntry, 13> kToolbar = {{
    {ToolButton::Stats, "imgStats", "Shows your character stats (C)", 'C', StatsButton},
    {ToolButton::Spells, "imgSpells", "View your Spells (P)", 'P', SpellsButton},
    {ToolButton::Worn, "imgWorn", "Show Equipped Items (E)", 'E', WornButton},
    {ToolButton::Inventory, "imgInventory", "View your Inventory (I)", 'I', ToggleInventory},
    {ToolButton::Guild, "imgGuild", "View your Guild Status (G)", 'G', GuildButton},
    {ToolButton::OnlineList, "imgOnlineList", "View Who's Online", 0, OnlineListButton},
    {ToolButton::Trade, "imgTrade", "Opens a Trade Window (T)", 'T', TradeButton},
    {ToolButton::Train, "imgTrain", "Train (R)", 'R', TrainButton},
    {ToolButton::Security, "imgSecurity", "Resync Location", 0, SecurityButton},
    {ToolButton::OpenPM, "imgOpenPM", "Whisper to a Player (M)", 'M', OpenPMButton},
    {ToolButton::Web, "imgWeb", "Web Browser", 0, WebButton},
    {ToolButton::Options, "imgOptions", "Opens the Options Menu (O)", 'O', OptionsButton},
    {ToolButton::Quit, "imgQuit", "Exit this Realm (Q)", 'Q', QuitButton},
}};

} // namespace

const std::array<ToolbarEntry, 13> &ToolbarEntries()
{
    return kToolbar;
}

const ToolbarEntry &ToolbarEntryOf(ToolButton button)
{
    // Each ToolButton value has a row, so the fallback below serves only a number outside the
    // enum.
    for (const ToolbarEntry &e : kToolbar)
        if (e.button == button)
            return e;
    return kToolbar.front();
}

ImageBox *ToolbarControl(FrmOV *ov, ToolButton button)
{
    // Searches the window's own children only, not those inside its panels; the result is null
    // when no image has that name.
    return ov->findChild<ImageBox *>(QString::fromLatin1(ToolbarEntryOf(button).control),
                                          Qt::FindDirectChildrenOnly);
}

void RunToolbarButton(ToolButton button)
{
    ToolbarEntryOf(button).action();
}

bool RunToolbarHotkey(int keyCode)
{
    // Buttons without a letter hold 0 and are passed over, so no key code can match them.
    for (const ToolbarEntry &e : kToolbar)
        if (e.key != 0 && keyCode == VirtualKeyOfLetter(e.key)) {
            e.action();
            return true;
        }
    return false;
}

void InstallToolbar(FrmOV *ov)
{
    for (const ToolbarEntry &e : kToolbar) {
        // The controls must already exist under their table names, since the pointer is used at
        // once.
        ImageBox *image = ToolbarControl(ov, e.button);
        image->setToolTip(QString::fromLatin1(e.tooltip));
        // Captured by value below, because the handler runs long after this loop's string is gone.
        const std::string procedure = std::string(e.control) + "_MouseUp";
        // In layout mode the right button belongs to the layout editing
        // (skin/skin_edit.h), which takes its events before the button.
        OnReleaseOver(image, ov, e.action, {},
                      [procedure](const std::function<void()> &work) { Guard("frmOV", procedure, work); });
    }
}

std::string ResyncRefusal()
{
    // Needs the own record to exist; the caller checks that.
    const PlayerRec &me = Player[MyIndex];
    if (me.Moving != 0)
        return "You can't resync while walking!";
    // The clock starts with the program: 0 is "never", not "just now".
    if (me.ResyncTimer != 0 && TicksSince(me.ResyncTimer) <= kResyncWaitMs)
        return "You must wait at least 15 seconds to resync!";
    return {};
}

std::string WebAddressFor(const std::string &setting)
{
    // The default passes through the same address test as a setting does.
    const std::string address = setting.empty() ? std::string(kDefaultWebsite) : setting;
    return IsWebAddress(address) ? address : std::string();
}

} // namespace ov
