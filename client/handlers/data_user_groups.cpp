// UpdateUserGroup: the rights of one access level, as the server keeps them.
#include "handlers/handlers.h"

#include "admin/rights_editors.h"
#include "admin/staff_panel.h"
#include "core/tables.h"
#include "gameplay/pending_calls.h"
#include "net/record_fields.h"

namespace ov {

void Data_UpdateUserGroup(const Fields &Parse)
{
    const int32_t n = ReadRecordMessage(Parse, UserGroup, UserGroupFields());
    RecordChangedUnderEditor(EditorKind::UserGroup, n);
    // An open staff panel is opened again, so that its buttons follow the rights.
    if (StaffPanelOpen()) {
        ToggleAdminPanel();
        ToggleAdminPanel();
    }
}

} // namespace ov
