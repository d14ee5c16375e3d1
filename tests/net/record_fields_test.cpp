// Every travelling record goes out through its save request and comes back
// through its edit-data reading, both written by the record's one field list:
// with every field distinct, the record must come back equal, and a reading
// list with one pair of fields swapped must not. The exact bytes of each save
// are pinned in record_saves_test.cpp.
#include "core/panel_state.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/record_fields.h"
#include "net/requests_records.h"
#include "support/app_folder.h"
#include "fixed_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ov::FieldList;
using ov::FieldRef;
using ov::ReadForm;
using ov::Travels;

// Gives field k of the list a value no other field has (texts without blanks
// at their ends, numbers of both signs where the member takes them).
template <typename Rec>
void FillDistinct(Rec &r, const FieldList<Rec> &list)
{
    int k = 0;
    for (const auto &f : list) {
        ++k;
        const FieldRef m = f.at(r, f.slot);
        const int sign = k % 2 ? -1 : 1;
        if (auto *v = std::get_if<int32_t *>(&m))
            **v = sign * (100000 + k);
        else if (auto *v = std::get_if<int16_t *>(&m))
            **v = static_cast<int16_t>(f.read == ReadForm::Flag ? -1 : sign * (1000 + k));
        else if (auto *v = std::get_if<uint8_t *>(&m))
            **v = static_cast<uint8_t>(k % 250 + 1);
        else if (auto *v = std::get_if<double *>(&m))
            **v = sign * (100000 + k);
        else {
            const std::string text = f.read == ReadForm::NumberText ? std::to_string(7000 + k) : "f" + std::to_string(k) + " x";
            if (auto *s = std::get_if<std::string *>(&m))
                **s = text;
            else {
                const std::span<char> bytes = std::get<std::span<char>>(m);
                std::fill(bytes.begin(), bytes.end(), ' ');
                std::copy(text.begin(), text.end(), bytes.begin());
            }
        }
    }
}

// The list with two neighbouring entries swapped (the first two of one kind
// when there are such): a reader that took two fields in the wrong order.
template <typename Rec>
FieldList<Rec> SwappedPair(FieldList<Rec> list)
{
    Rec probe{};
    size_t pick = 0;
    for (size_t i = list.size() - 1; i-- > 0;) {
        const auto &a = list[i];
        const auto &b = list[i + 1];
        if (a.travels == Travels::Both && b.travels == Travels::Both && a.read == b.read &&
            a.at(probe, a.slot).index() == b.at(probe, b.slot).index())
            pick = i;
    }
    std::swap(list[pick], list[pick + 1]);
    return list;
}

class RecordFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::InitPacketCodes();
        ov::SetSendTap([this](std::string_view p) { sent = std::string(p); });
        for (auto *max : {&ov::MAX_ITEMS, &ov::MAX_NPCS, &ov::MAX_BANS, &ov::MAX_ARROWS, &ov::MAX_SIGNS,
                          &ov::MAX_BOOKS, &ov::MAX_QUESTS, &ov::MAX_SCRIPTS, &ov::MAX_SHOPS, &ov::MAX_SPELLS,
                          &ov::MAX_CLASSES})
            *max = 5;
        ASSERT_EQ(ov::RecreateContentTables(), nullptr);
        nettest::ClearFixedLists();
    }
    void TearDown() override
    {
        ov::SetSendTap({});
        nettest::ClearFixedLists();
    }

    // Puts the record into entry 3 of its table, saves it, and reads the
    // sent fields back through `reading` into a fresh record.
    template <typename Table, typename Rec>
    Rec RoundTrip(Table &table, const Rec &record, void (*save)(int32_t), const FieldList<Rec> &reading)
    {
        table[3] = record;
        sent.clear();
        save(3);
        EXPECT_FALSE(sent.empty());
        const ov::Fields parse(std::string_view(sent).substr(0, sent.size() - 1)); // without END
        EXPECT_EQ(parse.Text(1), "3");
        Rec back{};
        ov::ReadRecordFields(parse, 2, back, reading);
        return back;
    }

    // The whole check for one record: equal back, and unequal through a
    // swapped pair. `expect` adjusts what should come back, where the two
    // directions differ on purpose.
    template <typename Table, typename Rec>
    void Check(const char *what, Table &table, void (*save)(int32_t), const FieldList<Rec> &list,
               const std::function<void(Rec &)> &expect = {})
    {
        SCOPED_TRACE(what);
        Rec record{};
        FillDistinct(record, list);
        Rec wanted = record;
        if (expect)
            expect(wanted);
        EXPECT_TRUE(RoundTrip(table, record, save, list) == wanted);
        // Swapped, the record comes back different or a field does not fit.
        bool caught = false;
        try {
            caught = !(RoundTrip(table, record, save, SwappedPair(list)) == wanted);
        } catch (const ov::PacketFailure &) {
            caught = true;
        }
        EXPECT_TRUE(caught);
    }

    ovtest::AppFolder app;
    std::string sent;
};

