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
#include "gameplay/movement.h"
#include "gameplay/pending_calls.h"
#include "mapeditor/editor_picker.h"
#include "menus/frm_options.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "panels/spells_panel.h"
#include "panels/toolbar.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/key_state.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <QApplication>

#include <exception>
#include <initializer_list>

namespace ov {
namespace {

// Turns key presses and releases into the shared direction, ControlDown and ShiftDown flags, and
// into one-time actions such as spells, sign reading and screenshots. KeyDown tries the spell keys
// and then passes every key to CheckInput, which stops early once a sign request or a toolbar
// hotkey has used it. KeyUp handles the actions that fire on release. Letters count as keys while
// the chat line is disabled.
constexpr int kFirstSpellKey = 113; // F2
constexpr int kLastSpellKey = 119;  // F8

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

// A direction key: its flag set, the other three cleared.
void HoldDirection(bool &held)
{
    // All four are cleared before the one is set, because held refers to one of them; the other
    // order would wipe it again.
    DirUp = DirDown = DirLeft = DirRight = false;
    held = true;
}

bool IsDirection(int keyCode, int arrow, char letter)
{
    // Arrows always steer; a letter does so just while the chat line is off, so typing a W does
    // not walk.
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

bool PickUpAndReadSign()
{
    // Comes before the tile tests, so the pick-up is tried whether or not there is a sign.
    CheckMapGetItem();
    const int32_t x = GetPlayerX(MyIndex), y = GetPlayerY(MyIndex);
    if (y <= 0 || !TileGrid::Has(x, y - 1))
        return false;
    const TileRec &north = Map.Tile(x, y - 1);
    if (north.Type != TILE_TYPE_SIGN && north.Type2 != TILE_TYPE_SIGN)
        return false;
    FrmOV *ov = frmOV();
    if (ov->picSign->isHidden()) {
        SendPacket(PacketCode::ReadSign);
        return true;
    }
    // Closing the sign answers false, so the caller carries on with the key; true is kept for a
    // request just sent.
    ov->picSign->hide();
    return false;
}

void KeyDown(int keyCode, int shift)
{
    Guard("frmOV", "Form_KeyDown", [&] {
        // Subtracting 111 makes the slot match the key's own number: F2 is 113 and gives 2, F8 is
        // 119 and gives 8. Insert follows on as 9.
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
        if (keyCode == vbKeySpace && IsTicked(frmOptions()->chkWASD) && PickUpAndReadSign())
            return;
        if (keyCode == vbKeyControl)
            ControlDown = true;
        // Runs before the direction tests, so a letter the toolbar has used does not also turn or
        // move the player.
        if (HotkeysAct() && RunToolbarHotkey(keyCode))
            return;
        if (IsDirection(keyCode, vbKeyUp, 'W'))
            HoldDirection(DirUp);
        if (IsDirection(keyCode, vbKeyDown, 'S'))
            HoldDirection(DirDown);
        if (IsDirection(keyCode, vbKeyLeft, 'A'))
            HoldDirection(DirLeft);
        if (IsDirection(keyCode, vbKeyRight, 'D'))
            HoldDirection(DirRight);
        // With autorun disabled Shift sets the flag; otherwise each call flips it, so one press
        // starts running and the next stops it.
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
            // kNext is indexed by direction number in the order up, down, left, right, so up gives
            // right and down gives left. The range test keeps other values from reading outside
            // its four entries.
            const int32_t dir = GetPlayerDir(MyIndex);
            if (dir >= 0 && dir <= 3) {
                SetPlayerDir(MyIndex, kNext[dir]);
                SendPlayerDir();
            }
        }
    });
    PickerKeyUp(); // the tile picker's Shift
}

int NextScreenshotNumber()
{
    int n = 0;
    // Counts up from 0 and stops at the first gap: with 0, 1 and 3 on disk it answers 2. DoEvents
    // keeps the window responsive through a long run, so other events can be handled in the middle
    // of this loop.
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
    // The folder is created when missing; if that fails, the empty answer makes Screenshot report
    // the error.
    if (!IsFolder(folder) && !MakeFolder(folder))
        return {};
    const std::string file = AppFile("Screenshots/" + std::to_string(n) + ".bmp");
    if (!image.save(QString::fromLocal8Bit(file.c_str()), "BMP"))
        return {};
    return file;
}

} // namespace ov
