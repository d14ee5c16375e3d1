// The guild creation dialog's frame.
#include "admin/frm_create_guild.h"

#include "core/globals.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmCreateGuild> g_Form;

} // namespace

FrmCreateGuild::FrmCreateGuild()
{
    setObjectName("frmCreateGuild");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Create Guild)"));
    SetWidth(this, 4800, Scale::Twips);
    SetHeight(this, 3000, Scale::Twips);
}

FrmCreateGuild *frmCreateGuild() { return g_Form.Get(); }
bool frmCreateGuildLoaded() { return g_Form.Loaded(); }

} // namespace ov
