// The wire field lists of the travelling records, and writing and reading one
// field in its form.
#include "net/record_fields.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace ov {
namespace {

// ---- Members as FieldRefs ----

FieldRef Ref(int32_t &v) { return &v; }
// Each overload hands back the address of the member itself, so a later read or save acts on the
// record directly; the reference must not be used after that record is gone. The pointer's type
// also records the member's width, which AddRecordField and ReadRecordField use to choose a
// conversion.
FieldRef Ref(int16_t &v) { return &v; }
FieldRef Ref(uint8_t &v) { return &v; }
FieldRef Ref(double &v) { return &v; }
FieldRef Ref(std::string &v) { return &v; }
template <size_t N>
FieldRef Ref(FixedText<N> &v)
{
    // A span carries its length, so the field's width reaches the reading and writing code at run
    // time although N is a template argument here.
    return std::span<char>(v.Bytes);
}

template <typename M>
struct MemberOf;
// Splits a pointer-to-member type into its class and member type and keeps the class: a member
// pointer of type `int32_t ItemRec::*` gives ItemRec.
template <typename C, typename T>
struct MemberOf<T C::*> {
    using Class = C;
};
// Lets F, G and E work out the record type from the member pointer alone, so a list entry names
// its member once and its form once.
template <auto M>
using ClassOf = typename MemberOf<decltype(M)>::Class;

// The two directions' forms of a field.
struct Form {
    // AddRecordField acts on this half and ReadRecordField on the other, so changing one direction
    // of a field leaves the other as it was.
    SaveForm save;
    ReadForm read;
};
constexpr Form kNumber{SaveForm::Number, ReadForm::Number};
constexpr Form kStrict{SaveForm::Number, ReadForm::Strict};
// Goes out as the word "True" or "False" and comes in as -1 or 0, so the member must be a number,
// not a text.
constexpr Form kFlag{SaveForm::Boolean, ReadForm::Flag};
constexpr Form kTrimmedText{SaveForm::Trimmed, ReadForm::Text};       // saved trimmed, read as it comes
constexpr Form kTrimmed{SaveForm::Trimmed, ReadForm::Trimmed};        // trimmed both ways
constexpr Form kFullText{SaveForm::Full, ReadForm::Text};             // saved whole, read as it comes
constexpr Form kFullTrimmed{SaveForm::Full, ReadForm::Trimmed};       // saved whole, read trimmed
// Goes out as a blank-padded text of the member's full width, so it needs a FixedText member; on
// reading, the field is evaluated as a number and turned back into text.
constexpr Form kFullNumberText{SaveForm::Full, ReadForm::NumberText}; // a number kept as text
constexpr Form kTextTrimmed{SaveForm::Text, ReadForm::Trimmed};       // saved as it stands, read trimmed

// A plain member.
template <auto M>
WireField<ClassOf<M>> F(Form form, Travels travels = Travels::Both)
{
    // The member is a template argument, so the lambda captures nothing. A plain member has no
    // slot: the 0 only fills the place, and the lambda ignores its second argument.
    return {[](ClassOf<M> &r, int32_t) { return Ref(r.*M); }, 0, form.save, form.read, travels};
}

// Member `Field` of entry `slot` of the repeated group `Group`.
template <auto Group, auto Field>
WireField<ClassOf<Group>> G(int32_t slot, Form form)
{
    // The slot is stored beside the lambda and must be given back to it as `s`, because one lambda
    // serves every slot of the same group and field. It indexes the group as it stands, with no
    // shift, and the lists below count their slots from 1.
    return {[](ClassOf<Group> &r, int32_t s) { return Ref((r.*Group)[s].*Field); }, slot, form.save, form.read,
            Travels::Both};
}

// Entry `slot` of the repeated member `Group`.
template <auto Group>
WireField<ClassOf<Group>> E(int32_t slot, Form form)
{
    // As in G, but the entry is itself the value, with no field to pick inside it.
    return {[](ClassOf<Group> &r, int32_t s) { return Ref((r.*Group)[s]); }, slot, form.save, form.read,
            Travels::Both};
}

// The texts ban and mute entries share, in wire order.
template <typename Entry>
FieldList<Entry> ListEntryFields()
{
    // A template because ban and mute entries are separate types; both must have members with
    // these names, BannedBy included. Each text is sent at its full width, so the members have to
    // be fixed texts: AddRecordField refuses the Full form for a std::string.
    return {F<&Entry::Name>(kFullTrimmed),  F<&Entry::Login>(kFullTrimmed), F<&Entry::IP>(kFullTrimmed),
            F<&Entry::Serial>(kFullTrimmed), F<&Entry::Reason>(kFullTrimmed), F<&Entry::Date>(kFullTrimmed),
            F<&Entry::Time>(kFullTrimmed),  F<&Entry::BannedBy>(kFullTrimmed)};
}

[[noreturn]] void NoSuchForm()
{
    // A form that does not suit its member still compiles; the mismatch shows only when that field
    // is first written or read. A new list entry should therefore be tried in each direction it
    // travels.
    throw std::logic_error("a record field list names a form its member cannot take");
}

template <typename T>
T ReadNumberAs(const Fields &Parse, size_t n, ReadForm form)
{
    // T is the member's own type, so the parser is asked for a value of that width and nothing is
    // narrowed afterwards.
    switch (form) {
    case ReadForm::Number: return Parse.Number<T>(n);
    case ReadForm::Strict: return Parse.Strict<T>(n);
    // True is stored as -1, which a uint8_t member holds as 255. Code that tests such a member
    // should compare it with 0, not with 1; AddNumberAs does so, and the value goes back out as
    // "True".
    case ReadForm::Flag: return static_cast<T>(Parse.Flag(n) ? -1 : 0);
    default: NoSuchForm();
    }
}

std::string ReadTextAs(const Fields &Parse, size_t n, ReadForm form)
{
    // Each case builds a string of its own, so the result does not depend on the received data
    // staying in place.
    switch (form) {
    case ReadForm::Text: return std::string(Parse.Text(n));
    case ReadForm::Trimmed: return std::string(Parse.Trimmed(n));
    case ReadForm::NumberText: return NumberText(Parse.Value(n));
    default: NoSuchForm();
    }
}

template <typename T>
void AddNumberAs(std::string &packet, T value, SaveForm form)
{
    // Any nonzero value counts as true, so 1, -1 and 255 are all sent as "True".
    if (form == SaveForm::Boolean)
        return AddBool(packet, value != 0);
    // What is left must be a plain number; a text form such as Trimmed or Full on a number member
    // ends here with an exception.
    if (form != SaveForm::Number)
        NoSuchForm();
    if constexpr (std::is_floating_point_v<T>) {
        // A number shown in a box goes out as the whole number a 32-bit field holds.
        const std::optional<int32_t> whole = RoundToFit<int32_t>(value);
        // Thrown before AddNumber runs, so the packet gains neither a separator nor part of a
        // field. A value of 3000000000 ends here, as an int32_t reaches only 2147483647.
        if (!whole)
            throw NumberedFailure(errOverflow, "Overflow: " + NumberText(value));
        AddNumber(packet, *whole);
    } else {
        // The value widens to int64_t on the way in, so a uint8_t of 65 is written as the digits
        // "65" and not as the character A.
        AddNumber(packet, value);
    }
}

} // namespace

