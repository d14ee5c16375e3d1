// The message code table, its names, and the packet writer.
#include "net/packet_codes.h"

#include "net/connection.h"
#include "platform/text.h"

#include <algorithm>

namespace ov {
namespace {

// Every code number in use or reserved, with its request and message names.
// Numbers 0, 154 to 159, 237 (END) and 240 to 255 are never codes.
constexpr PacketCodeInfo kCodes[] = {
    {1, "GetClasses", ""},
    {2, "NewAccount", ""},
    {3, "Login", "Login"},
    {4, "AddChar", ""},
    {5, "UseChar", ""},
    {6, "SayMsg", "SayMsg"},
    {7, "EmoteMsg", ""},
    {8, "GlobalMsg", "GlobalMsg"},
    {9, "AdminMsg", "GlobalMessage"},
    {10, "AdminChat", "AdminChat"},
    {11, "PlayerMsg", "PlayerMsg"},
    {12, "PlayerMove", "PlayerMove"},
    {13, "PlayerDir", "PlayerDir"},
    {14, "UseItem", ""},
    {15, "PlayerAttack", "PlayerAttack"},
    {16, "", "ChatViewer"},
    {17, "GetStats", "GetStats"},
    {18, "", "PlayerSP"},
    {19, "PlayerStatsSearch", "StatsEditor"},
    {20, "TrainStat", ""},
    {21, "PlayerInfo", ""},
    {22, "WarpMeTo", ""},
    {23, "WarpToMe", ""},
    {24, "WarpTo", ""},
    {25, "ArrowHit", ""},
    {26, "WarpPlayer", ""},
    {27, "SetSprite", ""},
    {28, "ChangePlayerSprite", ""},
    {29, "MapEdgeMove", ""},
    {30, "MapData", "MapData"},
    {31, "NeedMap", ""},
    {32, "MapGetItem", "MapItemData"},
    {33, "DropItem", ""},
    {34, "MapRespawn", ""},
    {35, "MapReport", "MapReport"},
    {36, "Warn", "Warn"},
    {37, "Kick", ""},
    {38, "", ""},
    {39, "RenamePlayer", ""},
    {40, "", ""},
    {41, "MainScript", "MainScript"},
    {42, "Ban", ""},
    {43, "RequestEditMap", ""},
    {44, "Shutdown", ""},
    {45, "SaveMainScript", ""},
    {46, "", "TileChange"},
    {47, "", "UpdateMute"},
    {48, "RequestOpenMaps", ""},
    {49, "", "ClientUpdate"},
    {50, "RequestEditMoral", "EditMoral"},
    {51, "EquipSlotAction", ""},
    {52, "ServerRestart", ""},
    {53, "GlobalToggle", ""},
    {54, "", ""},
    {55, "", ""},
    {56, "KillPlayer", ""},
    {57, "Jail", ""},
    {58, "RequestEditItem", "EditItem"},
    {59, "RequestItem", "EditItemData"},
    {60, "SaveItem", ""},
    {61, "RequestEditSign", "EditSign"},
    {62, "RequestSign", "EditSignData"},
    {63, "SaveSign", ""},
    {64, "RequestEditBook", "EditBook"},
    {65, "RequestBook", "EditBookData"},
    {66, "SaveBook", ""},
    {67, "RequestEditScript", "EditScript"},
    {68, "RequestScript", "EditScriptData"},
    {69, "SaveScript", ""},
    {70, "RequestEditQuest", "EditQuest"},
    {71, "RequestQuest", "EditQuestData"},
    {72, "SaveQuest", ""},
    {73, "RequestEditNpc", ""},
    {74, "RequestNpc", "EditNpc"},
    {75, "SaveNpc", ""},
    {76, "RequestEditShop", ""},
    {77, "RequestShop", "EditShop"},
    {78, "SaveShop", ""},
    {79, "RequestEditSpell", "EditSpell"},
    {80, "RequestSpell", "EditSpellData"},
    {81, "SaveSpell", ""},
    {82, "SetAccess", ""},
    {83, "SetVoice", ""},
    {84, "", "PlayerArrow"},
    {85, "", "EditNpcData"},
    {86, "", "EditShopData"},
    {87, "", "PrivateMessage"},
    {88, "RequestBanList", "BanList"},
    {89, "SetBlockPMs", ""},
    {90, "RequestMuteList", "MuteList"},
    {91, "RequestBan", "EditBanData"},
    {92, "SaveMuteEntry", ""},
    {93, "DelChar", ""},
    {94, "DelAccount", ""},
    {95, "RequestMute", "EditMuteData"},
    {96, "ServerVersion", ""},
    {97, "ChannelMsg", ""},
    {98, "GuildMsg", ""},
    {99, "CreateGuild", ""},
    {100, "GuildMotd", ""},
    {101, "GuildPromote", ""},
    {102, "GuildDemote", ""},
    {103, "GuildDisgrace", ""},
    {104, "GuildInvite", ""},
    {105, "Cancel", ""},
    {106, "Accept", ""},
    {107, "GuildResign", ""},
    {108, "Emoticon", "Emoticon"},
    {109, "Motd", ""},
    {110, "ServerMotd", ""},
    {111, "TradeRequest", "OpenShop"},
    {112, "TradeItem", ""},
    {113, "SaveBanEntry", ""},
    {114, "", "UpdateBan"},
    {115, "FixItem", ""},
    {116, "SearchTile", ""},
    {117, "PartyRequest", ""},
    {118, "JoinParty", ""},
    {119, "LeaveParty", ""},
    {120, "Spells", "Spells"},
    {121, "CastSpell", ""},
    {122, "ForgetSpell", ""},
    {123, "RequestLocation", ""},
    {124, "RequestEditArrow", "EditArrow"},
    {125, "RequestArrow", "EditArrowData"},
    {126, "SaveArrow", ""},
    {127, "PMList", "PMList"},
    {128, "WhosOnline", ""},
    {129, "SearchMap", "SearchMap"},
    {130, "ExamineItem", ""},
    {131, "SavePlayerStats", ""},
    {132, "RequestEditRestrictions", "EditRestrictions"},
    {133, "WarpToTile", ""},
    {134, "ReadSign", ""},
    {135, "Resync", ""},
    {136, "ChangePassword", ""},
    {137, "AcceptQuest", ""},
    {138, "", "OpenBank"},
    {139, "SetEmail", ""},
    {140, "", "AlertMsg"},
    {141, "", ""},
    {142, "", "BlitPlayerDmg"},
    {143, "", "BlitNPCDmg"},
    {144, "", "ExpInfo"},
    {145, "", ""},
    {146, "", "InfoMsg"},
    {147, "", "ServerCountdown"},
    {148, "", ""},
    {149, "", "Target"},
    {150, "BookAction", ""},
    {151, "MoveSpell", ""},
    {152, "", "SoundEffect"},
    {153, "", "SystemMessage"},
    {160, "", "AllChars"},
    {161, "", "NewCharClasses"},
    {162, "", "ClassesData"},
    {163, "", "Ignored163"},
    {164, "", "EnterGame"},
    {165, "", "PlayerInv"},
    {166, "", "PlayerInvU"},
    {167, "", "PlayerWornEq"},
    {168, "", "PlayerHP"},
    {169, "", "TradePrompt"},
    {170, "", "Book"},
    {171, "", "Scripting"},
    {172, "", "ShowSign"},
    {173, "", "PlayerMP"},
    {174, "", "PlayerExp"},
    {175, "", "PlayerStats"},
    {176, "", "PlayerData"},
    {177, "", "NpcMove"},
    {178, "", "NpcDir"},
    {179, "", "PlayerXY"},
    {180, "", "NpcAttack"},
    {181, "", "CheckForMap"},
    {182, "", "MapNpcData"},
    {183, "", "MapDone"},
    {184, "", "MapReportLine"},
    {185, "", "MapReportDone"},
    {186, "", "GlobalChat"},
    {187, "", "GuildChat"},
    {188, "", "MapChat"},
    {189, "", "SpawnItem"},
    {190, "", "UpdateArrow"},
    {191, "", "SpellAnim"},
    {192, "", "UpdateItem"},
    {193, "", "UpdateSign"},
    {194, "", "UpdateQuest"},
    {195, "", "UpdateBook"},
    {196, "", "UpdateScript"},
    {197, "", "SpawnNpc"},
    {198, "", "NpcDead"},
    {199, "", "UpdateNpc"},
    {200, "", "TempTileState"},
    {201, "", "EditMap"},
    {202, "", "UpdateShop"},
    {203, "", "UpdateSpell"},
    {204, "SetTime", "GameTime"},
    {205, "", "NpcHP"},
    {206, "", "PlayerEmote"},
    {207, "", "UpdateUserGroup"},
    {208, "RequestUserGroup", "EditUserGroupData"},
    {209, "SaveUserGroup", ""},
    {210, "SaveGuildPermissions", ""},
    {211, "RequestGuildPermissions", "EditGuildPermissionsData"},
    {212, "RequestEditGuildPermissions", "EditGuildPermissions"},
    {213, "", "UpdateGuildPermissions"},
    {214, "RequestEditClass", "EditClass"},
    {215, "", "UpdateClass"},
    {216, "RequestClass", "EditClassData"},
    {217, "SaveClass", ""},
    {218, "", "ServerInfo"},
    {219, "SellItem", ""},
    {220, "", "PlayerBankU"},
    {221, "NoteRequest", ""},
    {222, "SaveNote", ""},
    {223, "", "NoteData"},
    {224, "SetWeather", "Weather"},
    {225, "MoveItem", ""},
    {226, "", "Ignored226"},
    {227, "", "UpdateMoral"},
    {228, "SaveMoral", ""},
    {229, "PlayerTradeRequest", ""},
    {230, "AcceptTrade", "OpenPlayerTrade"},
    {231, "DeclineTrade", ""},
    {232, "ClosePlayerTrade", "ClosePlayerTrade"},
    {233, "TradeOffer", "TradeOffer"},
    {234, "ConfirmTrade", ""},
    {235, "", "TradeStatus"},
    {236, "SettingsScript", "SettingsScript"},
    {238, "SaveSettingsScript", ""},
    {239, "", "TargetPlayer"},
};
// Compares the number of rows only. Their order matters too: a new row must keep the codes
// ascending, because FindPacketCode searches the table by halves.
static_assert(std::size(kCodes) == kPacketCodeCount);

} // namespace

// Indexed by code number. An entry stays empty until InitPacketCodes has run, and for good where
// kCodes has no row for the number; CodeOf takes an empty entry as the sign that the table is not
// filled yet.
std::array<std::string, 256> PacketCodes;

// Gives each listed number its one-byte text; running it again writes the same values.
void InitPacketCodes()
{
    // Numbers above 127 keep their bit pattern in the char: 200 becomes the byte C8 (hex), which
    // FindRoute turns back into index 200 through unsigned char.
    for (const PacketCodeInfo &info : kCodes)
        PacketCodes[info.code] = std::string(1, static_cast<char>(info.code));
}

// Returns a reference into PacketCodes, so the text stays valid after the call, and a caller that
// wants to append must take a copy, as StartPacket does.
const std::string &CodeOf(PacketCode c)
{
    std::string &text = PacketCodes[CodeNumber(c)];
    // Fills the table on first use, so a packet can be built before anything else has called
    // InitPacketCodes. The variable text is a reference to the entry and therefore shows the new
    // value afterwards.
    if (text.empty())
        InitPacketCodes();
    return text;
}

// Finds the row of a number, or null when it has none. The parameter is an int, so a value outside
// the byte range, such as -1 or 300, is compared as it is and simply finds nothing.
const PacketCodeInfo *FindPacketCode(int number)
{
    // Stops at the first row whose code is not below the number. For 155 that is the row of 160,
    // for 240 the end of the table.
    auto it = std::lower_bound(std::begin(kCodes), std::end(kCodes), number,
                               [](const PacketCodeInfo &info, int n) { return info.code < n; });
    // The end must be tested before the row is read. The second test turns away the numbers in the
    // gaps, such as 155 landing on 160.
    if (it == std::end(kCodes) || it->code != number)
        return nullptr;
    return it;
}

// ---- Writing packets ----

std::string CleanText(std::string_view text)
{
    // A separator left inside a text would shift all later fields by one, and a terminator would
    // end the packet early. Such bytes are dropped, not replaced, so the result can be shorter
    // than the input or empty.
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != SEP && c != END && c != '\0')
            out += c;
    return out;
}

