// The shop and bank window's events: the slots' presses, releases, double
// clicks and hovering, the mode timers, the close box, the repair button and
// the option popup. Each traps its failures under the game window's name.
#pragma once

namespace ov {

class FrmOV;

// Connects the window's events; once, when the game window is built.
void InstallShopEvents(FrmOV *ov);

} // namespace ov
