// Definitions of what the panels show.
#include "core/panel_state.h"

namespace ov {

StatsShownRec StatsShown;
ExperienceShownRec ExperienceShown;
TargetShownRec TargetShown;
PlayerStatsEditRec PlayerStatsEdit;
int32_t MovedSpellIndex = 0;

} // namespace ov