// Stricter than CleanText: the control characters below 32, line breaks among them, and 127 go as
// well.
std::string CleanLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte above 127 is negative and would fail the test for 32 and
        // up. Read as unsigned, accented letters of a one-byte character set stay.
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127 && c != SEP && c != END)
            out += c;
    }
    return out;
}

std::string StartPacket(PacketCode code)
{
    // The copy holds the code alone, with no separator behind it. Each Add function writes the
    // separator before its own field, so the fields must be added in packet order and EndPacket
    // called last.
    return CodeOf(code);
}

void AddText(std::string &packet, std::string_view text)
{
    // Written even when the text is empty or loses all its bytes below, so the field keeps its
    // place and those after it keep their numbers.
    packet += SEP;
    // The same filter as CleanText, but written straight into the packet without a string in
    // between.
    for (char c : text)
        if (c != SEP && c != END && c != '\0')
            packet += c;
}

// The string that CleanText returns lives until the whole statement ends, so the trimmed view into
// it is still valid while AddText copies it. Splitting the statement means keeping that string in
// a variable.
void AddTrimmed(std::string &packet, std::string_view text)
{
    // Cleaned first, so that a removed byte at either end leaves no blank behind.
    AddText(packet, TrimView(CleanText(text)));
}

void AddNumber(std::string &packet, int64_t number)
{
    // Digits and a minus sign need no filter, so the number is appended directly: -5 adds a
    // separator and the two characters "-5".
    packet += SEP;
    packet += std::to_string(number);
}

