// Placeholders of the handlers that later work fills in: each counts its calls.
// A handler that is written moves out of this file into its topic's file.
#include "handlers/handlers.h"

namespace ov {

std::array<uint64_t, 256> PendingCalls{};

void CountPending(const Fields &Parse)
{
    const std::string_view code = Parse.Code();
    ++PendingCalls[code.size() == 1 ? static_cast<unsigned char>(code[0]) : 0];
}

} // namespace ov
