// The once-per-kind report of out-of-range numbers in packets.
#include "handlers/slot_check.h"

#include "core/error_report.h"
#include "core/range_report.h"
#include "net/fields.h"

#include <set>

namespace ov {
namespace {

std::set<std::string, std::less<>> &Reported()
{
    static std::set<std::string, std::less<>> kinds;
    return kinds;
}

// The kinds already reported are looked up without building a key string:
// a bad number may come in every packet of a busy stream.
bool Reported(std::string_view procedure, std::string_view what)
{
    static std::string key;
    key.assign(procedure);
    key += '/';
    key += what;
    return Reported().find(std::string_view(key)) != Reported().end();
}

void MarkReported(std::string_view procedure, std::string_view what)
{
    std::string key(procedure);
    key += '/';
    key += what;
    Reported().insert(std::move(key));
}

} // namespace

void ReportOnce(std::string_view procedure, std::string_view what, int32_t number, const std::string &description)
{
    if (Reported(procedure, what))
        return;
    MarkReported(procedure, what);
    ReportError(kHandlerModule, procedure, number, description);
}

bool InRange(std::string_view procedure, std::string_view what, int64_t value, int64_t first, int64_t last)
{
    if (value >= first && value <= last)
        return true;
    if (!Reported(procedure, what))
        ReportOnce(procedure, what, errSubscript,
                   "Subscript out of range: " + std::string(what) + " " + std::to_string(value) + " (valid " +
                       std::to_string(first) + " to " + std::to_string(last) + "); packet ignored");
    return false;
}

void ForgetSlotReports()
{
    Reported().clear();
}

} // namespace ov
