// The spell list's pending selection, shared by the spells panel and the
// handler that rebuilds the list.
#pragma once

#include <cstdint>

namespace ov {

// The list position (from 0) to select when the spell list is next rebuilt;
// set by the panel's Up and Down commands; 0 when nothing is pending.
extern int32_t MovedSpellIndex;

} // namespace ov
