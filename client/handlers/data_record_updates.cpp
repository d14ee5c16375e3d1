// The short record updates the inventory, spell and guild panels need, each read by
// its field list into the entry its first field names; the rest of the record
// stays. An entry outside the table fails the message and stores nothing.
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

// A guild rank's name and rights, which the guild panel and the guild
// commands read.
void Data_UpdateGuildPermissions(const Fields &Parse)
{
    ReadRecordMessage(Parse, GuildRank, GuildRankFields());
}

} // namespace ov
