// UpdateUserGroup: the rights of one access level, as the server keeps them.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "net/record_fields.h"

namespace ov {

void Data_UpdateUserGroup(const Fields &Parse)
{
    ReadRecordMessage(Parse, UserGroup, UserGroupFields());
    // An open staff panel is opened again, so that its buttons follow the rights.
    if (frmOV()->fraPlayerName->isVisible()) {
        ToggleAdminPanel();
        ToggleAdminPanel();
    }
}

} // namespace ov
