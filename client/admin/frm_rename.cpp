// The rename dialog's frame.
#include "admin/frm_rename.h"

#include "core/globals.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmRename> g_Form;

} // namespace

FrmRename::FrmRename()
{
    setObjectName("frmRename");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Rename)"));
    SetWidth(this, 4800, Scale::Twips);
    SetHeight(this, 3000, Scale::Twips);
}

FrmRename *frmRename() { return g_Form.Get(); }
bool frmRenameLoaded() { return g_Form.Loaded(); }

} // namespace ov
