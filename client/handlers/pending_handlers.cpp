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

// ---- The map search ----
void Data_SearchMap(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- Items ----
void Data_EditItemData(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- NPCs and shops ----
void Data_EditNpc(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditShop(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditNpcData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditShopData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateNpc(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateShop(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- Spells, signs and books ----
void Data_EditSignData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditBookData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditSpellData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateSign(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateBook(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- Quests and NPC dialogues ----
void Data_EditScriptData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditQuestData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateQuest(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateScript(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- Arrows, morals and classes ----
void Data_EditArrowData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateClass(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditClassData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateMoral(const Fields &Parse)
{
    CountPending(Parse);
}

} // namespace ov
