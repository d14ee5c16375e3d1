// The private-message window's controls and load.
#include "panels/frm_pm.h"

#include "core/globals.h"
#include "core/guard.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "platform/ui/window_utils.h"
#include "panels/pm_window.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/win1252.h"

#include <QCloseEvent>

namespace ov {
namespace {

FormSlot<FrmPM> g_Form;

constexpr const char *kModule = "frmPM";

} // namespace

FrmPM::FrmPM()
{
    setObjectName("frmPM");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetWidth(this, 5400, Scale::Twips);
    SetHeight(this, 4800, Scale::Twips);
    cmbPlayerTo = MakeControl<QComboBox>(this, "cmbPlayerTo", 240, 240, 3000, 315);
    txtMSG = MakeControl<LineBox>(this, "txtMSG", 240, 720, 4920, 3000);
    txtMSG->SetMaximumLines(kChatBoxLines);
    txtSay = MakeControl<QLineEdit>(this, "txtSay", 240, 3960, 4920, 315);
    picOK = MakeControl<ImageBox>(this, "picOK", 3120, 4380, 960, 300);
    picCancel = MakeControl<ImageBox>(this, "picCancel", 4200, 4380, 960, 300);
    for (auto [box, caption] : {std::pair{picOK, "OK"}, std::pair{picCancel, "Cancel"}}) {
        box->setText(QString::fromLatin1(caption));
        box->setAlignment(Qt::AlignCenter);
        SetForeColor(box, Qt::white);
        SetBorderStyle(box, 1);
    }
    lblPlayerName = MakeControl<QLabel>(this, "lblPlayerName", 3360, 240, 1800, 255);
    lblPlayerName->hide();
    CloseOnEscape(this);

    connect(cmbPlayerTo, &QComboBox::currentIndexChanged, this, [this] {
        Guard(kModule, "cmbPlayerTo_Change", [this] { lblPlayerName->setText(cmbPlayerTo->currentText()); });
    });
    connect(picOK, &ImageBox::mouseUp, this,
            [](int, int, int, int) { Guard(kModule, "picOK_Click", SendWindowMessage); });
    connect(picCancel, &ImageBox::mouseUp, this,
            [this](int, int, int, int) { Guard(kModule, "picCancel_Click", [this] { hide(); }); });
    // Enter sends as OK does, and is not typed into the box.
    connect(txtSay, &QLineEdit::returnPressed, this, [] { Guard(kModule, "txtSay_KeyPress", SendWindowMessage); });
}

void FrmPM::Form_Load()
{
    // The window is loaded with the skin, before any connection, so an
    // online-list request here would go nowhere; the list comes with the
    // server's next online list.
    setWindowIcon(ProgramIcon());
    setWindowTitle(FromAnsi(GameName + " (Private Message)"));
    // Owned by the game window once it exists; the window takes it when made.
    if (frmOVLoaded())
        OwnWindow(this, frmOV());
}

void FrmPM::closeEvent(QCloseEvent *e)
{
    // Closed means hidden: the conversation stays for the next opening.
    e->ignore();
    hide();
}

FrmPM *frmPM() { return g_Form.Get(); }
bool frmPMLoaded() { return g_Form.Loaded(); }

} // namespace ov
