// The private-message window's controls and load.
#include "panels/frm_pm.h"

#include "core/globals.h"
#include "gameplay/frm_ov.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

#include <QCloseEvent>

namespace ov {
namespace {

FormSlot<FrmPM> g_Form;

} // namespace

FrmPM::FrmPM()
{
    setObjectName("frmPM");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetWidth(this, 5400, Scale::Twips);
    SetHeight(this, 4800, Scale::Twips);
    cmbPlayerTo = MakeControl<QComboBox>(this, "cmbPlayerTo", 240, 240, 3000, 315);
    txtMSG = MakeControl<QTextEdit>(this, "txtMSG", 240, 720, 4920, 3000);
    txtMSG->setReadOnly(true);
    txtSay = MakeControl<QLineEdit>(this, "txtSay", 240, 3960, 4920, 315);
}

void FrmPM::Form_Load()
{
    // The online-list request sent here at load goes nowhere before a
    // connection exists; the chat subsystem sends it when the window opens.
    setWindowIcon(frmOV()->windowIcon());
    setWindowTitle(FromAnsi(GameName + " (Private Messages)"));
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
