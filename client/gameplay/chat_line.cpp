// HandleKeypresses and the chain of stages a typed line goes down. Each stage
// answers whether it took the line; the first that does ends the key press.
#include "gameplay/chat_line.h"

#include "core/database.h"
#include "core/guard.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/settings.h"
#include "core/tables.h"
#include "gameplay/chat_commands.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "gameplay/input_keys.h"
#include "menus/frm_options.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "panels/pm_window.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/control_values.h"
#include "platform/win1252.h"

#include <algorithm>

namespace ov {
namespace {

constexpr int kEnter = 13;
constexpr int kRefusalColour = 15;
// From this access level a line may hold any character (accented letters).
constexpr int32_t kAnyCharacterLevel = 5;

bool Blank(std::string_view s)
{
    return TrimView(s).empty();
}

bool Shown(const QWidget *box)
{
    return !box->isHidden();
}

char First(std::string_view line)
{
    return line.empty() ? '\0' : line.front();
}

// The line without its first character (the prefix).
std::string_view AfterPrefix(std::string_view line)
{
    return line.empty() ? line : line.substr(1);
}

// Stage 2 for the lower access levels: a line holding anything but the
// printable ASCII characters is dropped.
bool DropsUnprintable(std::string_view typed)
{
    if (GetPlayerAccess(MyIndex) >= kAnyCharacterLevel)
        return false;
    return std::any_of(typed.begin(), typed.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code > 126;
    });
}

// ---- The stages after the filter, in their order ----

// A line with the channel's prefix (or any line while the channel's box is
// the one shown) goes out on the channel, without its prefix, unless blank.
bool ChannelStage(std::string_view line, char prefix, const QWidget *box, void (*send)(std::string_view))
{
    const bool prefixed = First(line) == prefix;
    if (!prefixed && !(box && Shown(box)))
        return false;
    const std::string_view text = prefixed ? AfterPrefix(line) : line;
    if (!Blank(text))
        send(text);
    return true;
}

// Global chat and emotes refuse a repeat themselves.
bool GlobalChat(std::string_view line)
{
    return ChannelStage(line, '\'', frmOV()->txtGlobalChat, SendGlobalMsg);
}

bool Emote(std::string_view line)
{
    return ChannelStage(line, '-', nullptr, SendEmoteMsg);
}

bool ChannelChat(std::string_view line)
{
    return ChannelStage(line, '+', nullptr, SendChannelMsg);
}

bool GuildChat(std::string_view line)
{
    return ChannelStage(line, '@', frmOV()->txtGuildChat, SendGuildMsg);
}

// "!name message": the addressee ends at the first blank; a message must follow it.
bool PrivateMessage(std::string_view line)
{
    if (First(line) != '!')
        return false;
    const std::string_view rest = AfterPrefix(line);
    const size_t blank = rest.find(' ');
    if (blank == std::string_view::npos || blank + 1 >= rest.size()) {
        AddText("Usage: !playername msghere", kBrightRedText);
        return true;
    }
    FrmPM *pm = frmPM();
    if (LenientOr<int32_t>(GetSetting("PMWindow"), 0) == 1) {
        if (pm->isHidden())
            pm->show();
        // The window's recipient follows the whisper, so its answer is sent
        // to the same player.
        ChooseRecipient(rest.substr(0, blank));
    }
    SendPlayerMsg(rest.substr(blank + 1), rest.substr(0, blank));
    return true;
}

bool EmoteListCommand(std::string_view line)
{
    return RunChatCommands(line, StageEmoteList, StageEmoteList);
}

// A line that is one of the emote words is said and shows its emoticon; the
// word may be said again at once.
bool EmoteWord(std::string_view line)
{
    if (!FileExist("emotes.ini"))
        return false;
    const std::string said = LowerAscii(TrimView(line));
    const int32_t rows = std::clamp<int32_t>(EmoteCount, 0, MAX_EMOTES);
    for (int32_t i = 1; i <= rows; ++i) {
        const EmoteRec &emote = Emotes[static_cast<size_t>(i)];
        const std::string word = LowerAscii(TrimView(emote.Trigger));
        if (word.empty() || word != said)
            continue;
        ClearChatLine();
        SendSayMsg(TrimView(line));
        SendPacket(PacketCode::Emoticon, {emote.Emote});
        LastSaid.clear();
        return true;
    }
    return false;
}

bool PlayerAndGuildCommands(std::string_view line)
{
    return RunChatCommands(line, StageHelp, StageStaffDialog);
}

// Staff talk: '"' to the staff as a message, '=' (or any line but a command
// while the admin box is shown) as admin chat.
bool StaffPrefixes(std::string_view line)
{
    if (GetPlayerAccess(MyIndex) <= 0)
        return false;
    if (ChannelStage(line, '"', nullptr, SendAdminMsg))
        return true;
    // Admin chat refuses a repeat itself.
    return ChannelStage(line, '=', First(line) != '/' ? frmOV()->txtAdminChat : nullptr, SendAdminChat);
}

bool StaffCommands(std::string_view line)
{
    return RunChatCommands(line, StageStaff, StageStaffLate);
}

// Whatever is left is said. A slash line that no command took is said too,
// and is never refused as a repeat.
bool Speech(std::string_view line)
{
    if (Blank(line))
        return true;
    if (TrimView(line) == TrimView(LastSaid) && First(line) != '/')
        AddText("Please refrain from repeating yourself.", kRefusalColour);
    else
        SendSayMsg(line);
    return true;
}

using Stage = bool (*)(std::string_view line);
constexpr Stage kChain[] = {
    GlobalChat,  Emote,         ChannelChat, GuildChat, PrivateMessage, EmoteListCommand, EmoteWord,
    PlayerAndGuildCommands, StaffPrefixes, StaffCommands, Speech,
};

} // namespace

void RunChatChain(std::string_view typed)
{
    if (DropsUnprintable(typed)) {
        ClearChatLine();
        return;
    }
    // No chat field carries control characters or the framing bytes.
    const std::string line = CleanLine(typed);
    for (Stage stage : kChain) {
        if (stage(line)) {
            ClearChatLine();
            return;
        }
    }
}

void HandleKeypresses(int keyAscii)
{
    if (keyAscii != kEnter)
        return;
    Guard("modGameLogic", "HandleKeypresses", [] {
        FrmOV *ov = frmOV();
        // The line as it stands at this Enter, with what was typed since the last frame.
        MyText = ToAnsi(ov->txtMSG->text());
        const bool wasd = IsTicked(frmOptions()->chkWASD);
        if (ov->txtMSG->isEnabled()) {
            if (wasd)
                ov->txtMSG->setEnabled(false);
            ov->picScreen->setFocus();
        } else {
            ov->txtMSG->setEnabled(true);
            ov->txtMSG->clear();
            ov->txtMSG->setFocus();
        }
        // Without WASD movement Enter is also the pick-up key and reads the
        // sign above; asking for the sign leaves the line for the next Enter.
        if (ov->txtMSG->isEnabled() && !wasd && PickUpAndReadSign())
            return;
        RunChatChain(MyText);
    });
}

} // namespace ov
