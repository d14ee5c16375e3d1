// The chat writers: main box, channel boxes, chat viewer and private window.
#include "gameplay/chat_output.h"

#include "admin/frm_chat_viewer.h"
#include "core/chat_log.h"
#include "core/console_colors.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "panels/pm_window.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <stdexcept>

namespace ov {
namespace {

constexpr int kPrivateFlashes = 5;
constexpr int32_t kUnloggedMapCode = 9;
// A picture that cannot be loaded (the error log's "File not found").
constexpr int32_t kFileNotFound = 53;

// One chat channel of the main window.
struct Channel {
    const char *name;                 // for the error log
    LineBox *FrmOV::*box;
    ImageBox *FrmOV::*tab;
    const char *unreadPicture;        // under the skin folder, without extension
    const char *log;
};

const Channel kAdmin{"AddAdminText", &FrmOV::txtAdminChat, &FrmOV::tabAdminChat, "\\Chat\\Admin_u", "admin.txt"};
const Channel kGlobal{"AddGlobalText", &FrmOV::txtGlobalChat, &FrmOV::tabGlobalChat, "\\Chat\\Global_u",
                      "global.txt"};
const Channel kGuild{"AddGuildText", &FrmOV::txtGuildChat, &FrmOV::tabGuildChat, "\\Chat\\Guild_u", "guild.txt"};
const Channel kMap{"AddMapText", &FrmOV::txtMapChat, &FrmOV::tabMapChat, "\\Chat\\Map_u", "map.txt"};

QColor ColourOfValue(uint32_t v)
{
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// Adds the line at the end of the box, in the colour when one is given; the
// box keeps within its line bound and shows its end.
void Insert(LineBox *box, std::string_view line, const std::optional<QColor> &colour)
{
    box->AddAnsiText(line, colour);
}

// Marks a channel's tab unread. A picture that cannot be loaded costs the
// tab its mark, never the line: it is reported once per tab.
void MarkUnread(const Channel &c)
{
    FrmOV *ov = frmOV();
    GuardOnce("modText", c.name, "", [&] { (ov->*c.tab)->SetPicture(SkinButtonPicture(c.unreadPicture)); },
              kFileNotFound);
}

void AddChannelText(const Channel &c, std::string_view text, int32_t code, bool log)
{
    FrmOV *ov = frmOV();
    if ((ov->*c.box)->isHidden() && ov->txtChat->isHidden())
        MarkUnread(c);
    if (code < 0)
        return;
    AppendChatLine(ov->*c.box, ChatLine(text), code);
    if (log)
        WriteChatLog(text, c.log);
}

std::string_view FirstWord(std::string_view text)
{
    const size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

} // namespace

std::optional<QColor> ChatColour(int32_t code)
{
    if (auto v = ConsoleColor(code))
        return ColourOfValue(*v);
    if (code == 16)
        return QColor(160, 82, 45);
    if (code == 17)
        return QColor(255, 140, 0);
    return std::nullopt;
}

std::string ChatLine(std::string_view text)
{
    std::string line = "\r\n";
    if (IsTicked(frmOptions()->chkTimestamps))
        line += "[" + LongTimeText(QTime::currentTime()) + "] ";
    line += text;
    return line;
}

void AppendChatLine(LineBox *box, std::string_view line, int32_t code)
{
    if (code < 0)
        return;
    Insert(box, line, ChatColour(code));
}

void AppendChatLine(LineBox *box, std::string_view line, const QColor &colour)
{
    Insert(box, line, colour);
}

void AddText(std::string_view text, int32_t code)
{
    Guard("modText", "AddText", [&] { AppendChatLine(frmOV()->txtChat, ChatLine(text), code); });
}

void AddAdminText(std::string_view text, int32_t code)
{
    frmOV()->tabAdminChat->show();
    AddChannelText(kAdmin, text, code, true);
}

void AddGlobalText(std::string_view text, int32_t code)
{
    AddChannelText(kGlobal, text, code, true);
}

void AddGuildText(std::string_view text, int32_t code)
{
    AddChannelText(kGuild, text, code, true);
}

void AddMapText(std::string_view text, int32_t code)
{
    AddChannelText(kMap, text, code, code != kUnloggedMapCode);
}

void AddPrivateText(std::string_view text, int32_t)
{
    const std::string line = "\r\n[" + LongTimeText(QTime::currentTime()) + "] " + std::string(text);
    const QColor colour = SkinColour(SkinGet("GENERAL", "ListForeground"));
    FrmPM *pm = frmPM();
    AppendChatLine(pm->txtMSG, line, colour);
    const std::string_view first = FirstWord(text);
    if (pm->isHidden()) {
        pm->show();
        ChooseRecipient(first);
    }
    if (LowerAscii(first) != "you")
        FlashTaskbar(pm, kPrivateFlashes);
    WriteChatLog(text, "private.txt");
}

void WriteChatLog(std::string_view text, std::string_view file)
{
    if (!IsTicked(frmOptions()->chkLogChat))
        return;
    if (!AppendChatLog(text, file))
        throw std::runtime_error("Path/File access error: " + std::string(file));
}

void InstallChatOutput()
{
    SetChatRefusalOutput([](const std::string &text, int colour) { AddText(text, colour); });
}

} // namespace ov