// Appends one separator and one field to a packet already begun with StartPacket; the caller adds
// the end byte. The kind of member is tried first and the form second, since the same form is
// valid for some kinds only. A form that does not fit throws before anything is appended.
void AddRecordField(std::string &packet, const FieldRef &member, SaveForm form)
{
    // get_if gives a pointer to the pointer held in the variant, hence the double dereference to
    // reach the member's value.
    if (const auto *v = std::get_if<int32_t *>(&member))
        return AddNumberAs(packet, **v, form);
    if (const auto *v = std::get_if<int16_t *>(&member))
        return AddNumberAs(packet, **v, form);
    if (const auto *v = std::get_if<uint8_t *>(&member))
        return AddNumberAs(packet, **v, form);
    if (const auto *v = std::get_if<double *>(&member))
        return AddNumberAs(packet, **v, form);
    // Both kinds of text are viewed in place without a copy. For a fixed text the view spans the
    // whole width, including trailing blanks or NULs.
    const std::string_view text = std::holds_alternative<std::string *>(member)
                                      ? std::string_view(*std::get<std::string *>(member))
                                      : std::string_view(std::get<std::span<char>>(member).data(),
                                                         std::get<std::span<char>>(member).size());
    // A ten-wide "Sword" followed by five blanks goes out as five characters when Trimmed, and as
    // ten when Full. Full needs a width to pad to, which a std::string lacks, so that pairing is
    // refused. The Text form keeps outer blanks, but AddText still drops separator, end and NUL
    // bytes.
    if (form == SaveForm::Trimmed)
        AddTrimmed(packet, text);
    else if (form == SaveForm::Text)
        AddText(packet, text);
    else if (form == SaveForm::Full && std::holds_alternative<std::span<char>>(member))
        AddFullText(packet, text, text.size());
    else
        NoSuchForm();
}

