// The one failure guard.
#include "core/guard.h"

#include "platform/failure.h"

#include <exception>

namespace ov {

bool Guard(std::string_view module, const std::function<std::string()> &procedure, const std::function<void()> &body,
           int32_t otherNumber)
{
    try {
        body();
        return true;
    } catch (const NumberedFailure &f) {
        ReportError(module, procedure(), f.number, f.what());
    } catch (const std::exception &e) {
        ReportError(module, procedure(), otherNumber, e.what());
    } catch (...) {
        ReportError(module, procedure(), otherNumber, "Unknown failure");
    }
    return false;
}

bool Guard(std::string_view module, std::string_view procedure, const std::function<void()> &body,
           int32_t otherNumber)
{
    return Guard(module, [procedure] { return std::string(procedure); }, body, otherNumber);
}

} // namespace ov
