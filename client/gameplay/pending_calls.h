// Routines of the game window that live in a layer above gameplay: the
// packet handlers and the keys call them through this header.
#pragma once

namespace ov {

// Opens or closes the staff panel by the own access level (admin/staff_panel.cpp).
void ToggleAdminPanel();

} // namespace ov
