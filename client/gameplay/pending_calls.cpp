// PLACEHOLDERS of routines that later work writes; see pending_calls.h.
#include "gameplay/pending_calls.h"

namespace ov {

void EditChatBoxWidth()
{
}

void RefreshItemInfoName(int32_t)
{
}

void ToggleAdminPanel()
{
}

} // namespace ov
