// One list of wire fields for each record that travels between the editors
// and the server. The record's save request is written by its list and the
// record's edit-data message is read by the same list, so the order of the
// fields on the wire is written once. Each entry names the member, how the
// save writes it and how the message is read into it; where the two
// directions differ, an entry travels one way only.
//
// A save:        SendRecord(PacketCode::SaveItem, Item, index, ItemFields());
// An edit-data handler:  const int32_t n = ReadRecordMessage(Parse, Item, ItemFields());
#pragma once

#include "core/panel_state.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/fields.h"
#include "net/packet_codes.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace ov {

// How a save request writes a field.
enum class SaveForm : uint8_t {
    Number,  // decimal (a fraction rounded to a whole number that fits 32 bits, else it fails)
    Text,    // the text as it stands
    Trimmed, // the text without blanks at either end
    Full,    // the fixed text with all its characters, blanks included
    Boolean, // "True" when not 0, else "False"
};

// How an edit-data message's field is read into the record.
enum class ReadForm : uint8_t {
    Number,     // the leading number (0 when none); a value the member cannot hold fails
                // (a member that holds fractions keeps the number as it came)
    Strict,     // the whole text must be a number the member can hold
    Text,       // the text as it came, cut to the member's width and padded with blanks
    Trimmed,    // the text without blanks at either end, then as Text
    Flag,       // "True"/"False" in any letter case, or a number: -1 (true) or 0
    NumberText, // the leading number, not rounded, as plain decimal text ("12ab" is "12", "" is "0")
};

// The directions a field travels in.
enum class Travels : uint8_t { Both, SaveOnly, ReadOnly };

// One member of a record, whatever its type (a fixed text as its bytes).
using FieldRef = std::variant<int32_t *, int16_t *, uint8_t *, double *, std::string *, std::span<char>>;

template <typename Rec>
struct WireField {
    FieldRef (*at)(Rec &r, int32_t slot); // the member; slot numbers a repeated group's entry
    int32_t slot;
    SaveForm save;
    ReadForm read;
    Travels travels;
};

template <typename Rec>
using FieldList = std::vector<WireField<Rec>>;

// The lists, in wire order after the record's number (field 1).
const FieldList<ItemRec> &ItemFields();
const FieldList<NpcRec> &NpcFields();             // the save ends with one more, empty field
const FieldList<ShopRec> &ShopFields();           // the save ends with one more, empty field
const FieldList<SpellRec> &SpellFields();
const FieldList<QuestRec> &QuestFields();
const FieldList<SignRec> &SignFields();
const FieldList<BookRec> &BookFields();
const FieldList<ScriptRec> &ScriptFields();       // the NPC dialogues
const FieldList<ArrowRec> &ArrowFields();         // the save and the arrow update
const FieldList<MoralRec> &MoralFields();         // the save and the moral update (no edit-data message)
const FieldList<ClassRec> &ClassFields();         // starting MP and SP travel in opposite orders
const FieldList<UserGroupRec> &UserGroupFields(); // the edit-data message and the update alike
const FieldList<GuildRankRec> &GuildRankFields(); // the edit-data message and the update alike
const FieldList<BanRec> &BanFields();
const FieldList<MuteRec> &MuteFields();

// Lists that only one direction uses.
const FieldList<ClassRec> &ClassInfoFields(); // a class in the menu's classes message (read only)
const FieldList<ArrowRec> &ArrowDataFields(); // the arrow's edit-data message: its name alone

// The update messages every client gets after a save (read only): the fields
// of the record that other windows show.
const FieldList<ItemRec> &ItemUpdateFields();   // name, picture, type, data, value, rarity, class
const FieldList<SpellRec> &SpellUpdateFields(); // name, class, level, data, MP
const FieldList<SignRec> &SignUpdateFields();
const FieldList<BookRec> &BookUpdateFields();
const FieldList<QuestRec> &QuestUpdateFields();
const FieldList<ScriptRec> &ScriptUpdateFields();
const FieldList<ClassRec> &ClassUpdateFields();
const FieldList<ShopRec> &ShopUpdateFields();
const FieldList<NpcRec> &NpcUpdateFields(); // name, sprite, name colour, bubble, attack say

