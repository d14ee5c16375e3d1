// The server's chat: lines for the main box and the channel boxes, the staff
// chat viewer, private messages, speech bubbles, the list of players online
// and the sound message.
#include "handlers/handlers.h"

#include "core/database.h"
#include "core/guard.h"
#include "core/play_state.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "gameplay/chat_output.h"
#include "handlers/slot_check.h"
#include "net/packet_codes.h"
#include "panels/online_list.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/play_sound.h"

#include <algorithm>
#include <string>

namespace ov {
namespace {

constexpr const char *kBlock = "HandleData";
// The colour of a private message whose own colour is missing or unusable.
constexpr int32_t kPrivateDefaultColour = 15;

using ChannelWriter = void (*)(std::string_view text, int32_t code);

// A chat line: into its channel's box (when it has one), then the main box,
// in the colour of field 2.
void ChatLine(const Fields &Parse, ChannelWriter channel)
{
    const std::string text(Parse.Text(1));
    const int16_t colour = Parse.Number<int16_t>(2);
    if (channel)
        channel(text, colour);
    AddText(text, colour);
}

} // namespace

void Data_SayMsg(const Fields &Parse)
{
    ChatLine(Parse, nullptr);
}

void Data_GlobalMsg(const Fields &Parse)
{
    ChatLine(Parse, nullptr);
}

void Data_PlayerMsg(const Fields &Parse)
{
    ChatLine(Parse, nullptr);
}

void Data_GlobalMessage(const Fields &Parse)
{
    ChatLine(Parse, AddGlobalText);
}

void Data_GlobalChat(const Fields &Parse)
{
    ChatLine(Parse, AddGlobalText);
}

void Data_GuildChat(const Fields &Parse)
{
    ChatLine(Parse, AddGuildText);
}

void Data_AdminChat(const Fields &Parse)
{
    ChatLine(Parse, AddAdminText);
}

void Data_MapChat(const Fields &Parse)
{
    ChatLine(Parse, AddMapText);
}

void Data_ChatViewer(const Fields &Parse)
{
    AddViewerText(Parse.Text(1), Parse.Number<int16_t>(2));
}

// A private message never fails: a missing or unusable colour, and a
// PMWindow setting that is no number, fall back to defaults (reported once).
void Data_PrivateMessage(const Fields &Parse)
{
    constexpr const char *kProcedure = "Data_PrivateMessage";
    const std::string text(Parse.Text(1));
    int32_t colour = kPrivateDefaultColour;
    const auto given = Parse.Count() >= 2 ? RoundToFit<int16_t>(Parse.Value(2)) : std::nullopt;
    if (given)
        colour = *given;
    else
        ReportOnce(kHandlerModule, kProcedure, "colour", errOverflow,
                   "Missing or unusable colour; the line is shown in white");
    const auto pmWindow = StrictValue(GetSetting("PMWindow"));
    if (!pmWindow)
        ReportOnce(kHandlerModule, kProcedure, "PMWindow", errPacketTypeMismatch,
                   "Type mismatch: data.ini PMWindow; the line goes to the main chat box");
    if (pmWindow && *pmWindow == 1) {
        AddPrivateText(text, colour);
        return;
    }
    AddText(text, colour);
    WriteChatLog(text, "private.txt");
}

// The bubble over a player; an emote word gets none (its emoticon shows).
void Data_SpeechBubble(const Fields &Parse)
{
    if (!FileExist("emotes.ini"))
        return;
    const std::string said(Parse.Trimmed(1));
    const std::string lower = LowerAscii(said);
    for (int32_t i = 1; i <= std::clamp<int32_t>(EmoteCount, 0, MAX_EMOTES); ++i)
        if (LowerAscii(TrimView(Emotes[static_cast<size_t>(i)].Trigger)) == lower)
            return;
    const int32_t player = Parse.Number<int32_t>(2);
    if (!InRange(kBlock, "player slot", player, 1, MAX_PLAYERS))
        return;
    ChatBubbleRec &bubble = PlayerBubble[player];
    bubble.Text = said;
    bubble.Time = TickStamp();
}

// The players online. A count that disagrees with the names sent lists the
// names there are, at most the count.
void Data_PMList(const Fields &Parse)
{
    const double announced = Parse.Count() >= 1 ? Parse.Value(1) : 0;
    const size_t sent = Parse.Count() >= 1 ? Parse.Count() - 1 : 0;
    const size_t count = announced <= 0 ? 0 : std::min(sent, static_cast<size_t>(std::min<double>(announced, 32767)));
    OnlinePlayers.clear();
    for (size_t i = 1; i <= count; ++i)
        OnlinePlayers.emplace_back(Parse.Trimmed(i + 1));
    RefreshOnlineList();
}

// A sound effect by number (with the server's choice of variant) or by a
// plain file name in sfx/; anything else plays nothing. Bad fields never
// fail the message: they play nothing, reported once.
void Data_PlaySound(const Fields &Parse)
{
    constexpr const char *kProcedure = "Data_PlaySound";
    if (LenientOr<int32_t>(GetSetting("SFX"), 0) != 1)
        return;
    const std::string_view named = Parse.Text(1);
    std::string file;
    if (StrictValue(named)) {
        const auto number = RoundToFit<int32_t>(Val(named));
        const double variant = Parse.Count() >= 2 ? Parse.Value(2) : 0;
        if (number)
            file = SoundEffectFile(*number, variant);
        else
            ReportOnce(kHandlerModule, kProcedure, "number", errOverflow,
                       "A sound number out of range; nothing played");
    } else {
        file = ServerSoundFile(named);
        if (file.empty())
            ReportOnce(kHandlerModule, kProcedure, "name", errPacketTypeMismatch,
                       "A sound name that is no plain file name; nothing played");
    }
    if (!file.empty())
        PlaySound(file);
}

} // namespace ov
