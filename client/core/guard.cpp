// The one failure guard.
#include "core/guard.h"

#include "platform/failure.h"

#include <exception>

namespace ov {

void ReportCaughtFailure(std::string_view module, std::string_view procedure, int32_t otherNumber)
{
    try {
        throw;
    } catch (const NumberedFailure &f) {
        ReportError(module, procedure, f.number, f.what());
    } catch (const std::exception &e) {
        ReportError(module, procedure, otherNumber, e.what());
    } catch (...) {
        ReportError(module, procedure, otherNumber, "Unknown failure");
    }
}

bool Guard(std::string_view module, const std::function<std::string()> &procedure, const std::function<void()> &body,
           int32_t otherNumber)
{
    try {
        body();
        return true;
    } catch (...) {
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
        failing_ = !Guard(module, procedure, body);
        return !failing_;
    }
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
