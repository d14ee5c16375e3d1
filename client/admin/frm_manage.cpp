// The warn, kick and ban dialog's controls.
#include "admin/frm_manage.h"

#include "core/globals.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmManage> g_Form;

} // namespace

FrmManage::FrmManage()
{
    setObjectName("frmManage");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Manage)"));
    SetWidth(this, 4200, Scale::Twips);
    SetHeight(this, 2760, Scale::Twips);
    optWarn = MakeControl<QRadioButton>(this, "optWarn", 120, 120, 1200, 255, QStringLiteral("Warn"));
    optKick = MakeControl<QRadioButton>(this, "optKick", 1440, 120, 1200, 255, QStringLiteral("Kick"));
    optBan = MakeControl<QRadioButton>(this, "optBan", 2760, 120, 1200, 255, QStringLiteral("Ban"));
    txtName = MakeControl<QLineEdit>(this, "txtName", 120, 600, 3960, 285);
    txtName->setMaxLength(20);
    txtReason = MakeControl<QLineEdit>(this, "txtReason", 120, 1080, 3960, 285);
    cmdManage = MakeControl<QPushButton>(this, "cmdManage", 1440, 1800, 1320, 375, QStringLiteral("Manage"));
}

FrmManage *frmManage() { return g_Form.Get(); }
bool frmManageLoaded() { return g_Form.Loaded(); }

} // namespace ov
