// The e-mail address check: whether a typed address is worth sending to the
// server. Only the ordinary shape is checked here; whether the address really
// exists is the server's business.
#pragma once

#include <string_view>

namespace ov {

// True for an address of ordinary syntax: exactly one "@", a local part of
// letters, digits and the usual symbols ("+", "-", "_", ...) with dots only
// between them, and a domain of at least two dot-separated labels of letters,
// digits and inner hyphens. One-letter labels and any top-level domain pass;
// letter case does not matter. Blanks, control and non-ASCII bytes fail.
bool IsValidEmail(std::string_view address);

} // namespace ov
