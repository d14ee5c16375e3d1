// The warn, kick and ban dialog.
#include "admin/frm_manage.h"

#include "admin/staff_checks.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/user_rights.h"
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

// Each action is one row of kActions, which ties its radio button to its captions and the right it
// needs. Chosen turns the marked button back into a row; Retitle takes the captions from it and
// ManageOk the action to send. OpenManageDialog fills the form in beforehand, and a completed send
// or Cancel unloads it, so its texts do not carry over to the next opening.
FormSlot<FrmManage> g_Form;
constexpr const char *kForm = "frmManage";

struct ActionRow {
    ManageAction action;
    QRadioButton *FrmManage::*option;
    const char *frame, *button;
    Right right;
};
// The first row is also what Chosen falls back on when no button is marked, so the order is not
// free.
constexpr ActionRow kActions[] = {
    {ManageAction::Ban, &FrmManage::optBan, "Ban Player", "Ban", Right::CanBan},
    {ManageAction::Kick, &FrmManage::optKick, "Kick Player", "Kick", Right::CanKick},
    {ManageAction::Warn, &FrmManage::optWarn, "Warn Player", "Warn", Right::CanWarn},
};

// Radio buttons with the same parent exclude each other, so at most one row matches.
const ActionRow &Chosen(const FrmManage &f)
{
    for (const ActionRow &a : kActions)
        if ((f.*a.option)->isChecked())
            return a;
    return kActions[0];
}

} // namespace

FrmManage::FrmManage()
{
    setObjectName(kForm);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetWidth(this, 3555, Scale::Twips);
    SetHeight(this, 2595, Scale::Twips);
    optBan = MakeControl<QRadioButton>(this, "optBan", 120, 120, 1035, 255, QStringLiteral("Ban"));
    optKick = MakeControl<QRadioButton>(this, "optKick", 1260, 120, 1035, 255, QStringLiteral("Kick"));
    optWarn = MakeControl<QRadioButton>(this, "optWarn", 2400, 120, 1035, 255, QStringLiteral("Warn"));
    // Marked before the toggled signals are connected: Retitle uses fraManage and cmdManage, which
    // are made only further down.
    optBan->setChecked(true);
    fraManage = MakeControl<QGroupBox>(this, "fraManage", 120, 480, 3315, 1455, QStringLiteral("Manage Player"));
    lblName = MakeControl<QLabel>(fraManage, "lblName", 120, 300, 720, 255, QStringLiteral("Name:"));
    txtName = MakeControl<QLineEdit>(fraManage, "txtName", 960, 240, 2235, 315);
    txtName->setMaxLength(20);
    lblReason = MakeControl<QLabel>(fraManage, "lblReason", 120, 780, 720, 255, QStringLiteral("Reason:"));
    txtReason = MakeControl<QLineEdit>(fraManage, "txtReason", 960, 720, 2235, 315);
    cmdManage = MakeControl<QPushButton>(this, "cmdManage", 120, 2040, 1575, 375, QStringLiteral("Manage"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 1860, 2040, 1575, 375, QStringLiteral("Cancel"));
    for (const ActionRow &a : kActions)
        connect(this->*a.option, &QRadioButton::toggled, this, [this](bool on) {
            // A change fires toggled twice: going from Ban to Warn, Ban reports false and Warn
            // true. Only the button turned on retitles, so it runs once.
            if (on)
                Guard(kForm, "opt_Click", [this] { Retitle(); });
        });
    connect(cmdManage, &QPushButton::clicked, this, [] { Guard(kForm, "cmdManage_Click", [] { ManageOk(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [] { Guard(kForm, "cmdCancel_Click", [] { UnloadManage(); }); });
    CloseOnEscape(this, [this] { cmdCancel->click(); });
}

void FrmManage::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Manage Users)"));
    // A disabled action can still be the chosen one when an opener chooses it.
    for (const ActionRow &a : kActions)
        (this->*a.option)->setEnabled(HasRightExactly(a.right));
    // Needed because the constructor marked Ban before any signal was connected, leaving the
    // captions at "Manage Player" and "Manage".
    Retitle();
    CentreWindow(this);
}

void FrmManage::Retitle()
{
    const ActionRow &a = Chosen(*this);
    fraManage->setTitle(QString::fromLatin1(a.frame));
    cmdManage->setText(QString::fromLatin1(a.button));
}

FrmManage *frmManage() { return g_Form.Get(); }
bool frmManageLoaded() { return g_Form.Loaded(); }
void UnloadManage() { g_Form.Unload(); }

void OpenManageDialog(ManageAction action, std::string_view name)
{
    FrmManage *f = frmManage();
    f->show();
    f->raise();
    for (const ActionRow &a : kActions)
        if (a.action == action)
            (f->*a.option)->setChecked(true);
    // Marking a button that is already marked sends no toggled signal, so the captions are set
    // directly as well.
    f->Retitle();
    f->txtName->setText(FromAnsi(name));
    // The cursor goes to the first box still to be filled in: with a blank name that is the name,
    // otherwise the reason.
    if (TrimView(name).empty())
        f->txtName->setFocus();
    else
        f->txtReason->setFocus();
}

// Each false return leaves the dialog open with its texts, so the user can correct them or try
// again.
bool ManageOk()
{
    FrmManage *f = frmManage();
    const std::string name = TrimText(ToAnsi(f->txtName->text()));
    const std::string reason = TrimText(ToAnsi(f->txtReason->text()));
    // The name is checked first; when that fails, the connection is not asked about.
    if (!PlayerChosen(name) || !ConnectedToSend())
        return false;
    // There is no default: a new ManageAction without a case here would send nothing and still
    // unload the dialog with true.
    switch (Chosen(*f).action) {
    case ManageAction::Ban:
        // Only a ban asks first. The question and the request use the same trimmed copy taken
        // above, so the name confirmed is the name sent.
        if (MsgBox("Are you sure you wish to ban " + name + "?", vbYesNo | vbQuestion, "Ban " + name + "?") != vbYes)
            return false;
        SendBan(name, reason);
        break;
    case ManageAction::Kick:
        SendKick(name, reason);
        break;
    case ManageAction::Warn:
        SendWarn(name, reason);
        break;
    }
    // f must not be used after this; name and reason are copies and do not depend on the form.
    UnloadManage();
    return true;
}

} // namespace ov
