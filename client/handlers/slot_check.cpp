// The once-per-kind report of out-of-range numbers in packets: ReportOnce,
// with a look-up in front that a repeat of a reported kind passes at no cost.
#include "handlers/slot_check.h"

#include "core/error_report.h"
#include "core/guard.h"
#include "core/range_report.h"
#include "net/fields.h"

#include <array>
#include <cstdint>
#include <set>

namespace ov {
namespace {

std::set<std::string, std::less<>> &Reported()
{
    static std::set<std::string, std::less<>> kinds;
    return kinds;
}

// Kinds found reported, kept by where their two names lie: nearly every
// caller passes literals, so a repeat is recognised without building a key.
// The names are compared with the kept key (the memory may hold other names
// by now).
struct Seen {
    const char *procedure = nullptr, *what = nullptr;
    const std::string *key = nullptr; // in Reported()
};
std::array<Seen, 16> &SeenKinds()
{
    static std::array<Seen, 16> seen;
    return seen;
}

bool IsKey(const std::string &key, std::string_view procedure, std::string_view what)
{
    const std::string_view k(key);
    return k.size() == procedure.size() + 1 + what.size() && k.substr(0, procedure.size()) == procedure &&
           k[procedure.size()] == '/' && k.substr(procedure.size() + 1) == what;
}

// Whether this kind was reported (a bad number may come in every packet of a
// busy stream, so the look-up allocates nothing).
bool Reported(std::string_view procedure, std::string_view what)
{
    const auto h = reinterpret_cast<uintptr_t>(procedure.data()) ^ (reinterpret_cast<uintptr_t>(what.data()) >> 3);
    Seen &seen = SeenKinds()[(h ^ (h >> 7)) % SeenKinds().size()];
    if (seen.key && seen.procedure == procedure.data() && seen.what == what.data() &&
        IsKey(*seen.key, procedure, what))
        return true;
    static std::string key;
    key.assign(procedure);
    key += '/';
    key += what;
    const auto found = Reported().find(std::string_view(key));
    if (found == Reported().end())
        return false;
    seen = {procedure.data(), what.data(), &*found};
    return true;
}

void MarkReported(std::string_view procedure, std::string_view what)
{
    std::string key(procedure);
    key += '/';
    key += what;
    Reported().insert(std::move(key));
}

} // namespace

bool InRange(std::string_view procedure, std::string_view what, int64_t value, int64_t first, int64_t last)
{
    if (value >= first && value <= last)
        return true;
    if (!Reported(procedure, what)) {
        MarkReported(procedure, what);
        ReportOnce(kHandlerModule, procedure, what, errSubscript,
                   "Subscript out of range: " + std::string(what) + " " + std::to_string(value) + " (valid " +
                       std::to_string(first) + " to " + std::to_string(last) + "); packet ignored");
    }
    return false;
}

void ForgetSlotReports()
{
    Reported().clear();
    SeenKinds().fill({});
    ForgetOnceReports();
}

} // namespace ov
