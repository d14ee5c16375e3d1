// Chat log lines and their files.
#include "core/chat_log.h"

#include "platform/files.h"
#include "platform/win1252.h"

#include <QLocale>

namespace ov {
namespace {

// The system's long time format without its time-zone part: the chat shows
// the clock as the player reads it.
QString TimeFormatWithoutZone()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.trimmed();
}

} // namespace

std::string LongTimeText(const QTime &time)
{
    return ToAnsi(QLocale::system().toString(time, TimeFormatWithoutZone()));
}

std::string ShortDateText(const QDate &date)
{
    return ToAnsi(QLocale::system().toString(date, QLocale::ShortFormat));
}

std::string ChatLogLine(std::string_view text, const QDateTime &when)
{
    std::string line = "[" + ShortDateText(when.date()) + " " + LongTimeText(when.time()) + "] - ";
    line += text;
    line += "\r\n";
    return line;
}

bool AppendChatLog(std::string_view text, std::string_view file)
{
    return AppendToFile(AppFile(file), ChatLogLine(text, QDateTime::currentDateTime()));
}

} // namespace ov
