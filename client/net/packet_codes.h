// Packet framing and the message code table: SEP, END, the 232 one-byte codes,
// and the writer that every request builder uses.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ov {

// Field separator and packet terminator. No field can hold either byte.
inline constexpr char SEP = '\xFF';
inline constexpr char END = '\xED';

// Every message code by name. Where the two directions mean different things
// a code has one name for the request and one for the message to the client.
enum class PacketCode : uint8_t {
    GetClasses = 1,
    NewAccount = 2,
    Login = 3,
    AddChar = 4,
    UseChar = 5,
    SayMsg = 6,
    EmoteMsg = 7,
    GlobalMsg = 8,
    AdminMsg = 9,
    GlobalMessage = 9,
    AdminChat = 10,
    PlayerMsg = 11,
    PlayerMove = 12,
    PlayerDir = 13,
    UseItem = 14,
    PlayerAttack = 15,
    ChatViewer = 16,
    GetStats = 17,
    PlayerSP = 18,
    PlayerStatsSearch = 19,
    StatsEditor = 19,
    TrainStat = 20,
    PlayerInfo = 21,
    WarpMeTo = 22,
    WarpToMe = 23,
    WarpTo = 24,
    ArrowHit = 25,
    WarpPlayer = 26,
    SetSprite = 27,
    ChangePlayerSprite = 28,
    MapEdgeMove = 29,
    MapData = 30,
    NeedMap = 31,
    MapGetItem = 32,
    MapItemData = 32,
    DropItem = 33,
    MapRespawn = 34,
    MapReport = 35,
    Warn = 36,
    Kick = 37,
    RenamePlayer = 39,
    MainScript = 41,
    Ban = 42,
    RequestEditMap = 43,
    Shutdown = 44,
    SaveMainScript = 45,
    TileChange = 46,
    UpdateMute = 47,
    RequestOpenMaps = 48,
    ClientUpdate = 49,
    RequestEditMoral = 50,
    EditMoral = 50,
    EquipSlotAction = 51,
    ServerRestart = 52,
    GlobalToggle = 53,
    KillPlayer = 56,
    Jail = 57,
    RequestEditItem = 58,
    EditItem = 58,
    RequestItem = 59,
    EditItemData = 59,
    SaveItem = 60,
    RequestEditSign = 61,
    EditSign = 61,
    RequestSign = 62,
    EditSignData = 62,
    SaveSign = 63,
    RequestEditBook = 64,
    EditBook = 64,
    RequestBook = 65,
    EditBookData = 65,
    SaveBook = 66,
    RequestEditScript = 67,
    EditScript = 67,
    RequestScript = 68,
    EditScriptData = 68,
    SaveScript = 69,
    RequestEditQuest = 70,
    EditQuest = 70,
    RequestQuest = 71,
    EditQuestData = 71,
    SaveQuest = 72,
    RequestEditNpc = 73,
    RequestNpc = 74,
    EditNpc = 74,
    SaveNpc = 75,
    RequestEditShop = 76,
    RequestShop = 77,
    EditShop = 77,
    SaveShop = 78,
    RequestEditSpell = 79,
    EditSpell = 79,
    RequestSpell = 80,
    EditSpellData = 80,
    SaveSpell = 81,
    SetAccess = 82,
    SetVoice = 83,
    PlayerArrow = 84,
    EditNpcData = 85,
    EditShopData = 86,
    PrivateMessage = 87,
    RequestBanList = 88,
    BanList = 88,
    SetBlockPMs = 89,
    RequestMuteList = 90,
    MuteList = 90,
    RequestBan = 91,
    EditBanData = 91,
    SaveMuteEntry = 92,
    DelChar = 93,
    DelAccount = 94,
    RequestMute = 95,
    EditMuteData = 95,
    ServerVersion = 96,
    ChannelMsg = 97,
    GuildMsg = 98,
    CreateGuild = 99,
    GuildMotd = 100,
    GuildPromote = 101,
    GuildDemote = 102,
    GuildDisgrace = 103,
    GuildInvite = 104,
    Cancel = 105,
    Accept = 106,
    GuildResign = 107,
    Emoticon = 108,
    Motd = 109,
    ServerMotd = 110,
    TradeRequest = 111,
    OpenShop = 111,
    TradeItem = 112,
    SaveBanEntry = 113,
    UpdateBan = 114,
    FixItem = 115,
    SearchTile = 116,
    PartyRequest = 117,
    JoinParty = 118,
    LeaveParty = 119,
    Spells = 120,
    CastSpell = 121,
    ForgetSpell = 122,
    RequestLocation = 123,
    RequestEditArrow = 124,
    EditArrow = 124,
    RequestArrow = 125,
    EditArrowData = 125,
    SaveArrow = 126,
    PMList = 127,
    WhosOnline = 128,
    SearchMap = 129,
    ExamineItem = 130,
    SavePlayerStats = 131,
    RequestEditRestrictions = 132,
    EditRestrictions = 132,
    WarpToTile = 133,
    ReadSign = 134,
    Resync = 135,
    ChangePassword = 136,
    AcceptQuest = 137,
    OpenBank = 138,
    SetEmail = 139,
    AlertMsg = 140,
    BlitPlayerDmg = 142,
    BlitNPCDmg = 143,
    ExpInfo = 144,
    InfoMsg = 146,
    ServerCountdown = 147,
    Target = 149,
    BookAction = 150,
    MoveSpell = 151,
    SoundEffect = 152,
    SystemMessage = 153,
    AllChars = 160,
    NewCharClasses = 161,
    ClassesData = 162,
    Ignored163 = 163,
    EnterGame = 164,
    PlayerInv = 165,
    PlayerInvU = 166,
    PlayerWornEq = 167,
    PlayerHP = 168,
    TradePrompt = 169,
    Book = 170,
    Scripting = 171,
    ShowSign = 172,
    PlayerMP = 173,
    PlayerExp = 174,
    PlayerStats = 175,
    PlayerData = 176,
    NpcMove = 177,
    NpcDir = 178,
    PlayerXY = 179,
    NpcAttack = 180,
    CheckForMap = 181,
    MapNpcData = 182,
    MapDone = 183,
    MapReportLine = 184,
    MapReportDone = 185,
    GlobalChat = 186,
    GuildChat = 187,
    MapChat = 188,
    SpawnItem = 189,
    UpdateArrow = 190,
    SpellAnim = 191,
    UpdateItem = 192,
    UpdateSign = 193,
    UpdateQuest = 194,
    UpdateBook = 195,
    UpdateScript = 196,
    SpawnNpc = 197,
    NpcDead = 198,
    UpdateNpc = 199,
    TempTileState = 200,
    EditMap = 201,
    UpdateShop = 202,
    UpdateSpell = 203,
    SetTime = 204,
    GameTime = 204,
    NpcHP = 205,
    PlayerEmote = 206,
    UpdateUserGroup = 207,
    RequestUserGroup = 208,
    EditUserGroupData = 208,
    SaveUserGroup = 209,
    SaveGuildPermissions = 210,
    RequestGuildPermissions = 211,
    EditGuildPermissionsData = 211,
    RequestEditGuildPermissions = 212,
    EditGuildPermissions = 212,
    UpdateGuildPermissions = 213,
    RequestEditClass = 214,
    EditClass = 214,
    UpdateClass = 215,
    RequestClass = 216,
    EditClassData = 216,
    SaveClass = 217,
    ServerInfo = 218,
    SellItem = 219,
    PlayerBankU = 220,
    NoteRequest = 221,
    SaveNote = 222,
    NoteData = 223,
    SetWeather = 224,
    Weather = 224,
    MoveItem = 225,
    Ignored226 = 226,
    UpdateMoral = 227,
    SaveMoral = 228,
    PlayerTradeRequest = 229,
    AcceptTrade = 230,
    OpenPlayerTrade = 230,
    DeclineTrade = 231,
    ClosePlayerTrade = 232,
    TradeOffer = 233,
    ConfirmTrade = 234,
    TradeStatus = 235,
    SettingsScript = 236,
    SaveSettingsScript = 238,
    TargetPlayer = 239,
    SpeechBubble = 206, // the dispatcher's name of PlayerEmote
};

