// PLACEHOLDERS of routines that later work writes; see pending_calls.h.
#include "gameplay/pending_calls.h"

namespace ov {

void HandleKeypresses(int)
{
}

void ToggleAdminPanel()
{
}

} // namespace ov
