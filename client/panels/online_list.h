// The three lists of the players online, kept in step: the online panel's
// list with its count, the staff panel's player picker and the recipients of
// the private-message window.
#pragma once

namespace ov {

// Fills the three lists from OnlinePlayers. The recipient chosen before stays
// chosen while that name is still online, else the first name is; the staff
// picker chooses the first name.
void RefreshOnlineList();

} // namespace ov