void AddBool(std::string &packet, bool value)
{
    // Written as a word, not as 1 or 0; Fields::Flag reads both words in any case.
    packet += SEP;
    packet += value ? "True" : "False";
}

// Only the first length bytes are looked at, and cleaning can only shorten them, so the resize
// pads and never cuts. With length 5, "AB" followed by three NULs becomes "AB" and three blanks. A
// byte dropped from the middle moves the rest left, and text beyond length does not fill the gap.
void AddFullText(std::string &packet, std::string_view text, size_t length)
{
    // A record text never stored into holds NULs; they are dropped and the
    // field padded with blanks to its width, as a stored text is.
    std::string field = CleanText(text.substr(0, std::min(text.size(), length)));
    field.resize(length, ' ');
    packet += SEP;
    packet += field;
}

void EndPacket(std::string &packet, bool trailingSep)
{
    // The extra separator makes one more, empty field at the end when the packet is cut;
    // MakeMapPacket asks for it.
    if (trailingSep)
        packet += SEP;
    // Nothing may be appended after this byte, since it would count as the start of the next
    // packet.
    packet += END;
}

// Builds a whole packet in one call. NeedMap with "yes" gives the code byte, a separator, "yes"
// and the terminator; an empty list gives just the code and the terminator.
std::string MakePacket(PacketCode code, std::initializer_list<Field> fields)
{
    std::string p = StartPacket(code);
    for (const Field &f : fields) {
        // The text goes in as the Field holds it, without the filter or trimming of AddText and
        // AddTrimmed.
        p += SEP;
        p += f.text;
    }
    EndPacket(p);
    return p;
}

// SendData lets pending events run, so other packets may be handled before this returns; a caller
// should not count on shared game state being unchanged afterwards. While not connected the packet
// is dropped and the caller is not told.
void SendPacket(PacketCode code, std::initializer_list<Field> fields)
{
    SendData(MakePacket(code, fields));
}

} // namespace ov
