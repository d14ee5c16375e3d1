// The arrow kinds the server sends: name, picture row and range of each, which
// the flying arrows read.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "handlers/slot_check.h"
#include "net/record_fields.h"

namespace ov {

void Data_UpdateArrow(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    // All fields are read before any is stored; the name keeps its blanks.
    ArrowRec arrow;
    ReadRecordFields(Parse, 2, arrow, ArrowFields());
    if (!InRange("HandleData", "arrow kind", n, Arrow.First, Arrow.Last))
        return;
    Arrow[n] = arrow;
}

} // namespace ov
