// The entries of the windows' lists of records, "n: name": the name cut out
// of an entry, a list's entries as bytes, and a caption beside a control.
#pragma once

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QLabel>

#include <string>
#include <string_view>
#include <vector>

namespace ov {

// The name in an entry "n: name": the text after the first ": " up to the
// next ": " (a view into `entry`); empty when the entry has no ": ".
std::string_view EntryNamePart(std::string_view entry);

// The texts of a list's entries in order, as Windows-1252 bytes.
std::vector<std::string> ListEntries(const QComboBox *list);

// A caption beside a control: a label without a name of its own, so that it
// is never taken for one of the window's controls; place in twips.
inline QLabel *MakeCaption(QWidget *parent, const QString &text, double left, double top, double width,
                           double height = 255)
{
    return MakeControl<QLabel>(parent, "", left, top, width, height, text);
}

} // namespace ov