TEST_F(RecordFields, EveryRecordComesBackThroughItsOneList)
{
    Check("item", ov::Item, ov::SendSaveItem, ov::ItemFields());
    Check("NPC", ov::Npc, ov::SendSaveNpc, ov::NpcFields());
    Check("shop", ov::Shop, ov::SendSaveShop, ov::ShopFields());
    Check("spell", ov::Spell, ov::SendSaveSpell, ov::SpellFields());
    Check("quest", ov::Quest, ov::SendSaveQuest, ov::QuestFields());
    Check("sign", ov::Sign, ov::SendSaveSign, ov::SignFields());
    Check("book", ov::Books, ov::SendSaveBook, ov::BookFields());
    Check("dialogue", ov::Script, ov::SendSaveScript, ov::ScriptFields());
    Check("arrow", ov::Arrow, ov::SendSaveArrow, ov::ArrowFields());
    Check("moral", ov::Moral, ov::SendSaveMoral, ov::MoralFields());
    Check("user group", ov::UserGroup, ov::SendSaveUserGroup, ov::UserGroupFields());
    Check("guild rank", ov::GuildRank, ov::SendSaveGuildPermissions, ov::GuildRankFields());
    Check("ban", ov::Bans, ov::SendSaveBanEntry, ov::BanFields());
    Check("mute", ov::Mutes, ov::SendSaveMuteEntry, ov::MuteFields());
    // The save sends the starting HP, MP, SP; the class message brings HP, SP,
    // MP: the save's MP comes back as SP and its SP as MP.
    Check<decltype(ov::Class), ov::ClassRec>("class", ov::Class, ov::SendSaveClass, ov::ClassFields(),
                                             [](ov::ClassRec &c) { std::swap(c.StartMP, c.StartSP); });
}

