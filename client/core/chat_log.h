// The chat logs in the program folder (admin.txt, global.txt, guild.txt,
// map.txt, private.txt) and the time texts of chat lines. Lines are only
// ever appended.
#pragma once

#include <QDateTime>
#include <QTime>

#include <string>
#include <string_view>

namespace ov {

// The time as the system writes it in full (hours, minutes, seconds and the
// day half where the system uses one), without a time zone.
std::string LongTimeText(const QTime &time);
// The date as the system writes it short.
std::string ShortDateText(const QDate &date);

// One log line: "[" date " " time "] - " text, ended by CR LF.
std::string ChatLogLine(std::string_view text, const QDateTime &when);

// Appends the line for the text, stamped now, to the log file (a plain name
// inside the program folder), creating the file when missing. False when
// the file cannot be written.
bool AppendChatLog(std::string_view text, std::string_view file);

} // namespace ov
