// The arrow kinds, map morals and classes the server sends, and their editors'
// messages: the arrow kinds' names, picture rows and ranges (which the flying
// arrows read), the morals' names, colours and switches, and the classes.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "editors/editor_flow.h"
#include "editors/frm_class_editor.h"
#include "editors/frm_edit_arrows.h"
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

// ---- Records: stored; the record asked for opens its editor ----
// The arrow's record carries its name alone: picture and range are those the
// updates told.
void Data_EditArrowData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Arrow, ReadRecordMessage(Parse, Arrow, ArrowDataFields())))
        ArrowEditorInit();
}

void Data_EditClassData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Class, ReadRecordMessage(Parse, Class, ClassFields())))
        ClassEditorInit();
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

void Data_UpdateMoral(const Fields &Parse)
{
    Moral[ReadRecordMessage(Parse, Moral, MoralFields())].Known = true;
}

void Data_UpdateClass(const Fields &Parse)
{
    ReadRecordMessage(Parse, Class, ClassUpdateFields());
}

} // namespace ov