// Converts field `n` of the received packet and stores it in the member. The conversion finishes
// before the assignment, so if it throws, the member keeps its old value.
void ReadRecordField(const Fields &Parse, size_t n, const FieldRef &member, ReadForm form)
{
    if (const auto *v = std::get_if<int32_t *>(&member))
        **v = ReadNumberAs<int32_t>(Parse, n, form);
    else if (const auto *v = std::get_if<int16_t *>(&member))
        **v = ReadNumberAs<int16_t>(Parse, n, form);
    else if (const auto *v = std::get_if<uint8_t *>(&member))
        **v = ReadNumberAs<uint8_t>(Parse, n, form);
    else if (const auto *v = std::get_if<double *>(&member)) {
        // A double has no strict or flag reading. The field's value is stored unrounded, while
        // AddNumberAs rounds on the way out, so a fraction does not survive being read and saved
        // again.
        if (form != ReadForm::Number)
            NoSuchForm();
        **v = Parse.Value(n);
    }
    else if (const auto *v = std::get_if<std::string *>(&member))
        **v = ReadTextAs(Parse, n, form);
    else {
        // A fixed text: cut to its width, padded with blanks.
        const std::span<char> bytes = std::get<std::span<char>>(member);
        // The copy below writes as many characters as `text` holds, so the padded length must
        // equal the span's. With a width of 5, "Axe" is stored with two blanks after it and
        // "Potion" as "Potio".
        const std::string text = PadText(ReadTextAs(Parse, n, form), bytes.size());
        std::copy(text.begin(), text.end(), bytes.begin());
    }
}

// Copies one member's value straight to its counterpart, without passing through packet text, so
// no trimming, cleaning or rounding takes place.
void CopyRecordField(const FieldRef &from, const FieldRef &to)
{
    // Both sides must hold the same kind of member, say int16_t and int16_t; there is no
    // conversion between widths. The std::get calls below rely on this check.
    if (from.index() != to.index())
        NoSuchForm();
    if (const auto *bytes = std::get_if<std::span<char>>(&from)) {
        const std::span<char> target = std::get<std::span<char>>(to);
        // The shorter width sets how much is copied, which keeps the copy inside both texts. If
        // the target is wider, its remaining characters stay as they were.
        std::copy_n(bytes->begin(), std::min(bytes->size(), target.size()), target.begin());
        return;
    }
    // The type of the source pointer selects the same alternative in `to`. Spans were dealt with
    // above, and `if constexpr` leaves them out here because they cannot be dereferenced like a
    // pointer.
    std::visit(
        [&to](auto source) {
            if constexpr (std::is_pointer_v<decltype(source)>)
                *std::get<decltype(source)>(to) = *source;
        },
        from);
}

// ---- The lists ----

const FieldList<ItemRec> &ItemFields()
{
    using R = ItemRec;
    // Built once, on the first call, and then shared, so the returned reference stays valid while
    // the program runs. The order of entries is the order on the wire and need not match the
    // record's: inserting or moving one shifts the fields after it, in the save as well as in the
    // read.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText), F<&R::Pic>(kNumber),       F<&R::Type>(kNumber),
        F<&R::LimitOne>(kNumber),  F<&R::Data1>(kNumber),     F<&R::Data2>(kNumber),
        F<&R::Data3>(kNumber),     F<&R::ArrowData>(kNumber), F<&R::ClassReq>(kNumber),
        F<&R::GuildReq>(kTrimmedText), F<&R::LevelReq>(kNumber), F<&R::ShopValue>(kNumber),
        F<&R::AccessReq>(kNumber), F<&R::Book>(kNumber),      F<&R::Desc>(kFullText),
        F<&R::StrReq>(kNumber),    F<&R::DefReq>(kNumber),    F<&R::SpeedReq>(kNumber),
        F<&R::MagiReq>(kNumber),   F<&R::AddHP>(kNumber),     F<&R::AddMP>(kNumber),
        F<&R::AddSP>(kNumber),     F<&R::AddStr>(kNumber),    F<&R::AddDef>(kNumber),
        F<&R::AddSpeed>(kNumber),  F<&R::AddMagi>(kNumber),   F<&R::AddEXP>(kNumber),
        F<&R::AttackSpeed>(kNumber), F<&R::NotRepairable>(kNumber), F<&R::Element>(kNumber),
        F<&R::Rarity>(kNumber),    F<&R::Bound>(kNumber),     F<&R::HPRegen>(kNumber),
        F<&R::MPRegen>(kNumber),   F<&R::AttackSFX>(kNumber), F<&R::CriticalSFX>(kNumber),
        F<&R::MaxDamage>(kNumber), F<&R::StackLimit>(kNumber), F<&R::StackLots>(kNumber),
    };
    return list;
}

