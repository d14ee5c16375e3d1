// The rename dialog's frame.
#include "admin/frm_rename.h"

#include "core/globals.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FrmRename *g_Form = nullptr;

} // namespace

FrmRename::FrmRename()
{
    setObjectName("frmRename");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Rename)"));
    SetWidth(this, 4800, Scale::Twips);
    SetHeight(this, 3000, Scale::Twips);
}

FrmRename *frmRename()
{
    if (!g_Form)
        g_Form = new FrmRename;
    return g_Form;
}

bool frmRenameLoaded()
{
    return g_Form != nullptr;
}

} // namespace ov
