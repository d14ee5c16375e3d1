// The shared tables of the client, grouped by when they are filled and wiped.
// Every table checks its index: see core/slots.h.
#pragma once

#include "core/content_records.h"
#include "core/list_records.h"
#include "core/map_records.h"
#include "core/player_records.h"
#include "core/slots.h"

#include <cstdint>

namespace ov {

// ==== Players: fixed size, cleared at start-up, filled by the handlers =======
using PlayerTable = Slots<PlayerRec, 1, MAX_PLAYERS, "Player">;
extern SlotsMadeOnUse<PlayerRec, 1, MAX_PLAYERS, "Player"> Player; // 4.9 MB: made when first used
extern int32_t MyIndex; // the own slot; 0 until the login reply

// Chat bubbles, one per player slot; empty text = no bubble.
extern Slots<ChatBubbleRec, 1, MAX_PLAYERS, "PlayerBubble"> PlayerBubble;

// The two sides of a player-to-player trade; cleared when a trade opens and closes.
extern Slots<TradeOfferRec, 1, MAX_TRADES, "MyTradeOffer"> MyTradeOffer;
extern Slots<TradeOfferRec, 1, MAX_TRADES, "TheirTradeOffer"> TheirTradeOffer;

// ==== Maps: replaced by every map transfer or cache load ======================
extern MapRec Map;          // the current map, drawn and walked on
extern MapRec MapBuffer;    // the map as received or loaded; the map editor's backup
extern MapRec MapClipboard; // the map editor's copy and paste buffer

using MapItemTable = Slots<MapItemRec, 1, MAX_MAP_ITEMS, "MapItem">;
using MapNpcTable = Slots<MapNpcRec, 1, MAX_MAP_NPCS, "MapNpc">;
extern MapItemTable MapItem;       // items lying on the current map
extern MapItemTable MapItemBuffer; // filled while a map arrives
extern MapNpcTable MapNpc;         // NPCs on the current map
extern MapNpcTable MapNpcBuffer;   // filled while a map arrives

// Key doors open on the current map; wiped by ClearTempTile.
extern TempTileGrid TempTile;

// ==== Sized by the server's information message ===============================
// The maxima the server sends; 0 until its first information message.
extern int16_t MAX_MAPS; // bounds map numbers only; no table
extern int16_t MAX_ITEMS;
extern int16_t MAX_NPCS;
extern int16_t MAX_BANS; // both Bans and Mutes
extern int16_t MAX_ARROWS;
extern int16_t MAX_SIGNS;
extern int16_t MAX_BOOKS;
extern int16_t MAX_QUESTS;
extern int16_t MAX_SCRIPTS;
extern int16_t MAX_SHOPS;
extern int16_t MAX_SPELLS;
extern int16_t MAX_CLASSES; // the highest class number: Class runs from 0

// Empty (no entries) until the first information message; every such message
// makes them anew with fresh records, also at unchanged sizes.
extern Table<ItemRec, "Item"> Item;       // 1 to MAX_ITEMS
extern Table<BanRec, "Bans"> Bans;        // 1 to MAX_BANS
extern Table<MuteRec, "Mutes"> Mutes;     // 1 to MAX_BANS
extern Table<SignRec, "Sign"> Sign;       // 1 to MAX_SIGNS
extern Table<NpcRec, "Npc"> Npc;          // 1 to MAX_NPCS
extern Table<ShopRec, "Shop"> Shop;       // 1 to MAX_SHOPS
extern Table<ArrowRec, "Arrow"> Arrow;    // 1 to MAX_ARROWS
extern Table<SpellRec, "Spell"> Spell;    // 1 to MAX_SPELLS
extern Table<QuestRec, "Quest"> Quest;    // 1 to MAX_QUESTS
extern Table<BookRec, "Books"> Books;     // 1 to MAX_BOOKS
extern Table<ScriptRec, "Script"> Script; // 1 to MAX_SCRIPTS
extern Table<ClassRec, "Class"> Class;    // 0 to MAX_CLASSES

// Makes the twelve tables anew from the maxima, in this order: Item, Bans,
// Mutes, Sign, Npc, Shop, Arrow, Spell, Quest, Books, Script, Class. Stops at
// the first table whose bounds hold no entry (a maximum below 1, below 0 for
// Class): the tables before it are made, it and those after it keep their old
// bounds and records, and its name comes back. nullptr when all were made.
const char *RecreateContentTables();

// ==== Fixed lists: exist from start-up, overwritten by their packets, never wiped ====
extern Slots<UserGroupRec, 0, 9, "UserGroup"> UserGroup; // by access level
// The user group of an access level; nullptr outside 0 to 9. Such a level
// has no rights and no name colour; it is not an error and is not reported.
const UserGroupRec *AccessGroup(int64_t access);
extern Slots<GuildRankRec, 0, 9, "GuildRank"> GuildRank; // by guild rank
extern Slots<MoralRec, 0, 15, "Moral"> Moral;            // by a map's Moral
extern Slots<NoteRec, 1, 100, "Note"> Note;

} // namespace ov