const FieldList<NpcRec> &NpcFields()
{
    using R = NpcRec;
    // A function called on the spot builds the list, because the drops need a loop while the
    // finished list stays const.
    static const FieldList<R> list = [] {
        FieldList<R> l = {
            F<&R::Name>(kTrimmedText), F<&R::AttackSay>(kTrimmedText), F<&R::Sprite>(kNumber),
            F<&R::StartHP>(kNumber),   F<&R::ExpGiven>(kNumber),       F<&R::SpawnSecs>(kNumber),
            F<&R::Behavior>(kNumber),  F<&R::Range>(kNumber),          F<&R::STR>(kNumber),
            F<&R::DEF>(kNumber),       F<&R::Level>(kNumber),          F<&R::Reserved1>(kNumber),
            F<&R::Script>(kNumber),    F<&R::Element>(kNumber),        F<&R::SpawnTime>(kNumber),
            F<&R::Quest>(kStrict),     F<&R::Reserved2>(kStrict),      F<&R::CriticalHit>(kNumber),
            F<&R::NameColor>(kNumber), F<&R::Bubble>(kFlag),
        };
        // Each drop travels as chance, item, amount.
        for (int32_t d = 1; d <= MAX_NPC_DROPS; ++d) {
            // Twenty plain fields come first, so counting from 0, drop `d` starts at entry 20 + 3
            // * (d - 1): drop 1 at 20, drop 2 at 23. A field added above moves them all.
            l.push_back(G<&R::Drop, &NpcDropRec::Chance>(d, kNumber));
            l.push_back(G<&R::Drop, &NpcDropRec::Item>(d, kNumber));
            l.push_back(G<&R::Drop, &NpcDropRec::Value>(d, kNumber));
        }
        return l;
    }();
    return list;
}

const FieldList<ShopRec> &ShopFields()
{
    using R = ShopRec;
    using T = TradeItemRec;
    static const FieldList<R> list = [] {
        FieldList<R> l = {
            F<&R::Name>(kTrimmedText), F<&R::JoinSay>(kTrimmedText), F<&R::LeaveSay>(kTrimmedText),
            F<&R::FixesItems>(kNumber), F<&R::Bank>(kNumber),         F<&R::BuyRate>(kNumber),
            F<&R::SellRate>(kNumber),  F<&R::Type>(kNumber),
        };
        // All slots travel; in each the level requirement comes before the class.
        for (int32_t s = 1; s <= MAX_SHOP_TRADES; ++s) {
            // Eight plain fields precede the slots and each slot takes nine, so slot `s` starts at
            // entry 8 + 9 * (s - 1): slot 1 at 8, slot 2 at 17.
            l.push_back(G<&R::TradeSlot, &T::GiveItem>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GiveValue>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GiveItem2>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GiveValue2>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GetItem>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GetValue>(s, kNumber));
            // This value sits in an array of the shop itself and not in the trade slot, hence E in
            // place of G. It still has to be added inside the loop, as it travels as the seventh
            // field of its slot.
            l.push_back(E<&R::ItemValue>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::LevelReq>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::ClassReq>(s, kNumber));
        }
        return l;
    }();
    return list;
}

