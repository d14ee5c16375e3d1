// The one failure guard.
#include "core/guard.h"

#include "platform/failure.h"

#include <exception>
#include <set>
#include <utility>

namespace ov {
namespace {

// The number and description of the failure being handled.
std::pair<int32_t, std::string> CaughtFailure(int32_t otherNumber)
{
    try {
        // Rethrows the exception being handled to sort it by type, so one helper serves all the
        // catch blocks. With no exception in flight this would end in std::terminate.
        throw;
    } catch (const NumberedFailure &f) {
        return {f.number, f.what()};
    } catch (const std::exception &e) {
        return {otherNumber, e.what()};
    } catch (...) {
        return {otherNumber, "Unknown failure"};
    }
}

std::set<std::string, std::less<>> &ReportedOnce()
{
    static std::set<std::string, std::less<>> reported;
    return reported;
}

} // namespace

void ReportCaughtFailure(std::string_view module, std::string_view procedure, int32_t otherNumber)
{
    const auto [number, description] = CaughtFailure(otherNumber);
    ReportError(module, procedure, number, description);
}

void ReportOnce(std::string_view module, std::string_view procedure, std::string_view subject, int32_t number,
                std::string_view description)
{
    std::string key(module);
    key.append(1, '|').append(procedure).append(1, '|').append(subject);
    // insert().second is true only for a new key, such as "modDatabase|LoadMap|7". The number and
    // description are not in the key, so a different failure of the same subject is dropped too.
    if (ReportedOnce().insert(std::move(key)).second)
        ReportError(module, procedure, number, description);
}

bool GuardOnce(std::string_view module, std::string_view procedure, std::string_view subject,
               const std::function<void()> &body, int32_t otherNumber)
{
    try {
        body();
        return true;
    } catch (...) {
        // Must run inside the catch block, while the exception is still current.
        const auto [number, description] = CaughtFailure(otherNumber);
        ReportOnce(module, procedure, subject, number, description);
    }
    return false;
}

void ForgetOnceReports()
{
    ReportedOnce().clear();
}

bool Guard(std::string_view module, const std::function<std::string()> &procedure, const std::function<void()> &body,
           int32_t otherNumber)
{
    try {
        body();
        return true;
    } catch (...) {
        // The name is asked for after the body has stopped, so the callback can tell which stage
        // it reached.
        ReportCaughtFailure(module, procedure(), otherNumber);
    }
    return false;
}

bool Guard(std::string_view module, std::string_view procedure, const std::function<void()> &body,
           int32_t otherNumber)
{
    try {
        body();
        return true;
    } catch (...) {
        ReportCaughtFailure(module, procedure, otherNumber);
    }
    return false;
}

bool RepeatGuard::Run(std::string_view module, std::string_view procedure, const std::function<void()> &body)
{
    if (!failing_) {
        // Guard reports this first failure and returns false, which switches later calls to the
        // silent branch below.
        failing_ = !Guard(module, procedure, body);
        return !failing_;
    }
    // The body still runs on each call while failing; only the report is left out. One success
    // rearms it: fail, fail, succeed, fail reports the first and the fourth run.
    try {
        body();
        failing_ = false;
        return true;
    } catch (...) {
        // Already reported when it began.
        return false;
    }
}

} // namespace ov
