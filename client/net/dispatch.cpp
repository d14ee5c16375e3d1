// Looking up a packet's handler and guarding its run.
#include "net/dispatch.h"

#include "core/error_report.h"

#include <exception>

namespace ov {
namespace {

// Logged for a handler failure that is not a PacketFailure and so has no error number for Dispatch
// to pass on.
constexpr int32_t kInternalError = 51;

} // namespace

const PacketRoute *FindWordRoute(const RouteTable &table, std::string_view code)
{
    // Searched in table order, comparing exact bytes. An entry without a handler is passed over,
    // so a later entry with the same word can still match. The pointer returned points into the
    // table.
    for (const auto &[word, route] : table.byWord)
        if (word == code && route.handler)
            return &route;
    return nullptr;
}

void Dispatch(const RouteTable &table, std::string_view packet)
{
    const Fields parse(packet);
    const PacketRoute *route = FindRoute(table, parse.Code());
    if (!route)
        return;
    const char *procedure = route->procedure ? route->procedure : "HandleData";
    // Count leaves out the code: with minFields 3, a packet of code and two fields is reported
    // here and its handler never starts.
    if (parse.Count() < route->minFields) {
        ReportError(kHandlerModule, procedure, errSubscriptOutOfRange,
                    "Subscript out of range (" + std::to_string(parse.Count()) + " fields, " +
                        std::to_string(route->minFields) + " needed)");
        return;
    }
    try {
        route->handler(parse);
    } catch (const PacketFailure &f) {
        ReportError(kHandlerModule, procedure, f.number, f.what());
    } catch (const std::exception &e) {
        ReportError(kHandlerModule, procedure, kInternalError, e.what());
    } catch (...) {
        ReportError(kHandlerModule, procedure, kInternalError, "Unknown failure");
    }
}

} // namespace ov