// The code's number.
constexpr int CodeNumber(PacketCode c)
{
    return static_cast<int>(c);
}

// The table of one-byte code texts, indexed by code number; codes that are
// never assigned hold the empty text. Filled by InitPacketCodes.
extern std::array<std::string, 256> PacketCodes;

// The number of codes in the table.
inline constexpr int kPacketCodeCount = 232;

// Fills PacketCodes. Calling it again changes nothing.
void InitPacketCodes();

// The code text of a named code (from the table once it is filled).
const std::string &CodeOf(PacketCode c);

// Names of a code number for logs and tests: the request name, the message
// name (either may be empty), or both empty for a number that is no code.
struct PacketCodeInfo {
    uint8_t code;
    const char *request;
    const char *message;
};
const PacketCodeInfo *FindPacketCode(int number);

// ---- Writing request packets: the code, SEP and each field's text, then END.
// Every request of the client is built through these functions ----

// A text that a person typed or edited, made fit for a field: the bytes END
// and SEP cannot travel inside a field, so they are removed, and so is NUL,
// which only an unused record text holds.
std::string CleanText(std::string_view text);

// A line typed into a one-line box (chat, names): as CleanText, and without
// control characters, which no such text can carry.
std::string CleanLine(std::string_view text);

// One field's text.
struct Field {
    Field(std::string_view text) : text(CleanText(text)) {}
    Field(const char *text) : text(CleanText(text)) {}
    Field(const std::string &text) : text(CleanText(text)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Field(T number) : text(std::to_string(number))
    {
    }
    std::string text;
};

// Starts a packet with its code.
std::string StartPacket(PacketCode code);
// Appends SEP and a field.
void AddText(std::string &packet, std::string_view text);        // cleaned as typed text
void AddTrimmed(std::string &packet, std::string_view text);     // cleaned, blanks removed at both ends
void AddNumber(std::string &packet, int64_t number);             // decimal
void AddBool(std::string &packet, bool value);                   // "True" / "False"
void AddFullText(std::string &packet, std::string_view text, size_t length); // fixed width, blank-padded
// Appends END (after one more SEP when trailingSep is set).
void EndPacket(std::string &packet, bool trailingSep = false);

// A whole packet from its code and fields.
std::string MakePacket(PacketCode code, std::initializer_list<Field> fields = {});

// Builds the packet and sends it.
void SendPacket(PacketCode code, std::initializer_list<Field> fields = {});

} // namespace ov
