// Definitions of the shared tables and the re-creation of the server-sized ones.
#include "core/tables.h"

namespace ov {

// ---- Players ----
SlotsMadeOnUse<PlayerRec, 1, MAX_PLAYERS, "Player"> Player;
static_assert(std::is_trivially_destructible_v<decltype(Player)>); // nothing to do at exit
// 0 lies below Player's first index, so Player[MyIndex] before login reports a range error and
// yields a scratch record.
int32_t MyIndex = 0;
Slots<ChatBubbleRec, 1, MAX_PLAYERS, "PlayerBubble"> PlayerBubble;
Slots<TradeOfferRec, 1, MAX_TRADES, "MyTradeOffer"> MyTradeOffer;
Slots<TradeOfferRec, 1, MAX_TRADES, "TheirTradeOffer"> TheirTradeOffer;

// ---- Maps ----
MapRec Map;
MapRec MapBuffer;
MapRec MapClipboard;
MapItemTable MapItem;
MapItemTable MapItemBuffer;
MapNpcTable MapNpc;
MapNpcTable MapNpcBuffer;
TempTileGrid TempTile;

// ---- Sized by the server ----
int16_t MAX_MAPS = 0;
int16_t MAX_ITEMS = 0;
int16_t MAX_NPCS = 0;
int16_t MAX_BANS = 0;
int16_t MAX_ARROWS = 0;
int16_t MAX_SIGNS = 0;
int16_t MAX_BOOKS = 0;
int16_t MAX_QUESTS = 0;
int16_t MAX_SCRIPTS = 0;
int16_t MAX_SHOPS = 0;
int16_t MAX_SPELLS = 0;
int16_t MAX_CLASSES = 0;

// Each of these tables starts with First 1 and Last 0, so any index counts as out of range until
// Recreate succeeds.
Table<ItemRec, "Item"> Item;
Table<BanRec, "Bans"> Bans;
Table<MuteRec, "Mutes"> Mutes;
Table<SignRec, "Sign"> Sign;
Table<NpcRec, "Npc"> Npc;
Table<ShopRec, "Shop"> Shop;
Table<ArrowRec, "Arrow"> Arrow;
Table<SpellRec, "Spell"> Spell;
Table<QuestRec, "Quest"> Quest;
Table<BookRec, "Books"> Books;
Table<ScriptRec, "Script"> Script;
Table<ClassRec, "Class"> Class;

// ---- Fixed lists ----
Slots<UserGroupRec, 0, 9, "UserGroup"> UserGroup;
Slots<GuildRankRec, 0, 9, "GuildRank"> GuildRank;
Slots<MoralRec, 0, 15, "Moral"> Moral;
Slots<NoteRec, 1, 100, "Note"> Note;

namespace {

// Chains the re-creations through `failed`: once it holds a name, later calls return without
// touching their table.
template <typename T>
bool Make(T &table, int32_t first, int32_t last, const char *&failed)
{
    if (failed)
        return false;
    if (!table.Recreate(first, last))
        failed = T::TableName().data();
    return failed == nullptr;
}

} // namespace

// The maxima must be set before this call. Nothing is rolled back: with MAX_SIGNS at 0, Item, Bans
// and Mutes are already new when "Sign" comes back.
const char *RecreateContentTables()
{
    const char *failed = nullptr;
    Make(Item, 1, MAX_ITEMS, failed);
    Make(Bans, 1, MAX_BANS, failed);
    Make(Mutes, 1, MAX_BANS, failed);
    Make(Sign, 1, MAX_SIGNS, failed);
    Make(Npc, 1, MAX_NPCS, failed);
    Make(Shop, 1, MAX_SHOPS, failed);
    Make(Arrow, 1, MAX_ARROWS, failed);
    Make(Spell, 1, MAX_SPELLS, failed);
    Make(Quest, 1, MAX_QUESTS, failed);
    Make(Books, 1, MAX_BOOKS, failed);
    Make(Script, 1, MAX_SCRIPTS, failed);
    // Starting at 0 gives one entry more than the maximum: 3 makes four classes, and 0 still makes
    // one.
    Make(Class, 0, MAX_CLASSES, failed);
    return failed;
}

const UserGroupRec *AccessGroup(int64_t access)
{
    // Has is asked first because indexing with -1 or 10 would report an error and return a scratch
    // record instead of nullptr.
    return UserGroup.Has(access) ? &UserGroup[access] : nullptr;
}

} // namespace ov