const FieldList<SpellRec> &SpellFields()
{
    using R = SpellRec;
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText), F<&R::Type>(kNumber),       F<&R::Data1>(kNumber),
        F<&R::Data2>(kNumber),     F<&R::Data3>(kNumber),      F<&R::SpellSFX>(kNumber),
        F<&R::ClassReq>(kNumber),  F<&R::GuildReq>(kTrimmedText), F<&R::LevelReq>(kNumber),
        F<&R::Range>(kNumber),     F<&R::SpellAnim>(kNumber),  F<&R::SpellTime>(kNumber),
        F<&R::SpellDone>(kNumber), F<&R::MPUsed>(kNumber),     F<&R::MPPercent>(kNumber),
        F<&R::CastTime>(kNumber),  F<&R::BuffSTR>(kNumber),    F<&R::BuffDEF>(kNumber),
        F<&R::BuffSPEED>(kNumber), F<&R::BuffMAGI>(kNumber),   F<&R::BuffTime>(kNumber),
        F<&R::BuffSprite>(kNumber), F<&R::MagiReq>(kNumber),   F<&R::HPUsed>(kNumber),
        F<&R::HPPercent>(kNumber), F<&R::BuffStrPercent>(kNumber), F<&R::BuffDefPercent>(kNumber),
        F<&R::BuffSpeedPercent>(kNumber), F<&R::BuffMagiPercent>(kNumber),
    };
    return list;
}

const FieldList<QuestRec> &QuestFields()
{
    using R = QuestRec;
    // Take1 travels ahead of the health and stat fields, while Take2 to Take5 follow the last item
    // pair; grouping the five together would break the order. Once is a flag and so becomes -1 or
    // 0 when read.
    static const FieldList<R> list = {
        F<&R::Name>(kFullTrimmed),  F<&R::ItemHas1>(kNumber),     F<&R::ItemHasValue1>(kNumber),
        F<&R::ItemGet>(kNumber),    F<&R::ItemGetValue>(kNumber), F<&R::StatGet>(kNumber),
        F<&R::ExpGet>(kNumber),     F<&R::QuestNpc>(kFullNumberText),
        // The long texts travel in this order, not in the record's.
        F<&R::NpcSay>(kFullText),   F<&R::HadItem>(kFullText),    F<&R::NotHadItem>(kFullText),
        F<&R::NotReady>(kFullText), F<&R::Completed>(kFullText),
        F<&R::Take1>(kNumber),      F<&R::FullHealth>(kNumber),   F<&R::FullMagic>(kNumber),
        F<&R::FullStamina>(kNumber), F<&R::StatStr>(kNumber),     F<&R::StatDef>(kNumber),
        F<&R::StatSpeed>(kNumber),  F<&R::StatMagi>(kNumber),     F<&R::Sprite>(kNumber),
        F<&R::LevelReq>(kNumber),   F<&R::Once>(kFlag),           F<&R::ClassReq>(kStrict),
        F<&R::ItemHas2>(kNumber),   F<&R::ItemHasValue2>(kNumber), F<&R::ItemHas3>(kNumber),
        F<&R::ItemHasValue3>(kNumber), F<&R::ItemHas4>(kNumber),  F<&R::ItemHasValue4>(kNumber),
        F<&R::ItemHas5>(kNumber),   F<&R::ItemHasValue5>(kNumber), F<&R::Take2>(kNumber),
        F<&R::Take3>(kNumber),      F<&R::Take4>(kNumber),        F<&R::Take5>(kNumber),
        F<&R::NextQuest>(kNumber),
    };
    return list;
}

const FieldList<SignRec> &SignFields()
{
    using R = SignRec;
    static const FieldList<R> list = {F<&R::Header>(kTrimmedText), F<&R::Line1>(kTrimmedText),
                                      F<&R::Line2>(kTrimmedText), F<&R::Line3>(kTrimmedText)};
    return list;
}

const FieldList<BookRec> &BookFields()
{
    using R = BookRec;
    // The pages lose their outer blanks in both directions, whereas the title and header are
    // trimmed only when saved.
    static const FieldList<R> list = {F<&R::Title>(kTrimmedText), F<&R::Header>(kTrimmedText),
                                      F<&R::Page1>(kTrimmed),     F<&R::Page2>(kTrimmed),
                                      F<&R::NextBook>(kNumber),   F<&R::Quest>(kNumber)};
    return list;
}

const FieldList<ScriptRec> &ScriptFields()
{
    using R = ScriptRec;
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText),      F<&R::Say>(kTrimmedText),       F<&R::Question1>(kTrimmedText),
        F<&R::Question2>(kTrimmedText), F<&R::Question3>(kTrimmedText), F<&R::Question4>(kTrimmedText),
        F<&R::Question5>(kTrimmedText), F<&R::Response1>(kTrimmedText), F<&R::Response2>(kTrimmedText),
        F<&R::Response3>(kTrimmedText), F<&R::Response4>(kTrimmedText), F<&R::Response5>(kTrimmedText),
    };
    return list;
}