TEST_F(RecordFields, ReadingFollowsEachFieldsForm)
{
    const auto parse = [](std::initializer_list<std::string> fields) {
        std::string p = "x";
        for (const std::string &f : fields)
            p += '\xFF' + f;
        return p;
    };

    // The NPC's flag in its words or as a number; a word that is neither fails.
    ov::NpcRec npc;
    for (auto [word, stored] : {std::pair<const char *, int16_t>{"True", -1}, {"false", 0}, {"1", -1}, {"0", 0}}) {
        const std::string p = parse({"1", word});
        ov::ReadRecordField(ov::Fields(p), 2, &npc.Bubble, ReadForm::Flag);
        EXPECT_EQ(npc.Bubble, stored) << word;
    }
    EXPECT_THROW(ov::ReadRecordField(ov::Fields(parse({"1", "maybe"})), 2, &npc.Bubble, ReadForm::Flag),
                 ov::PacketFailure);

    // A quest's NPC number is kept as the text of its leading number.
    ov::QuestRec quest;
    const FieldRef npcNum = std::span<char>(quest.QuestNpc.Bytes);
    ov::ReadRecordField(ov::Fields(parse({"1", "12abc"})), 2, npcNum, ReadForm::NumberText);
    EXPECT_EQ(quest.QuestNpc.Trimmed(), "12");
    ov::ReadRecordField(ov::Fields(parse({"1", ""})), 2, npcNum, ReadForm::NumberText);
    EXPECT_EQ(quest.QuestNpc.Trimmed(), "0");

    // Texts: as they come (cut to the width) or trimmed.
    ov::SignRec sign;
    ov::ReadRecordField(ov::Fields(parse({"1", "  Inn  "})), 2, std::span<char>(sign.Header.Bytes), ReadForm::Text);
    EXPECT_EQ(sign.Header.Raw().substr(0, 6), "  Inn ");
    ov::ReadRecordField(ov::Fields(parse({"1", "  Inn  "})), 2, std::span<char>(sign.Header.Bytes), ReadForm::Trimmed);
    EXPECT_EQ(sign.Header.Raw().substr(0, 4), "Inn ");
    ov::ReadRecordField(ov::Fields(parse({"1", std::string(30, 'w')})), 2, std::span<char>(sign.Header.Bytes),
                        ReadForm::Text);
    EXPECT_EQ(sign.Header.Raw(), std::string(25, 'w'));

    // A spell whose type does not fit a byte: the name before it is stored,
    // the reading stops there.
    ov::SpellRec spell;
    spell.Data1 = 9;
    EXPECT_THROW(ov::ReadRecordFields(ov::Fields(parse({"1", "Fire", "256", "5"})), 2, spell, ov::SpellFields()),
                 ov::PacketFailure);
    EXPECT_EQ(spell.Name.Trimmed(), "Fire");
    EXPECT_EQ(spell.Data1, 9);

    // A number outside the table fails and stores nothing.
    const std::string far = parse({"9", "Lost"});
    ov::Sign[1].Header = "Kept";
    EXPECT_THROW(ov::ReadRecordMessage(ov::Fields(far), ov::Sign, ov::SignFields()), ov::PacketFailure);
    EXPECT_EQ(ov::Sign[1].Header.Trimmed(), "Kept");
}

// The staff's statistics have no table entry: the search's answer fills the
// window's record from field 1, and the save sends the same fields back, all
// but the player's address.
TEST_F(RecordFields, StaffStatisticsGoBackAsTheyCame)
{
    std::vector<std::string> message;
    std::string packet = "x";
    for (int k = 1; k <= 16; ++k) {
        message.push_back((k % 2 ? "-" : "") + std::to_string(1000 + k));
        packet += '\xFF' + message.back();
    }
    const auto saveOf = [this, &packet](const FieldList<ov::PlayerStatsEditRec> &reading) {
        ov::PlayerStatsEditRec stats;
        ov::ReadRecordFields(ov::Fields(packet), 1, stats, reading);
        sent.clear();
        ov::SendSavePlayerStats(stats);
        std::vector<std::string> back;
        const ov::Fields parse(std::string_view(sent).substr(0, sent.size() - 1));
        for (size_t n = 1; n <= parse.Count(); ++n)
            back.emplace_back(parse.Text(n));
        return back;
    };
    std::vector<std::string> wanted = message;
    wanted.erase(wanted.begin() + 11); // the address
    EXPECT_EQ(saveOf(ov::PlayerStatsFields()), wanted);
    EXPECT_NE(saveOf(SwappedPair(ov::PlayerStatsFields())), wanted);

    // A number the window holds goes out whole (halves to even); one beyond
    // 32 bits fails and nothing is sent.
    ov::PlayerStatsEditRec stats;
    stats.Level = 2.5;
    stats.Exp = -7.6;
    sent.clear();
    ov::SendSavePlayerStats(stats);
    const ov::Fields parse(std::string_view(sent).substr(0, sent.size() - 1));
    EXPECT_EQ(parse.Text(2), "2");
    EXPECT_EQ(parse.Text(3), "-8");
    stats.Exp = 3e10;
    sent.clear();
    EXPECT_THROW(ov::SendSavePlayerStats(stats), ov::NumberedFailure);
    EXPECT_TRUE(sent.empty());
}

} // namespace
