// The chat writers: main box, channel boxes, chat viewer and private window.
#include "gameplay/chat_output.h"

#include "admin/frm_chat_viewer.h"
#include "core/chat_log.h"
#include "core/console_colors.h"
#include "core/error_report.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <QPointer>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <set>
#include <stdexcept>
#include <vector>

namespace ov {
namespace {

constexpr int kPrivateFlashes = 5;
constexpr int32_t kUnloggedMapCode = 9;
// A picture that cannot be loaded (the error log's "File not found").
constexpr int32_t kFileNotFound = 53;

// One chat channel of the main window.
struct Channel {
    const char *name;                 // for the error log
    QTextEdit *FrmOV::*box;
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

// ---- Lines that wait for the end of a receive pass: a box takes all the
// lines of one pass in one edit, instead of laying itself out and scrolling
// once per line. Emptied when the pass ends and before events run, so no
// window paints a box without them ----
struct WaitingLine {
    QPointer<QTextEdit> box;
    std::string line;
    std::optional<QColor> colour;
};
std::vector<WaitingLine> g_Waiting;
bool g_Batching = false;      // lines wait (the handlers of a receive pass are running)
std::vector<bool> g_Enclosing; // g_Batching outside each pass or events run now going on

// Keeps the box within its line bound; set before an edit, which trims at its end.
void BoundLines(QTextEdit *box)
{
    QTextDocument *doc = box->document();
    if (doc->maximumBlockCount() != kChatBoxLines)
        doc->setMaximumBlockCount(kChatBoxLines);
}

// Adds the line at the end of the box, in the colour when one is given.
void AddLine(QTextEdit *box, std::string_view line, const std::optional<QColor> &colour)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    if (colour) {
        QTextCharFormat format = cursor.charFormat();
        format.setForeground(*colour);
        cursor.insertText(FromAnsi(line), format);
    } else {
        cursor.insertText(FromAnsi(line));
    }
}

// Shows the newest line.
void ScrollToEnd(QTextEdit *box)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

// Puts the waiting lines into their boxes: each box's lines in order, in one edit.
void InsertWaitingLines()
{
    if (g_Waiting.empty())
        return;
    std::vector<WaitingLine> lines;
    lines.swap(g_Waiting);
    Guard("modText", "AddText", [&] {
        for (size_t i = 0; i < lines.size(); ++i) {
            QTextEdit *box = lines[i].box;
            if (!box)
                continue; // gone, or its lines are in
            // The lines go in as one edit without the bound; the edit is laid
            // out before the bound drops the oldest lines (a layout left for
            // later would not follow that drop, and the box would not scroll
            // to its end).
            QTextDocument *doc = box->document();
            doc->setMaximumBlockCount(0);
            QTextCursor end(doc);
            end.movePosition(QTextCursor::End);
            end.beginEditBlock();
            // Each line takes the format at the box's end (its last line's)
            // with its own colour set; lines whose formats come out the same
            // go in as one text.
            QString run;
            QTextCharFormat runFormat;
            for (size_t j = i; j < lines.size(); ++j) {
                if (lines[j].box != box)
                    continue;
                lines[j].box = nullptr;
                QTextCharFormat format = run.isEmpty() ? end.charFormat() : runFormat;
                if (lines[j].colour)
                    format.setForeground(*lines[j].colour);
                else
                    format.clearProperty(QTextFormat::ObjectType);
                const QString text = FromAnsi(lines[j].line);
                // "\r" then "\n" would join into one line break
                if (!run.isEmpty() && format == runFormat && !(run.endsWith('\r') && text.startsWith('\n'))) {
                    run += text;
                    continue;
                }
                if (!run.isEmpty())
                    end.insertText(run, runFormat);
                run = text;
                runFormat = format;
            }
            if (!run.isEmpty())
                end.insertText(run, runFormat);
            end.endEditBlock();
            (void)doc->documentLayout()->documentSize();
            BoundLines(box);
            ScrollToEnd(box);
        }
    });
}

void ReceivePass(bool begins)
{
    if (begins) {
        g_Enclosing.push_back(g_Batching);
        g_Batching = true;
        return;
    }
    InsertWaitingLines();
    g_Batching = !g_Enclosing.empty() && g_Enclosing.back();
    if (!g_Enclosing.empty())
        g_Enclosing.pop_back();
}

void BeforeEvents()
{
    InsertWaitingLines();
    g_Enclosing.push_back(g_Batching);
    g_Batching = false;
}

void AfterEvents()
{
    g_Batching = !g_Enclosing.empty() && g_Enclosing.back();
    if (!g_Enclosing.empty())
        g_Enclosing.pop_back();
}

// Inserts the line at the end of the box (when a receive pass ends, during
// one), keeps the box within its bound and scrolls to the newest line.
void Insert(QTextEdit *box, std::string_view line, const std::optional<QColor> &colour)
{
    if (g_Batching) {
        g_Waiting.push_back({box, std::string(line), colour});
        return;
    }
    BoundLines(box);
    AddLine(box, line, colour);
    ScrollToEnd(box);
}

// Marks a channel's tab unread. A picture that cannot be loaded costs the
// tab its mark, never the line: it is reported once per tab.
void MarkUnread(const Channel &c)
{
    FrmOV *ov = frmOV();
    try {
        (ov->*c.tab)->SetPicture(SkinButtonPicture(c.unreadPicture));
    } catch (const std::exception &e) {
        static std::set<std::string> reported;
        if (reported.insert(c.name).second)
            ReportError("modText", c.name, kFileNotFound, e.what());
    }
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

void AppendChatLine(QTextEdit *box, std::string_view line, int32_t code)
{
    if (code < 0)
        return;
    Insert(box, line, ChatColour(code));
}

void AppendChatLine(QTextEdit *box, std::string_view line, const QColor &colour)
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
        const QString name = FromAnsi(first);
        for (int i = 0; i < pm->cmbPlayerTo->count(); ++i)
            if (pm->cmbPlayerTo->itemText(i) == name)
                pm->cmbPlayerTo->setCurrentIndex(i);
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
    SetReceivePassHook(ReceivePass);
    SetEventsHooks(BeforeEvents, AfterEvents);
}

} // namespace ov