const FieldList<ArrowRec> &ArrowFields()
{
    using R = ArrowRec;
    static const FieldList<R> list = {F<&R::Name>(kTrimmedText), F<&R::Pic>(kNumber), F<&R::Range>(kNumber)};
    return list;
}

const FieldList<MoralRec> &MoralFields()
{
    using R = MoralRec;
    static const FieldList<R> list = {F<&R::Name>(kTrimmed), F<&R::NameColor>(kNumber),
                                      F<&R::CantAttackPlayers>(kNumber), F<&R::CantCastSpells>(kNumber)};
    return list;
}

// StartMP is listed twice, once for each direction, so whoever walks this list must heed the
// travel mark. Of the eleven entries ten travel each way. Counting from 0, StartSP is field 9 of
// the save but field 8 of the message, so an entry's place in the list is not always its field
// number.
const FieldList<ClassRec> &ClassFields()
{
    using R = ClassRec;
    // The save sends the starting HP, MP, SP; the record message brings HP, SP, MP.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmed),   F<&R::STR>(kStrict),    F<&R::DEF>(kStrict),
        F<&R::SPEED>(kStrict),   F<&R::MAGI>(kStrict),   F<&R::Sprite>(kStrict),
        F<&R::Hidden>(kStrict),  F<&R::StartHP>(kStrict), F<&R::StartMP>(kStrict, Travels::SaveOnly),
        F<&R::StartSP>(kStrict), F<&R::StartMP>(kStrict, Travels::ReadOnly),
    };
    return list;
}

const FieldList<ClassRec> &ClassInfoFields()
{
    using R = ClassRec;
    // Marks the entries as incoming only; the save half of the forms they name has no part to
    // play.
    constexpr Travels in = Travels::ReadOnly;
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText, in), F<&R::MaxHP>(kNumber, in), F<&R::MaxMP>(kNumber, in),
        F<&R::MaxSP>(kNumber, in),     F<&R::STR>(kNumber, in),   F<&R::DEF>(kNumber, in),
        F<&R::SPEED>(kNumber, in),     F<&R::MAGI>(kNumber, in),  F<&R::Sprite>(kNumber, in),
    };
    return list;
}

const FieldList<ArrowRec> &ArrowDataFields()
{
    static const FieldList<ArrowRec> list = {F<&ArrowRec::Name>(kTrimmedText, Travels::ReadOnly)};
    return list;
}

// ---- The update messages ----

const FieldList<ItemRec> &ItemUpdateFields()
{
    using R = ItemRec;
    constexpr Travels in = Travels::ReadOnly;
    // Ten members only, in an order of their own: ClassReq comes last here but before LevelReq in
    // ItemFields. Members not listed, such as StackLimit, are not reached through this list.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText, in), F<&R::Pic>(kNumber, in),       F<&R::Type>(kNumber, in),
        F<&R::Data1>(kNumber, in),     F<&R::Data2>(kNumber, in),     F<&R::Data3>(kNumber, in),
        F<&R::ShopValue>(kNumber, in), F<&R::AttackSpeed>(kNumber, in), F<&R::Rarity>(kNumber, in),
        F<&R::ClassReq>(kNumber, in),
    };
    return list;
}

const FieldList<SpellRec> &SpellUpdateFields()
{
    using R = SpellRec;
    constexpr Travels in = Travels::ReadOnly;
    // The class and level requirements come ahead of the data values here, the reverse of
    // SpellFields, so the two lists cannot stand in for each other.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText, in), F<&R::ClassReq>(kNumber, in), F<&R::LevelReq>(kNumber, in),
        F<&R::Data1>(kNumber, in),     F<&R::Data2>(kNumber, in),    F<&R::Data3>(kNumber, in),
        F<&R::MPUsed>(kNumber, in),    F<&R::MPPercent>(kNumber, in),
    };
    return list;
}

const FieldList<SignRec> &SignUpdateFields()
{
    // Trimmed on reading, unlike the same member in SignFields, which is taken as it comes.
    static const FieldList<SignRec> list = {F<&SignRec::Header>(kTrimmed, Travels::ReadOnly)};
    return list;
}

