// The chat commands' actions that parse their arguments, refuse, list or open
// a window. A refusal is a chat line; an unusable argument answers Usage, and
// the table shows the command's usage line.
#include "gameplay/chat_command_actions.h"

#include "admin/frm_manage.h"
#include "core/database.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/map_editor_panel.h"
#include "menus/frm_options.h"
#include "net/fields.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "net/requests_staff.h"
#include "panels/frm_note.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/win1252.h"
#include "render/weather.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ov {
namespace {

// Colours of the refusals.
constexpr int kRefusalColour = 4;
constexpr int kNoticeColour = 15;
constexpr int kListColour = 13;

constexpr int32_t kResyncWaitMs = 3000;
constexpr int32_t kMaxSprite = 32767;
constexpr int32_t kMaxWeather = 2;
constexpr int32_t kMaxTime = 1;
constexpr int32_t kMaxAccess = 9;
constexpr int kMaxDigits = 9; // so that a whole number always fits 32 bits

std::string Trimmed(std::string_view s)
{
    return std::string(TrimView(s));
}

// The line cut at every blank; two blanks in a row give an empty word.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos)
            return words;
        start = blank + 1;
    }
}

// A name and a number in either order after the command word (the name is
// the word that holds a letter). Nothing when the line has no such pair or
// the number is not whole and within lo..hi.
struct NameAndNumber {
    std::string_view name;
    int32_t number = 0;
};
std::optional<NameAndNumber> TwoWords(std::string_view line, int32_t lo, int32_t hi)
{
    const std::vector<std::string_view> words = Words(line);
    if (words.size() < 3)
        return std::nullopt;
    const bool nameFirst = HasLetters(words[1]);
    const std::string_view name = nameFirst ? words[1] : words[2];
    const auto number = WholeNumber(nameFirst ? words[2] : words[1]);
    if (!HasLetters(name) || !number || *number < lo || *number > hi)
        return std::nullopt;
    return NameAndNumber{name, *number};
}

// Shows the staff dialog with its action chosen and, when the line is long
// enough to carry one, the name.
CommandOutcome OpenManage(const CommandLine &c, QRadioButton *FrmManage::*option)
{
    FrmManage *form = frmManage();
    form->show();
    (form->*option)->setChecked(true);
    if (c.line.size() > 6)
        form->txtName->setText(FromAnsi(c.Rest()));
    else
        form->txtName->setFocus();
    return CommandOutcome::Done;
}

// A text that is sent only when it holds more than blanks (sent as typed).
CommandOutcome SendNonBlank(const CommandLine &c, void (*send)(std::string_view))
{
    if (!TrimView(c.Rest()).empty())
        send(c.Rest());
    return CommandOutcome::Done;
}

// A whole number 0..top after the command word: sent, refused with the text,
// or unusable.
template <typename Number>
CommandOutcome SendUpTo(const CommandLine &c, int32_t top, const char *refusal, int refusalColour,
                        void (*send)(Number))
{
    const auto n = WholeNumber(c.AfterWord());
    if (!n)
        return CommandOutcome::Usage;
    if (*n > top) {
        AddText(refusal, refusalColour);
        return CommandOutcome::Done;
    }
    send(static_cast<Number>(*n));
    return CommandOutcome::Done;
}

} // namespace

std::optional<int32_t> WholeNumber(std::string_view text)
{
    const std::string_view t = TrimView(text);
    if (t.empty() || t.size() > kMaxDigits ||
        !std::all_of(t.begin(), t.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; }))
        return std::nullopt;
    return StrictTo<int32_t>(t);
}

// ---- Every player ----

CommandOutcome ListEmotes(const CommandLine &)
{
    ClearChatLine();
    if (!FileExist("emotes.ini")) {
        AddText("Emotes.ini could not be located!", kNoticeColour);
        return CommandOutcome::Done;
    }
    std::string list;
    for (int32_t i = 1; i <= std::min<int32_t>(EmoteCount, MAX_EMOTES); ++i) {
        const std::string word = Trimmed(Emotes[static_cast<size_t>(i)].Trigger);
        if (!word.empty())
            list += (list.empty() ? "" : ", ") + word;
    }
    if (!list.empty())
        AddText("Available Emoticons: " + list, kListColour);
    return CommandOutcome::Done;
}

CommandOutcome ShowHelp(const CommandLine &)
{
    ClearChatLine();
    if (const std::string staff = HelpStaffList(); !staff.empty())
        AddText("Admin Commands: " + staff, kListColour);
    if (const std::string guild = HelpGuildList(); !guild.empty())
        AddText("Guild Commands: " + guild, kListColour);
    return CommandOutcome::GoOn;
}

std::string VersionLine()
{
    return "OV 1.0.3 (Build Date: 11/27/2009 @ 11:30AM)";
}

CommandOutcome ShowVersion(const CommandLine &)
{
    AddText(VersionLine(), kNoticeColour);
    return CommandOutcome::Done;
}

CommandOutcome SendPlayerInfo(const CommandLine &c)
{
    SendPacket(PacketCode::PlayerInfo, {c.Rest()});
    return CommandOutcome::Done;
}

