// The arrow kinds the server sends: name, picture row and range of each, which
// the flying arrows read.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "handlers/slot_check.h"

namespace ov {

void Data_UpdateArrow(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    const std::string name(Parse.Text(2)); // blanks around it are kept
    const int32_t pic = Parse.Number<int32_t>(3);
    const uint8_t range = Parse.Number<uint8_t>(4);
    if (!InRange("HandleData", "arrow kind", n, Arrow.First, Arrow.Last))
        return;
    ArrowRec &a = Arrow[n];
    a.Name = name;
    a.Pic = pic;
    a.Range = range;
}

} // namespace ov
