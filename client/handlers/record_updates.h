// The update messages of the content tables, read through the tables' field
// lists (net/record_fields.h).
#pragma once

#include "handlers/slot_check.h"
#include "net/record_fields.h"

#include <string_view>

namespace ov {

// Field 1 the record's number, then the listed fields. They are read into a
// copy of the entry, which replaces it once every field was read, so a field
// that cannot be read changes nothing. A number outside the table is
// reported once (as `what`) and the message is left alone. Answers the entry
// it stored, or nullptr.
template <typename Table, typename Rec>
Rec *ReadUpdateMessage(const Fields &Parse, Table &table, const FieldList<Rec> &list, std::string_view what)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!InRange("HandleData", what, n, table.First, table.Last))
        return nullptr;
    Rec r = table[n];
    ReadRecordFields(Parse, 2, r, list);
    Rec &entry = table[n];
    entry = r;
    return &entry;
}

} // namespace ov
