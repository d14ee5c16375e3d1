// The main window's status panels, each redrawn by its one refresh function
// from the tables (the own player record, core/panel_state.h, the spell
// table). A packet handler stores, then calls the refresh of its panel.
#pragma once

namespace ov {

enum class Vital { HP, MP, SP };

// One vital's "value/max" and percentage labels in the colour of the share
// (red up to 10 %, yellow up to 20 %, else the skin's label colour) and, for
// HP and MP, the skin's bar picture. Nothing while the maximum is 0 or less.
void RefreshVital(Vital vital);

// The experience caption and its percentage tip, and the experience still
// needed; each part as far as it has arrived.
void RefreshExperience();

// The level, the four statistics with their buffs (a buffed value shows the
// sum in yellow with the parts in its tip), PK, points, critical and block.
void RefreshStatsPanel();

// The target's name and hit points.
void RefreshTargetDisplay();
// No target: the table cleared, then the display refreshed.
void ClearTargetDisplay();

// The spell list from the own spell slots, selecting the pending row
// (MovedSpellIndex) or the first.
void RefreshSpellList();

} // namespace ov