// The shop and bank window's messages (read only).
const FieldList<ShopRec> &OpenShopDealFields(); // the open shop's 45 deals, six numbers each (from field 3)
const FieldList<ShopRec> &OpenShopRateFields(); // the open shop's buy rate, sell rate and type (from field 274)
const FieldList<PlayerRec> &OpenBankFields();   // the own 45 bank slots: item, amount, durability (from field 2)
const FieldList<PlayerRec> &OwnStatFields();    // the own statistics, then their buffs
const FieldList<PlayerRec> &WornFields();       // the worn items, their durabilities, the two extra boxes

// The staff's statistics of one player: the search's answer (field 1 on) and
// the save request carry the same fields, but the address travels only in
// the answer.
const FieldList<PlayerStatsEditRec> &PlayerStatsFields();

// One field of a save, in its form.
void AddRecordField(std::string &packet, const FieldRef &member, SaveForm form);
// One field of a message into the member, in its form; a field that cannot be
// read (or is missing) fails with PacketFailure.
void ReadRecordField(const Fields &Parse, size_t n, const FieldRef &member, ReadForm form);

// Appends the fields that saves carry.
template <typename Rec>
void AddRecordFields(std::string &packet, const Rec &r, const FieldList<Rec> &list)
{
    Rec &record = const_cast<Rec &>(r); // only read
    for (const WireField<Rec> &f : list)
        if (f.travels != Travels::ReadOnly)
            AddRecordField(packet, f.at(record, f.slot), f.save);
}

// Fills the record from field `first` on with the fields that messages carry,
// one after the other. A field that fails ends the reading: the fields before
// it keep their new values, the later ones their old.
template <typename Rec>
void ReadRecordFields(const Fields &Parse, size_t first, Rec &r, const FieldList<Rec> &list)
{
    size_t n = first;
    for (const WireField<Rec> &f : list)
        if (f.travels != Travels::SaveOnly)
            ReadRecordField(Parse, n++, f.at(r, f.slot), f.read);
}

// Copies the listed members that messages carry from one record into another
// (a handler that reads every field before it stores any).
void CopyRecordField(const FieldRef &from, const FieldRef &to);
template <typename Rec>
void CopyRecordFields(const Rec &from, Rec &to, const FieldList<Rec> &list)
{
    Rec &source = const_cast<Rec &>(from); // only read
    for (const WireField<Rec> &f : list)
        if (f.travels != Travels::SaveOnly)
            CopyRecordField(f.at(source, f.slot), f.at(to, f.slot));
}

// An edit-data message: field 1 the record's number, then its fields. A
// number outside the table or a field that fails stores nothing: the fields
// are read into a copy that replaces the entry only when all of them were
// read. Answers the number.
template <typename Table, typename Rec>
int32_t ReadRecordMessage(const Fields &Parse, Table &table, const FieldList<Rec> &list)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!table.Has(n))
        throw PacketFailure(errSubscriptOutOfRange, "Subscript out of range: record " + std::to_string(n));
    Rec read = table[n];
    ReadRecordFields(Parse, 2, read, list);
    table[n] = std::move(read);
    return n;
}

// A save request: the record's number, its fields, END (after one more SEP
// when trailingSep is set). A number outside the table is reported and
// nothing is sent.
template <typename Table, typename Rec>
void SendRecord(PacketCode code, Table &table, int32_t index, const FieldList<Rec> &list, bool trailingSep = false)
{
    const Rec *r = table.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(code);
    AddNumber(p, index);
    AddRecordFields(p, *r, list);
    EndPacket(p, trailingSep);
    SendData(p);
}

} // namespace ov