const FieldList<BookRec> &BookUpdateFields()
{
    static const FieldList<BookRec> list = {F<&BookRec::Title>(kTrimmedText, Travels::ReadOnly)};
    return list;
}

const FieldList<QuestRec> &QuestUpdateFields()
{
    static const FieldList<QuestRec> list = {F<&QuestRec::Name>(kTrimmed, Travels::ReadOnly)};
    return list;
}

const FieldList<ScriptRec> &ScriptUpdateFields()
{
    static const FieldList<ScriptRec> list = {F<&ScriptRec::Name>(kTrimmedText, Travels::ReadOnly)};
    return list;
}

const FieldList<NpcRec> &NpcUpdateFields()
{
    using R = NpcRec;
    constexpr Travels in = Travels::ReadOnly;
    // AttackSay is last and trimmed here, while NpcFields has it second and untrimmed.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText, in), F<&R::Sprite>(kNumber, in), F<&R::NameColor>(kNumber, in),
        F<&R::Bubble>(kFlag, in),      F<&R::AttackSay>(kTrimmed, in),
    };
    return list;
}

const FieldList<ShopRec> &ShopUpdateFields()
{
    static const FieldList<ShopRec> list = {F<&ShopRec::Name>(kTrimmedText, Travels::ReadOnly)};
    return list;
}

const FieldList<ClassRec> &ClassUpdateFields()
{
    using R = ClassRec;
    constexpr Travels in = Travels::ReadOnly;
    // Carries the maximum HP, MP and SP, where ClassFields carries the starting values. The
    // members are those of ClassInfoFields in the same order, but the numbers are read in the
    // strict form.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmed, in),  F<&R::STR>(kStrict, in),    F<&R::DEF>(kStrict, in),
        F<&R::SPEED>(kStrict, in),  F<&R::MAGI>(kStrict, in),   F<&R::Sprite>(kStrict, in),
        F<&R::MaxHP>(kStrict, in),  F<&R::MaxMP>(kStrict, in),  F<&R::MaxSP>(kStrict, in),
    };
    return list;
}

const FieldList<ShopRec> &OpenShopDealFields()
{
    using R = ShopRec;
    using T = TradeItemRec;
    static const FieldList<R> list = [] {
        FieldList<R> l;
        for (int32_t s = 1; s <= MAX_SHOP_TRADES; ++s) {
            // The first six fields of a slot in ShopFields, without the item value and the two
            // requirements. Nothing precedes them, so slot `s` starts at entry 6 * (s - 1), and
            // slot 3 at 12. G has no direction argument, so these entries are marked as travelling
            // both ways.
            l.push_back(G<&R::TradeSlot, &T::GiveItem>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GiveValue>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GiveItem2>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GiveValue2>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GetItem>(s, kNumber));
            l.push_back(G<&R::TradeSlot, &T::GetValue>(s, kNumber));
        }
        return l;
    }();
    return list;
}

const FieldList<ShopRec> &OpenShopRateFields()
{
    using R = ShopRec;
    constexpr Travels in = Travels::ReadOnly;
    static const FieldList<R> list = {F<&R::BuyRate>(kStrict, in), F<&R::SellRate>(kStrict, in),
                                      F<&R::Type>(kStrict, in)};
    return list;
}

const FieldList<PlayerRec> &OpenBankFields()
{
    using R = PlayerRec;
    using T = PlayerInvRec;
    static const FieldList<R> list = [] {
        FieldList<R> l;
        for (int32_t s = 1; s <= MAX_BANK; ++s) {
            // Three fields for each bank slot, starting at entry 3 * (s - 1), so slot 2 begins at
            // 3.
            l.push_back(G<&R::Bank, &T::Num>(s, kNumber));
            l.push_back(G<&R::Bank, &T::Value>(s, kNumber));
            l.push_back(G<&R::Bank, &T::Dur>(s, kNumber));
        }
        return l;
    }();
    return list;
}

const FieldList<UserGroupRec> &UserGroupFields()
{
    using R = UserGroupRec;
    // The bytes are reached through UserGroupByte by number, so the entries are written out by
    // hand instead of with F. The name is entry 0 and byte `b` is entry b + 1. As the colour sits
    // among the rights, numbers part from there on: byte 39 is the colour and right 39 is byte 40.
    // The lambda names FieldRef as its return type so that the result is converted to it.
    static const FieldList<R> list = [] {
        FieldList<R> l = {F<&R::Name>(kTrimmedText)};
        // Rights 0 to 38, the name colour, rights 39 to 52.
        for (int32_t b = 0; b < USER_GROUP_BYTES; ++b)
            l.push_back({[](R &r, int32_t s) -> FieldRef { return UserGroupByte(r, s); }, b, SaveForm::Number,
                         ReadForm::Strict, Travels::Both});
        return l;
    }();
    return list;
}

