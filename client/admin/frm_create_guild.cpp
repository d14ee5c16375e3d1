// The guild creation dialog.
#include "admin/frm_create_guild.h"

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

// The Create button runs CreateGuildOk, which reads the three boxes through this slot, checks them
// and sends the request. Cancel, Escape and a successful send all end in hide() and not in an
// unload, so the same form object serves the next opening.
FormSlot<FrmCreateGuild> g_Form;
constexpr const char *kForm = "frmCreateGuild";

// Makes one label with its box below, returns the box and hands the label back through the
// reference. Rows are 600 units apart: row 2 has its label at 1320 and its box from 1560 to 1845,
// just above the buttons at 1920.
QLineEdit *Row(QWidget *parent, QLabel *&label, const char *labelName, const char *caption, const char *box,
               int row, int limit)
{
    label = MakeControl<QLabel>(parent, labelName, 120, 120 + row * 600, 2040, 255, QString::fromLatin1(caption));
    auto *edit = MakeControl<QLineEdit>(parent, box, 120, 360 + row * 600, 2040, 285);
    edit->setMaxLength(limit);
    return edit;
}

} // namespace

FrmCreateGuild::FrmCreateGuild()
{
    setObjectName(kForm);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(FromAnsi(GameName + " (Create Guild)"));
    SetWidth(this, 2280, Scale::Twips);
    SetHeight(this, 2385, Scale::Twips);
    txtGuildOwner = Row(this, lblGuildFounder, "lblGuildFounder", "Guild Founder", "txtGuildOwner", 0, 20);
    txtGuildName = Row(this, lblGuildName, "lblGuildName", "Guild Name", "txtGuildName", 1, 20);
    txtGuildAcronym = Row(this, lblGuildAcronym, "lblGuildAcronym", "Guild Acronym", "txtGuildAcronym", 2, 7);
    cmdCreate = MakeControl<QPushButton>(this, "cmdCreate", 120, 1920, 975, 345, QStringLiteral("Create"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 1185, 1920, 975, 345, QStringLiteral("Cancel"));
    connect(cmdCreate, &QPushButton::clicked, this, [] { Guard(kForm, "cmdCreate_Click", [] { CreateGuildOk(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { Guard(kForm, "cmdCancel_Click", [this] { hide(); }); });
    // Escape clicks the Cancel button, so both take the same guarded path.
    CloseOnEscape(this, [this] { cmdCancel->click(); });
}

void FrmCreateGuild::Form_Load()
{
    CentreWindow(this);
}

FrmCreateGuild *frmCreateGuild() { return g_Form.Get(); }
bool frmCreateGuildLoaded() { return g_Form.Loaded(); }

// The first check that fails ends the call with the dialog still open and its texts kept. An
// acronym of blanks passes, since only founder and name are tested.
bool CreateGuildOk()
{
    FrmCreateGuild *f = frmCreateGuild();
    const std::string founder = TrimText(ToAnsi(f->txtGuildOwner->text()));
    const std::string name = TrimText(ToAnsi(f->txtGuildName->text()));
    const std::string acronym = TrimText(ToAnsi(f->txtGuildAcronym->text()));
    if (founder.empty()) {
        MsgBox("You must enter a guild founder.", vbOKOnly, GameName);
        return false;
    }
    if (name.empty()) {
        MsgBox("You must enter a guild name.", vbOKOnly, GameName);
        return false;
    }
    // Asked last, so a missing text is reported even while there is no connection.
    if (!ConnectedToSend())
        return false;
    SendCreateGuild(founder, name, acronym);
    // Hidden as soon as the request is handed over; no answer from the server is awaited here.
    f->hide();
    return true;
}

} // namespace ov
