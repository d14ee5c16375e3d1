// The arrow kinds, map morals and classes the server sends, and their editors'
// lists: the arrow kinds' names, picture rows and ranges (which the flying
// arrows read), the morals' names, colours and switches, and the classes.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "editors/editor_flow.h"
#include "handlers/slot_check.h"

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
    const std::string name(Parse.Text(2)); // blanks around it are kept
    const int32_t pic = Parse.Number<int32_t>(3);
    const uint8_t range = Parse.Number<uint8_t>(4);
    if (!InRange("HandleData", "arrow kind", n, Arrow.First, Arrow.Last))
        return;
    ArrowRec &a = Arrow[n];
    a.Name = name;
    a.Pic = pic;
    a.Range = range;
    a.Known = true;
}

} // namespace ov
