// The content editors' messages of items, spells, signs, books, quests and NPC
// dialogues: each list opens the record picker, each record fills its table
// entry (and opens its editor when that record was asked for), each update
// keeps the names that other windows show.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "editors/editor_flow.h"
#include "editors/frm_book_editor.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/frm_script_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "net/record_fields.h"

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

// ---- Records: stored; the record asked for opens its editor ----
// The item record's closing field (41) says whether the editor opens: exactly
// 1 opens it after the fill; any other value, or none, only fills the entry.
constexpr size_t kItemClosingField = 41;

void Data_EditItemData(const Fields &Parse)
{
    const int32_t n = ReadRecordMessage(Parse, Item, ItemFields());
    const bool open = Parse.Count() >= kItemClosingField && Parse.Value(kItemClosingField) == 1;
    if (open && TakeAskedRecord(EditorKind::Item, n))
        ItemEditorInit();
}

void Data_EditSpellData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Spell, ReadRecordMessage(Parse, Spell, SpellFields())))
        SpellEditorInit();
}

void Data_EditQuestData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Quest, ReadRecordMessage(Parse, Quest, QuestFields())))
        QuestEditorInit();
}

void Data_EditSignData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Sign, ReadRecordMessage(Parse, Sign, SignFields())))
        SignEditorInit();
}

void Data_EditBookData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Book, ReadRecordMessage(Parse, Books, BookFields())))
        BookEditorInit();
}

void Data_EditScriptData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Script, ReadRecordMessage(Parse, Script, ScriptFields())))
        ScriptEditorInit();
}

} // namespace ov
