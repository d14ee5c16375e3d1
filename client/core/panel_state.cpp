// Definitions of what the panels show.
#include "core/panel_state.h"

namespace ov {

StatsShownRec StatsShown;
ExperienceShownRec ExperienceShown;
TargetShownRec TargetShown;
PlayerStatsEditRec PlayerStatsEdit;

} // namespace ov
