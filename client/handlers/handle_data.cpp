// HandleData: the dispatcher of every server message, as a table from code to
// handler, and its installation as the receive loop's dispatcher.
#include "handlers/handle_data.h"

#include "handlers/handlers.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/packet_codes.h"

#include <initializer_list>
#include <utility>

namespace ov {
namespace {

// Failures of the dispatcher's own handler blocks are logged under this name;
// message procedures (Data_...) under their own.
constexpr const char *kBlock = "HandleData";

// The alert first shows its text, then ends the resend of a pending request.
void AlertMsg(const Fields &Parse)
{
    const std::string text(Parse.Text(1));
    Data_AlertMsg(text);
    StopLoginResend();
}

RouteTable MakeRoutes()
{
    RouteTable t;
    const std::initializer_list<std::pair<int, PacketRoute>> routes = {
    {140, {AlertMsg, 1, "Data_AlertMsg"}},
    // Login, characters and entering the game
    {3, {Data_Login, 1, "Data_Login"}},
    {160, {Data_AllChars, 0, "Data_AllChars"}}, // shows the slots it has fields for
    {161, {Data_NewCharClasses, 0, "Data_NewCharClasses"}},
    {162, {Data_ClassesData, 1, "Data_ClassesData"}},
    {164, {Data_InGame, 0, "Data_InGame"}},

    // Staff statistics editor
    {19, {Data_StatsEditor, 16, "Data_StatsEditor"}},

    // Server information and weather
    {218, {Data_Server, 22, "Data_Server"}},
    {224, {Data_Weather, 1, "Data_Weather"}},

    // Vitals, experience, statistics, target and damage numbers
    {168, {Data_PlayerHP, 2, "Data_PlayerHP"}},
    {173, {Data_PlayerMP, 2, "Data_PlayerMP"}},
    {18, {Data_PlayerSP, 2, "Data_PlayerSP"}},
    {144, {Data_SendExp, 4, "Data_SendExp"}},
    {17, {Data_GetStats, 11, "Data_GetStats"}},
    {149, {Data_Target, 4, "Data_Target"}},
    {142, {Data_BlitPlayerDmg, 2, "Data_BlitPlayerDmg"}},
    {143, {Data_BlitNPCDmg, 3, "Data_BlitNPCDmg"}},

    // Player, NPC and inventory state
    {176, {Data_PlayerData, 14, "Data_PlayerData"}},
    {177, {Data_NpcMove, 5, "Data_NpcMove"}},
    {205, {Data_NpcHP, 28, "Data_NpcHP"}},
    {120, {Data_Spells, 40, "Data_Spells"}},
    {165, {Data_PlayerInv, 300, "Data_PlayerInv"}},
    {166, {Data_PlayerInvU, 4, "Data_PlayerInvU"}},
    {167, {Data_PlayerWornEq, 10, "Data_PlayerWornEq"}},
    {220, {Data_PlayerBankU, 4, "Data_PlayerBankU"}},

    // System messages, chat, the player list and sound effects
    {153, {Data_SendMessage, 1, "Data_SendMessage"}},
    {9, {Data_GlobalMessage, 1, "Data_GlobalMessage"}},
    {16, {Data_ChatViewer, 1, "Data_ChatViewer"}},
    {87, {Data_PrivateMessage, 1, "Data_PrivateMessage"}},
    {127, {Data_PMList, 0, "Data_PMList"}},
    {152, {Data_PlaySound, 1, "Data_PlaySound"}},

    // Books, signs, NPC conversations and the map search
    {170, {Data_Book, 7, "Data_Book"}},
    {171, {Data_Scripting, 14, "Data_Scripting"}},
    {172, {Data_SendSign, 4, "Data_SendSign"}},
    {129, {Data_SearchMap, 0, "Data_SearchMap"}},

    // Map transfer
    {181, {Data_CheckForMap, 3, "Data_CheckForMap"}},
    {30, {Data_MapData, 3294, "Data_MapData"}},
    {32, {Data_MapItemData, 500, "Data_MapItemData"}},
    {182, {Data_MapNpcData, 56, "Data_MapNpcData"}},
    {183, {Data_MapDone, 0, "Data_MapDone"}},

    // Player and NPC state
    {12, {Data_PlayerMove, 5, "Data_PlayerMove"}},
    {13, {Data_PlayerDir, 2, "Data_PlayerDir"}},
    {15, {Data_PlayerAttack, 1, kBlock}},
    {84, {Data_PlayerArrow, 3, kBlock}},
    {108, {Data_Emoticon, 2, kBlock}},
    {174, {Data_PlayerExp, 2, kBlock}},
    {175, {Data_PlayerStats, 8, kBlock}},
    {178, {Data_NpcDir, 2, kBlock}},
    {179, {Data_PlayerXY, 2, kBlock}},
    {180, {Data_NpcAttack, 1, kBlock}},
    {191, {Data_SpellAnim, 7, kBlock}},
    {197, {Data_SpawnNpc, 5, kBlock}},
    {198, {Data_NpcDead, 1, kBlock}},
    {239, {Data_TargetPlayer, 3, kBlock}},

    // Chat, notices and prompts
    {6, {Data_SayMsg, 2, kBlock}},
    {8, {Data_GlobalMsg, 2, kBlock}},
    {10, {Data_AdminChat, 2, kBlock}},
    {11, {Data_PlayerMsg, 2, kBlock}},
    {36, {Data_Warn, 1, kBlock}},
    {49, {Data_ClientUpdate, 2, kBlock}},
    {146, {Data_InfoMsg, 1, kBlock}},
    {147, {Data_ServerCountdown, 2, kBlock}},
    {163, {Data_Ignored163, 0, kBlock}},
    {169, {Data_TradePrompt, 0, kBlock}},
    {186, {Data_GlobalChat, 2, kBlock}},
    {187, {Data_GuildChat, 2, kBlock}},
    {188, {Data_MapChat, 2, kBlock}},
    {206, {Data_SpeechBubble, 2, kBlock}},
    {226, {Data_Ignored226, 0, kBlock}},

    // Map events and the map report
    {35, {Data_MapReport, 0, kBlock}},
    {46, {Data_TileChange, 4, kBlock}},
    {184, {Data_MapReportLine, 2, kBlock}},
    {185, {Data_MapReportDone, 0, kBlock}},
    {189, {Data_SpawnItem, 6, kBlock}},
    {200, {Data_TempTileState, 3, kBlock}},
    {201, {Data_EditMap, 2, kBlock}},
    {204, {Data_GameTime, 1, kBlock}},

    // Items
    {58, {Data_EditItem, 0, kBlock}},
    {59, {Data_EditItemData, 40, kBlock}},
    {192, {Data_UpdateItem, 11, kBlock}},

    // NPCs and shops
    {74, {Data_EditNpc, 0, kBlock}},
    {77, {Data_EditShop, 0, kBlock}},
    {85, {Data_EditNpcData, 51, kBlock}},
    {86, {Data_EditShopData, 414, kBlock}},
    {199, {Data_UpdateNpc, 6, kBlock}},
    {202, {Data_UpdateShop, 2, kBlock}},

    // Spells, signs and books
    {61, {Data_EditSign, 0, kBlock}},
    {62, {Data_EditSignData, 5, kBlock}},
    {64, {Data_EditBook, 0, kBlock}},
    {65, {Data_EditBookData, 7, kBlock}},
    {79, {Data_EditSpell, 0, kBlock}},
    {80, {Data_EditSpellData, 30, kBlock}},
    {193, {Data_UpdateSign, 2, kBlock}},
    {195, {Data_UpdateBook, 2, kBlock}},
    {203, {Data_UpdateSpell, 9, kBlock}},

    // Quests and NPC dialogues
    {67, {Data_EditScript, 0, kBlock}},
    {68, {Data_EditScriptData, 13, kBlock}},
    {70, {Data_EditQuest, 0, kBlock}},
    {71, {Data_EditQuestData, 39, kBlock}},
    {194, {Data_UpdateQuest, 2, kBlock}},
    {196, {Data_UpdateScript, 2, kBlock}},

    // Arrows, morals and classes
    {50, {Data_EditMoral, 0, kBlock}},
    {124, {Data_EditArrow, 0, kBlock}},
    {125, {Data_EditArrowData, 2, kBlock}},
    {190, {Data_UpdateArrow, 4, kBlock}},
    {214, {Data_EditClass, 0, kBlock}},
    {215, {Data_UpdateClass, 10, kBlock}},
    {216, {Data_EditClassData, 11, kBlock}},
    {227, {Data_UpdateMoral, 5, kBlock}},

    // Guild permissions and user groups
    {132, {Data_EditRestrictions, 0, kBlock}},
    {207, {Data_UpdateUserGroup, 56, kBlock}},
    {208, {Data_EditUserGroupData, 56, kBlock}},
    {211, {Data_EditGuildPermissionsData, 10, kBlock}},
    {212, {Data_EditGuildPermissions, 0, kBlock}},
    {213, {Data_UpdateGuildPermissions, 10, kBlock}},

    // Ban and mute lists
    {47, {Data_UpdateMute, 2, kBlock}},
    {88, {Data_BanList, 0, kBlock}},
    {90, {Data_MuteList, 0, kBlock}},
    {91, {Data_EditBanData, 10, kBlock}},
    {95, {Data_EditMuteData, 9, kBlock}},
    {114, {Data_UpdateBan, 2, kBlock}},

    // Server scripts and notes
    {41, {Data_MainScript, 1, kBlock}},
    {223, {Data_NoteData, 5, kBlock}},
    {236, {Data_SettingsScript, 1, kBlock}},

    // Shop, bank and player trade
    {111, {Data_OpenShop, 276, kBlock}},
    {138, {Data_OpenBank, 137, kBlock}},
    {230, {Data_OpenPlayerTrade, 0, kBlock}},
    {232, {Data_ClosePlayerTrade, 0, kBlock}},
    {233, {Data_TradeOffer, 4, kBlock}},
    {235, {Data_TradeStatus, 1, kBlock}},
    };
    for (const auto &[code, route] : routes)
        t.byCode[static_cast<size_t>(code)] = route;
    // The stun message carries a word in the place of its code (exact case).
    t.byWord.push_back({"playerstun", {Data_PlayerStun, 1, kBlock}});
    return t;
}

} // namespace

const RouteTable &PacketRoutes()
{
    static const RouteTable routes = MakeRoutes();
    return routes;
}

void HandleData(std::string_view packet)
{
    Dispatch(PacketRoutes(), packet);
}

void InstallPacketHandlers()
{
    SetPacketRoutes(&PacketRoutes());
}

// ---- Messages that need nothing but the connection ------------------------------

void Data_TradePrompt(const Fields &)
{
    // Sent whether or not the shop window is open; the answer may be handled
    // while this send lets events run.
    SendData(MakePacket(PacketCode::TradeRequest));
}

void Data_Ignored163(const Fields &)
{
}

void Data_Ignored226(const Fields &)
{
}

} // namespace ov
