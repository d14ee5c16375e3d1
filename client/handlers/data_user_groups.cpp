// UpdateUserGroup: the rights of one access level, as the server keeps them.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "handlers/slot_check.h"

namespace ov {

void Data_UpdateUserGroup(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!InRange("Data_UpdateUserGroup", "user group", n, UserGroup.First, UserGroup.Last))
        return;
    // Read whole before it is stored: a bad value leaves the group as it was.
    UserGroupRec group;
    group.Name = Parse.Text(2);
    for (int32_t b = 0; b < USER_GROUP_BYTES; ++b)
        *UserGroupByte(group, b) = Parse.Strict<uint8_t>(static_cast<size_t>(3 + b));
    UserGroup[n] = group;
    // An open staff panel is opened again, so that its buttons follow the rights.
    if (frmOV()->fraPlayerName->isVisible()) {
        ToggleAdminPanel();
        ToggleAdminPanel();
    }
}

} // namespace ov
