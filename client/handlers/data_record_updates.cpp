// The short record updates every client gets after a save: the fields that the
// panels and lists show (the item's and spell's figures, the other records'
// names), each read by its field list into the entry its first field names;
// the rest of the record stays. An entry outside the table fails the message
// and stores nothing.
#include "handlers/handlers.h"

#include "net/record_fields.h"

namespace ov {

void Data_UpdateItem(const Fields &Parse)
{
    ReadRecordMessage(Parse, Item, ItemUpdateFields());
}

void Data_UpdateSpell(const Fields &Parse)
{
    ReadRecordMessage(Parse, Spell, SpellUpdateFields());
}

void Data_UpdateSign(const Fields &Parse)
{
    ReadRecordMessage(Parse, Sign, SignUpdateFields());
}

void Data_UpdateBook(const Fields &Parse)
{
    ReadRecordMessage(Parse, Books, BookUpdateFields());
}

void Data_UpdateQuest(const Fields &Parse)
{
    ReadRecordMessage(Parse, Quest, QuestUpdateFields());
}

void Data_UpdateScript(const Fields &Parse)
{
    ReadRecordMessage(Parse, Script, ScriptUpdateFields());
}

} // namespace ov