CommandOutcome ReloadMap(const CommandLine &)
{
    ClearChatLine();
    RedrawMap = true; // the frame rebuilds the layer caches before it draws again
    return CommandOutcome::Done;
}

CommandOutcome OpenOptions(const CommandLine &)
{
    ClearChatLine();
    FrmOptions *options = frmOptions();
    if (options->isVisible())
        return CommandOutcome::Done;
    // Modal: the player answers the options before playing on.
    options->setWindowModality(Qt::ApplicationModal);
    options->show();
    WaitUntil([options] { return options->isHidden(); }, INT32_MAX);
    options->setWindowModality(Qt::NonModal);
    ResetWeather();
    return CommandOutcome::Done;
}

CommandOutcome Resync(const CommandLine &)
{
    PlayerRec &me = Player[MyIndex];
    if (me.Moving != 0) {
        AddText("You can't resync while walking!", kGreyText);
    } else if (TicksSince(me.AttackTimer) > kResyncWaitMs) {
        SendPacket(PacketCode::Resync);
        me.AttackTimer = TickStamp();
    } else {
        AddText("You must wait at least 3 seconds to resync!", kGreyText);
    }
    return CommandOutcome::Done;
}

CommandOutcome OpenNotes(const CommandLine &)
{
    FrmNote *note = frmNote();
    if (GetPlayerAccess(MyIndex) > 0) {
        note->lstNotes->clear();
        SendNoteRequest(0);
        note->show();
        note->cmdDelete->show();
    } else {
        note->show();
        note->picAddNote->show();
    }
    return CommandOutcome::Done;
}

// ---- Guild ranks ----

CommandOutcome GuildMotd(const CommandLine &c)
{
    return SendNonBlank(c, SendGuildMotd);
}

// ---- Staff ----

CommandOutcome OpenWarn(const CommandLine &c)
{
    return OpenManage(c, &FrmManage::optWarn);
}

CommandOutcome OpenKick(const CommandLine &c)
{
    return OpenManage(c, &FrmManage::optKick);
}

CommandOutcome OpenBan(const CommandLine &c)
{
    return OpenManage(c, &FrmManage::optBan);
}

CommandOutcome EditMap(const CommandLine &)
{
    SendRequestEditMap();
    if (GetPlayerAccess(MyIndex) >= 3) {
        // The editor's entry settles it again by the group's "Spawn Items" right.
        Editor.ItemAllowed = true;
        RefreshMapEditor();
    }
    return CommandOutcome::Done;
}

CommandOutcome SetWeather(const CommandLine &c)
{
    return SendUpTo(c, kMaxWeather, "Invalid weather.", kRefusalColour, SendSetWeather);
}

CommandOutcome SetTime(const CommandLine &c)
{
    return SendUpTo(c, kMaxTime, "Invalid time.", kRefusalColour, SendSetTime);
}

CommandOutcome WarpTo(const CommandLine &c)
{
    // Any written number; it is made whole before its range is tested. A
    // text that is no number names no map.
    const auto value = StrictValue(c.AfterWord());
    const auto map = value ? RoundToFit<int32_t>(*value) : std::nullopt;
    if (!map || *map < 1 || *map > MAX_MAPS) {
        AddText("Invalid map number.", kRefusalColour);
        return CommandOutcome::Done;
    }
    SendWarpTo(*map);
    return CommandOutcome::Done;
}

CommandOutcome WarpPlayer(const CommandLine &c)
{
    const auto args = TwoWords(c.line, 1, MAX_MAPS);
    if (!args)
        return CommandOutcome::Usage;
    SendWarpPlayer(args->name, args->number);
    return CommandOutcome::Done;
}

CommandOutcome SetSprite(const CommandLine &c)
{
    return SendUpTo(c, kMaxSprite, "Sprite number cannot exceed 32767!", kNoticeColour, SendSetSprite);
}

CommandOutcome SetPlayerSprite(const CommandLine &c)
{
    const auto args = TwoWords(c.line, 0, kMaxSprite);
    if (!args)
        return CommandOutcome::Usage;
    SendSetPlayerSprite(args->name, static_cast<int16_t>(args->number));
    return CommandOutcome::Done;
}

CommandOutcome Motd(const CommandLine &c)
{
    return SendNonBlank(c, SendMotd);
}

CommandOutcome ServerMotd(const CommandLine &c)
{
    return SendNonBlank(c, SendServerMotd);
}

CommandOutcome SetAccess(const CommandLine &c)
{
    // "/setaccess <level> <name>": a whole level 0 to 9, then a name with a letter.
    const std::string_view rest = TrimView(c.Rest());
    const size_t blank = rest.find(' ');
    if (blank == std::string_view::npos)
        return CommandOutcome::Usage;
    const auto level = WholeNumber(rest.substr(0, blank));
    const std::string_view name = TrimView(rest.substr(blank + 1));
    if (!level || *level > kMaxAccess || !HasLetters(name))
        return CommandOutcome::Usage;
    SendSetAccess(name, *level);
    return CommandOutcome::Done;
}

} // namespace ov