const FieldList<GuildRankRec> &GuildRankFields()
{
    using R = GuildRankRec;
    // NameColor stands between the rights on the wire, so the rights are not one unbroken run.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmedText), F<&R::Resign>(kStrict),    F<&R::KickMembers>(kStrict),
        F<&R::Promote>(kStrict),   F<&R::Demote>(kStrict),    F<&R::ChangeGMOTD>(kStrict),
        F<&R::NameColor>(kStrict), F<&R::Invite>(kStrict),    F<&R::GuildChat>(kStrict),
    };
    return list;
}

const FieldList<BanRec> &BanFields()
{
    static const FieldList<BanRec> list = [] {
        FieldList<BanRec> l = ListEntryFields<BanRec>();
        // Appended after the eight shared texts, which makes it entry 8 counting from 0. A field
        // added to ListEntryFields would move it and would change mute entries too.
        l.push_back(F<&BanRec::Unban>(kFullTrimmed));
        return l;
    }();
    return list;
}

const FieldList<MuteRec> &MuteFields()
{
    static const FieldList<MuteRec> list = ListEntryFields<MuteRec>();
    return list;
}

const FieldList<PlayerRec> &OwnStatFields()
{
    using R = PlayerRec;
    constexpr Travels in = Travels::ReadOnly;
    // The four base stats come first, then their buffs in the same order, so a stat and its buff
    // are four entries apart.
    static const FieldList<R> list = {
        F<&R::STR>(kNumber, in),     F<&R::DEF>(kNumber, in),     F<&R::SPEED>(kNumber, in),
        F<&R::MAGI>(kNumber, in),    F<&R::BuffSTR>(kNumber, in), F<&R::BuffDEF>(kNumber, in),
        F<&R::BuffSPEED>(kNumber, in), F<&R::BuffMAGI>(kNumber, in),
    };
    return list;
}

const FieldList<PlayerRec> &WornFields()
{
    using R = PlayerRec;
    constexpr Travels in = Travels::ReadOnly;
    // Four items come first and then their durabilities in the same order, so the durability of
    // entry `k` is entry k + 4: Weapon is 1 and WeaponDur is 5. Equip4 and Equip5 follow with no
    // durability of their own.
    static const FieldList<R> list = {
        F<&R::Armor>(kNumber, in),    F<&R::Weapon>(kNumber, in),    F<&R::Helmet>(kNumber, in),
        F<&R::Shield>(kNumber, in),   F<&R::ArmorDur>(kNumber, in),  F<&R::WeaponDur>(kNumber, in),
        F<&R::HelmetDur>(kNumber, in), F<&R::ShieldDur>(kNumber, in), F<&R::Equip4>(kNumber, in),
        F<&R::Equip5>(kNumber, in),
    };
    return list;
}

// The IP is read but not sent back, so the answer holds sixteen fields and the save fifteen.
// Counting from 0, Serial is field 13 when read but 12 when saved. The texts in the kTextTrimmed
// form are sent with any outer blanks they hold and lose them when read.
const FieldList<PlayerStatsEditRec> &PlayerStatsFields()
{
    using R = PlayerStatsEditRec;
    // The password only travels on from the answer to the save request.
    static const FieldList<R> list = {
        F<&R::Name>(kTrimmed),        F<&R::Level>(kNumber),       F<&R::Exp>(kNumber),
        F<&R::PK>(kNumber),           F<&R::STR>(kNumber),         F<&R::DEF>(kNumber),
        F<&R::SPEED>(kNumber),        F<&R::MAGI>(kNumber),        F<&R::Points>(kNumber),
        F<&R::Guild>(kTextTrimmed),   F<&R::GuildAccess>(kNumber), F<&R::IP>(kTextTrimmed, Travels::ReadOnly),
        F<&R::Password>(kTextTrimmed), F<&R::Serial>(kTextTrimmed), F<&R::ClassIndex>(kNumber),
        F<&R::GuildAcronym>(kTextTrimmed),
    };
    return list;
}

} // namespace ov
