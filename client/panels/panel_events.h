// The side panels' mouse and focus events, routed to their modules: the
// inventory grid's boxes, the equipment boxes, the inventory list and the
// spells panel. Each event traps its failures and reports them under the game
// window's name.
#pragma once

namespace ov {

class FrmOV;

// Connects the panels of the game window; once, when it is built.
void InstallPanelEvents(FrmOV *ov);

} // namespace ov
