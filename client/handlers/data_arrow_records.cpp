// The arrow kinds, map morals and classes the server sends, and their editors'
// lists: the arrow kinds' names, picture rows and ranges (which the flying
// arrows read), the morals' names, colours and switches, and the classes.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "editors/editor_flow.h"
#include "handlers/slot_check.h"
#include "net/record_fields.h"

namespace ov {

// ---- Lists: the picker over the client's own copy of the table ----
void Data_EditArrow(const Fields &)
{
    ShowEditorList(EditorKind::Arrow);
}

void Data_EditMoral(const Fields &)
{
    ShowEditorList(EditorKind::Moral);
}

void Data_EditClass(const Fields &)
{
    ShowEditorList(EditorKind::Class);
}

// ---- Updates ----
void Data_UpdateArrow(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    // All fields are read before any is stored; the name keeps its blanks.
    ArrowRec arrow;
    ReadRecordFields(Parse, 2, arrow, ArrowFields());
    if (!InRange("HandleData", "arrow kind", n, Arrow.First, Arrow.Last))
        return;
    arrow.Known = true;
    Arrow[n] = arrow;
}

} // namespace ov
