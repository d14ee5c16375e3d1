// The once-per-kind report of indexes outside their tables.
#include "core/range_report.h"

#include "core/error_report.h"

#include <set>
#include <string>

namespace ov {
namespace {

// Logs an out-of-range index only when its module and procedure key is newly inserted into a set
// kept for the whole run. ForgetRangeReports empties that set, so the next bad index is logged
// again.
std::set<std::string> &Reported()
{
    static std::set<std::string> kinds;
    return kinds;
}

} // namespace

void ReportOutOfRange(std::string_view module, std::string_view procedure, int64_t index, int64_t first,
                      int64_t last)
{
    std::string key(module);
    key += '.';
    key += procedure;
    // The index is not part of the key: after Item reports index 0, index 900 there is dropped.
    if (!Reported().insert(key).second)
        return;
    ReportError(module, procedure, errSubscript,
                "Subscript out of range: " + std::to_string(index) + " (valid " + std::to_string(first) + " to " +
                    std::to_string(last) + ")");
}

void ForgetRangeReports()
{
    Reported().clear();
}

} // namespace ov
