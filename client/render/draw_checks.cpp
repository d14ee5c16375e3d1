// Once-only reports of the drawing routines.
#include "render/draw_checks.h"

#include "core/error_report.h"

#include <set>
#include <string>

namespace ov {

// Remembers each "module.procedure" pair in a set that lasts for the whole run; the number and
// description are not part of the key, so a procedure's later problems stay silent even when they
// differ.
void ReportOnce(std::string_view module, std::string_view procedure, int32_t number, std::string_view description)
{
    static std::set<std::string> reported;
    std::string key(module);
    key += '.';
    key += procedure;
    if (reported.insert(key).second)
        ReportError(module, procedure, number, description);
}

std::optional<bool> FormatIsOne(std::string_view setting, std::string_view module, std::string_view procedure)
{
    const auto v = StrictValue(setting);
    if (!v) {
        ReportOnce(module, procedure, errTypeMismatch, "Type mismatch: \"" + std::string(setting) + "\" is not a number");
        // Empty rather than false, so the caller can tell an unreadable setting from a number
        // other than 1.
        return std::nullopt;
    }
    return *v == 1;
}

} // namespace ov
