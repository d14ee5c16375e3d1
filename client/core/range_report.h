// Reports a table index outside its bounds once per table, so that a flood of
// bad packets leaves one entry in Errors.txt rather than thousands.
#pragma once

#include <cstdint>
#include <string_view>

namespace ov {

// Error number for an index outside a table.
inline constexpr int32_t errSubscript = 9;

// Reports the first out-of-range index met for `procedure` of `module`
// (a table or accessor name); later ones of that kind are dropped.
void ReportOutOfRange(std::string_view module, std::string_view procedure, int64_t index, int64_t first,
                      int64_t last);

// Lets every kind be reported again (a new test, a new session).
void ForgetRangeReports();

} // namespace ov
