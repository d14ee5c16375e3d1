// The content editors' messages of items, spells, signs, books, quests and NPC
// dialogues: each list opens the record picker, each record fills its table
// entry (and opens its editor when that record was asked for), each update
// keeps the names that other windows show.
#include "handlers/handlers.h"

#include "editors/editor_flow.h"

namespace ov {

// ---- Lists: the picker over the client's own copy of the table ----
void Data_EditItem(const Fields &)
{
    ShowEditorList(EditorKind::Item);
}

void Data_EditSpell(const Fields &)
{
    ShowEditorList(EditorKind::Spell);
}

void Data_EditSign(const Fields &)
{
    ShowEditorList(EditorKind::Sign);
}

void Data_EditBook(const Fields &)
{
    ShowEditorList(EditorKind::Book);
}

void Data_EditQuest(const Fields &)
{
    ShowEditorList(EditorKind::Quest);
}

void Data_EditScript(const Fields &)
{
    ShowEditorList(EditorKind::Script);
}

} // namespace ov
