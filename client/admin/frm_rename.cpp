// The rename dialog.
#include "admin/frm_rename.h"

#include "admin/staff_checks.h"
#include "core/globals.h"
#include "core/guard.h"
#include "net/requests_staff.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Asks for a player's present and new name and sends the rename request. The buttons only call
// RenameOk or UnloadRename, and RenameOk unloads the dialog only once the request has been handed
// over for sending. A refusal leaves the dialog open with the typed text in place.
FormSlot<FrmRename> g_Form;
constexpr const char *kForm = "frmRename";

} // namespace

FrmRename::FrmRename()
{
    setObjectName(kForm);
    // No close button is asked for; Cancel or Escape closes the window without sending.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetWidth(this, 3345, Scale::Twips);
    SetHeight(this, 1560, Scale::Twips);
    Label1 = MakeControl<QLabel>(this, "Label1", 120, 150, 1095, 255, QStringLiteral("Player Name:"));
    txtName = MakeControl<QLineEdit>(this, "txtName", 1320, 120, 1905, 285);
    Label2 = MakeControl<QLabel>(this, "Label2", 120, 510, 1095, 255, QStringLiteral("New Name:"));
    txtNewName = MakeControl<QLineEdit>(this, "txtNewName", 1320, 480, 1905, 285);
    cmdRename = MakeControl<QPushButton>(this, "cmdRename", 120, 960, 1500, 375, QStringLiteral("Rename"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 1725, 960, 1500, 375, QStringLiteral("Cancel"));
    connect(cmdRename, &QPushButton::clicked, this, [] { Guard(kForm, "cmdRename_Click", [] { RenameOk(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [] { Guard(kForm, "cmdCancel_Click", [] { UnloadRename(); }); });
    CloseOnEscape(this, [this] { cmdCancel->click(); });
}

void FrmRename::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Rename)"));
    CentreWindow(this);
}

FrmRename *frmRename() { return g_Form.Get(); }
bool frmRenameLoaded() { return g_Form.Loaded(); }
void UnloadRename() { g_Form.Unload(); }

bool RenameOk()
{
    FrmRename *f = frmRename();
    const std::string player = ToAnsi(f->txtName->text());
    const std::string newName = ToAnsi(f->txtNewName->text());
    if (!PlayerChosen(player))
        return false;
    // The trim serves this test alone: three blanks are refused, while " Bob" passes and is sent
    // with its leading blank.
    if (TrimView(newName).empty()) {
        MsgBox("Invalid Name!", vbOKOnly, GameName);
        return false;
    }
    // Asked last, so that the input is judged first whether or not there is a connection.
    if (!ConnectedToSend())
        return false;
    SendRenamePlayer(player, newName);
    UnloadRename();
    return true;
}

} // namespace ov
