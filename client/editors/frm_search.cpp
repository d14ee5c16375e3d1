// The content search window's frame.
#include "editors/frm_search.h"

#include "core/globals.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FrmSearch *g_Form = nullptr;

} // namespace

FrmSearch::FrmSearch()
{
    setObjectName("frmSearch");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Search)"));
    SetWidth(this, 6600, Scale::Twips);
    SetHeight(this, 5400, Scale::Twips);
}

FrmSearch *frmSearch()
{
    if (!g_Form)
        g_Form = new FrmSearch;
    return g_Form;
}

bool frmSearchLoaded()
{
    return g_Form != nullptr;
}

} // namespace ov
