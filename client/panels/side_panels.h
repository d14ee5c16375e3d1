// The game window's side panels. Five of them are exclusive (statistics,
// spells, equipment, guild, the inventory list): showing one hides the other
// four. The online panel shares a place with statistics and equipment and is
// never hidden (they cover it); the inventory grid lies in a strip beyond the
// window's normal width, which the inventory button adds and takes away.
#pragma once

class QWidget;

namespace ov {

enum class SidePanel { Stats, Spells, Equipment, Guild, List };

QWidget *SidePanelWidget(SidePanel panel);

// Shows the panel and hides the other four.
void ShowOnlyPanel(SidePanel panel);
// Shows the panel (hiding the other four) when it is hidden; answers whether it was.
bool OpenSidePanel(SidePanel panel);

// Hides the five panels (the online panel shows through).
void HideSidePanels();

// The guild panel from the own guild and rank: the name, "Rank(n)", and the
// buttons of the rank's rights. Without a guild the three texts are emptied.
void FillGuildPanel();

// The inventory as data.ini VisInv asks: 1 toggles the grid (and the window's
// width between the skin's MainWidth and 3310 twips more, when it has one of
// those widths); anything else shows the list, refilled.
void ToggleInventory();

// The window's widening for the grid, in twips.
inline constexpr double kInventoryStripTwips = 3310;

} // namespace ov
