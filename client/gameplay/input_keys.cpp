// KeyDown, CheckInput, KeyUp, the held-key poll and the screenshots.
#include "gameplay/input_keys.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "gameplay/window_shell.h"
#include "gameplay/movement.h"
#include "gameplay/pending_calls.h"
#include "menus/frm_menu.h"
#include "menus/frm_options.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/key_state.h"
#include "platform/numbers.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <QApplication>

#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace ov {
namespace {

constexpr int kFirstSpellKey = 113; // F2
constexpr int kLastSpellKey = 119;  // F8
constexpr int kInventoryWidthTwips = 3310;

// The chat line is off while its box is disabled (WASD mode, between Enters).
bool ChatLineOff()
{
    return !frmOV()->txtMSG->isEnabled();
}

// Letter hotkeys act while the chat line is off and no staff box has the focus.
bool HotkeysAct()
{
    if (!ChatLineOff())
        return false;
    FrmOV *ov = frmOV();
    const QWidget *focus = QApplication::focusWidget();
    return focus != ov->txtPlayerNameGuild && focus != ov->txtSpriteNum && focus != ov->txtMapNum;
}

// Shows one side panel and hides the others that share its place.
void ShowOnlyPanel(QWidget *shown)
{
    FrmOV *ov = frmOV();
    for (QWidget *p : {static_cast<QWidget *>(ov->picEquipment), static_cast<QWidget *>(ov->picPlayerStats),
                       static_cast<QWidget *>(ov->picPlayerSpells), static_cast<QWidget *>(ov->picPlayerGuild),
                       static_cast<QWidget *>(ov->picOldInv)})
        p->setVisible(p == shown);
}

// Shows the panel when it is hidden; answers whether it was hidden.
bool OpenPanel(QWidget *panel)
{
    if (!panel->isHidden())
        return false;
    ShowOnlyPanel(panel);
    return true;
}

void SendBare(PacketCode code)
{
    SendPacket(code);
}

// ---- The letter hotkeys ----

void TrainKey()
{
    SendBare(PacketCode::GetStats);
    // Read after the request: the answer may already have arrived.
    if (frmOV()->lblPoints->text() == QLatin1String("0")) {
        AddText("You have no skill points to train with!", 12);
        return;
    }
    FrmMenu *menu = frmMenu();
    menu->imgResize->SetPicture(menu->picTraining->Picture());
    menu->resize(menu->imgResize->size());
    menu->show();
    menu->picTraining->show();
    menu->setWindowTitle(FromAnsi(GameName + " (Train)"));
}

// Fills the guild panel from the own guild and rank; false without a guild.
void FillGuildPanel()
{
    FrmOV *ov = frmOV();
    const std::string guild = GetPlayerGuild(MyIndex);
    if (guild.empty()) {
        for (ClickLabel *l : {ov->lblGuildName, ov->lblGuildStatus, ov->lblGuildLevel})
            l->clear();
        return;
    }
    const int32_t rank = GetPlayerGuildAccess(MyIndex);
    const GuildRankRec &r = GuildRank[rank];
    ov->lblGuildName->setText(FromAnsi(guild));
    ov->lblGuildStatus->setText(FromAnsi(r.Name.Trimmed() + "(" + std::to_string(rank) + ")"));
    ov->cmdQuitGuild->setVisible(r.Resign != 0);
    const std::pair<uint8_t, QPushButton *> rights[] = {
        {r.Invite, ov->cmdInvite},
        {r.KickMembers, ov->cmdDisgrace},
        {r.Promote, ov->cmdPromote},
        {r.Demote, ov->cmdDemote},
    };
    for (auto [granted, button] : rights) {
        if (granted != 0) {
            ov->lblPlayerName->show();
            ov->txtPlayerNameGuild->show();
            button->show();
        } else {
            button->hide();
        }
    }
}

void InventoryKey()
{
    FrmOV *ov = frmOV();
    const auto visInv = StrictTo<int32_t>(GetSetting("VisInv"));
    if (!visInv)
        throw std::runtime_error("Type mismatch: VisInv");
    if (*visInv == 1) {
        // Both as the outer width in twips (MainWidth counts the frame), at
        // single precision; a maximised or hand-sized window keeps its width.
        const double mainWidth = SkinNumber("MAIN", "MainWidth");
        const float width = static_cast<float>(MainOuterWidth());
        if (!ov->picInv->isHidden()) {
            ov->picInv->hide();
            if (width == static_cast<float>(mainWidth + kInventoryWidthTwips))
                SetMainOuterWidth(mainWidth);
        } else {
            ov->picInv->show();
            if (width == static_cast<float>(mainWidth))
                SetMainOuterWidth(mainWidth + kInventoryWidthTwips);
        }
        return;
    }
    if (ov->picOldInv->isHidden())
        ShowOnlyPanel(ov->picOldInv);
    ov->picInv->hide();
    if (!(ov->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        SetMainOuterWidth(SkinNumber("MAIN", "MainWidth"));
    UpdateInventory();
}

void PrivateMessageKey()
{
    PutSetting("PMWindow", "1");
    FrmPM *pm = frmPM();
    if (pm->isVisible())
        pm->activateWindow();
    pm->show();
}

// Runs the letter hotkey of the key; false when the key is no hotkey.
bool LetterHotkey(int keyCode)
{
    FrmOV *ov = frmOV();
    switch (keyCode) {
    case VirtualKeyOfLetter('E'):
        OpenPanel(ov->picEquipment);
        return true;
    case VirtualKeyOfLetter('O'):
        frmOptions()->show();
        return true;
    case VirtualKeyOfLetter('R'):
        TrainKey();
        return true;
    case VirtualKeyOfLetter('C'):
        OpenPanel(ov->picPlayerStats);
        SendBare(PacketCode::GetStats);
        return true;
    case VirtualKeyOfLetter('T'):
        SendTradeRequest();
        return true;
    case VirtualKeyOfLetter('G'):
        OpenPanel(ov->picPlayerGuild);
        FillGuildPanel();
        return true;
    case VirtualKeyOfLetter('Q'):
        ShowLeaveDialog();
        return true;
    case VirtualKeyOfLetter('M'):
        PrivateMessageKey();
        return true;
    case VirtualKeyOfLetter('P'):
        if (OpenPanel(ov->picPlayerSpells))
            SendBare(PacketCode::Spells);
        return true;
    case VirtualKeyOfLetter('I'):
        InventoryKey();
        return true;
    default:
        return false;
    }
}

// Space in WASD mode: a pick-up, then the sign straight north of the player.
// Answers true when the sign was asked for (the key's handling ends there).
bool PickUpAndSign()
{
    CheckMapGetItem();
    const int32_t x = GetPlayerX(MyIndex), y = GetPlayerY(MyIndex);
    if (y <= 0 || !TileGrid::Has(x, y - 1))
        return false;
    const TileRec &north = Map.Tile(x, y - 1);
    if (north.Type != TILE_TYPE_SIGN && north.Type2 != TILE_TYPE_SIGN)
        return false;
    FrmOV *ov = frmOV();
    if (ov->picSign->isHidden()) {
        SendBare(PacketCode::ReadSign);
        return true;
    }
    ov->picSign->hide();
    return false;
}

// A direction key: its flag set, the other three cleared.
void HoldDirection(bool &held)
{
    DirUp = DirDown = DirLeft = DirRight = false;
    held = true;
}

bool IsDirection(int keyCode, int arrow, char letter)
{
    return keyCode == arrow || (keyCode == VirtualKeyOfLetter(letter) && ChatLineOff());
}

void Screenshot(const QImage &picture)
{
    if (picture.isNull())
        return;
    if (SaveScreenshot(picture).empty())
        ReportError("frmOV", "Form_KeyUp", errPermission, "The screenshot could not be written");
}

} // namespace

void KeyDown(int keyCode, int shift)
{
    Guard("frmOV", "Form_KeyDown", [&] {
        if (keyCode >= kFirstSpellKey && keyCode <= kLastSpellKey)
            UseSpellHotkey(keyCode - 111);
        if (keyCode == vbKeyInsert)
            UseSpellHotkey(9);
    });
    CheckInput(keyCode);
}

void CheckInput(int keyCode)
{
    Guard("modGameLogic", "CheckInput", [&] {
        if (GettingMap)
            return;
        if (keyCode == vbKeySpace && IsTicked(frmOptions()->chkWASD) && PickUpAndSign())
            return;
        if (keyCode == vbKeyControl)
            ControlDown = true;
        if (HotkeysAct() && LetterHotkey(keyCode))
            return;
        if (IsDirection(keyCode, vbKeyUp, 'W'))
            HoldDirection(DirUp);
        if (IsDirection(keyCode, vbKeyDown, 'S'))
            HoldDirection(DirDown);
        if (IsDirection(keyCode, vbKeyLeft, 'A'))
            HoldDirection(DirLeft);
        if (IsDirection(keyCode, vbKeyRight, 'D'))
            HoldDirection(DirRight);
        if (keyCode == vbKeyShift)
            ShiftDown = IsTicked(frmOptions()->chkDisableAutorun) ? true : !ShiftDown;
    });
}

void KeyUp(int keyCode, int shift)
{
    FrmOV *ov = frmOV();
    Guard("frmOV", "Form_KeyUp", [&] {
        if (keyCode == VirtualKeyOfF(1) && GetPlayerAccess(MyIndex) > 0)
            ToggleAdminPanel();
        if (keyCode == VirtualKeyOfF(11))
            Screenshot(CaptureForm(ov));
        if (keyCode == VirtualKeyOfF(12)) {
            // Exactly the game view, wherever the skin placed it (a fixed
            // rectangle at the design place would cut it off on most skins).
            const QRect view = ov->picScreen->geometry();
            Screenshot(CaptureFormClient(ov, view.x(), view.y(), view.width(), view.height()));
        }
        if (keyCode == vbKeyEnd && Player.Has(MyIndex) && Player[MyIndex].Moving == 0) {
            // Clockwise: up, right, down, left.
            static constexpr uint8_t kNext[4] = {DIR_RIGHT, DIR_LEFT, DIR_UP, DIR_DOWN};
            const int32_t dir = GetPlayerDir(MyIndex);
            if (dir >= 0 && dir <= 3) {
                SetPlayerDir(MyIndex, kNext[dir]);
                SendPlayerDir();
            }
        }
    });
    ov->ShiftHeld = false;
}

int NextScreenshotNumber()
{
    int n = 0;
    while (FileExist("Screenshots/" + std::to_string(n) + ".bmp")) {
        ++n;
        DoEvents();
    }
    return n;
}

std::string SaveScreenshot(const QImage &picture)
{
    FrmOV *ov = frmOV();
    ov->ScreenShot->SetPicture(QPixmap::fromImage(picture));
    const QImage image = ov->ScreenShot->Picture().toImage();
    const int n = NextScreenshotNumber();
    const std::string folder = AppFile("Screenshots");
    if (!IsFolder(folder) && !MakeFolder(folder))
        return {};
    const std::string file = AppFile("Screenshots/" + std::to_string(n) + ".bmp");
    if (!image.save(QString::fromLocal8Bit(file.c_str()), "BMP"))
        return {};
    return file;
}

} // namespace ov
