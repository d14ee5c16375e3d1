// The user groups: the rights of each access level and the colour of its
// players' names, as the server sends them after a change (and to staff as
// they enter). The chat line's staff commands and the editors read them.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "net/record_fields.h"

namespace ov {

// The staff panel, once it exists, reopens here so that its buttons follow the new rights.
void Data_UpdateUserGroup(const Fields &Parse)
{
    ReadRecordMessage(Parse, UserGroup, UserGroupFields());
}

} // namespace ov
