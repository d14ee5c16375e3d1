// The guild creation dialog's frame.
#include "admin/frm_create_guild.h"

#include "core/globals.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FrmCreateGuild *g_Form = nullptr;

} // namespace

FrmCreateGuild::FrmCreateGuild()
{
    setObjectName("frmCreateGuild");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Create Guild)"));
    SetWidth(this, 4800, Scale::Twips);
    SetHeight(this, 3000, Scale::Twips);
}

FrmCreateGuild *frmCreateGuild()
{
    if (!g_Form)
        g_Form = new FrmCreateGuild;
    return g_Form;
}

bool frmCreateGuildLoaded()
{
    return g_Form != nullptr;
}

} // namespace ov
