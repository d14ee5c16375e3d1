// The shop editor's messages: the list opens the record picker, the record
// fills the shop's entry (and opens the editor when that shop was asked for),
// the update keeps the shop's name current. None of them touches ShopNum: the
// shop a player trades with stays the one the trade window opened.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "editors/editor_flow.h"
#include "editors/frm_shop_editor.h"
#include "net/record_fields.h"

namespace ov {

void Data_EditShop(const Fields &)
{
    ShowEditorList(EditorKind::Shop);
}

void Data_EditShopData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Shop, ReadRecordMessage(Parse, Shop, ShopFields())))
        ShopEditorInit();
}

void Data_UpdateShop(const Fields &Parse)
{
    ReadRecordMessage(Parse, Shop, ShopUpdateFields());
}

} // namespace ov
