// The content search window's frame.
#include "editors/frm_search.h"

#include "core/globals.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmSearch> g_Form;

} // namespace

FrmSearch::FrmSearch()
{
    setObjectName("frmSearch");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Search)"));
    SetWidth(this, 6600, Scale::Twips);
    SetHeight(this, 5400, Scale::Twips);
}

FrmSearch *frmSearch() { return g_Form.Get(); }
bool frmSearchLoaded() { return g_Form.Loaded(); }

} // namespace ov
