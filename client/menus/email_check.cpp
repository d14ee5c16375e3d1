// The e-mail address check.
#include "menus/email_check.h"

#include <cstring>

namespace ov {
namespace {

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters an ordinary local part may hold besides letters and digits.
bool IsLocalSymbol(char c)
{
    return c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

// Dot-separated runs, none empty (no leading, trailing or doubled dot), each
// character accepted by ok; a label also passes labelOk.
template <typename CharOk, typename LabelOk>
bool DottedRuns(std::string_view text, CharOk ok, LabelOk labelOk)
{
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        const std::string_view run = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        if (run.empty() || !labelOk(run))
            return false;
        for (char c : run)
            if (!ok(c))
                return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

} // namespace

bool IsValidEmail(std::string_view address)
{
    const size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    if (local.size() > 64 || domain.size() > 253 || domain.find('.') == std::string_view::npos)
        return false;
    const bool localOk = DottedRuns(
        local, [](char c) { return IsAsciiAlnum(c) || IsLocalSymbol(c); }, [](std::string_view) { return true; });
    const bool domainOk = DottedRuns(
        domain, [](char c) { return IsAsciiAlnum(c) || c == '-'; },
        [](std::string_view label) { return label.size() <= 63 && label.front() != '-' && label.back() != '-'; });
    return localOk && domainOk;
}

} // namespace ov
