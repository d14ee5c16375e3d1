// The staff dialog that founds a guild (founder, name, acronym); the staff
// panel and "/create" show it. It is only hidden, so its texts stay for the
// next opening.
#pragma once

#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace ov {

class FrmCreateGuild : public PictureForm {
    Q_OBJECT
public:
    FrmCreateGuild();
    void Form_Load();

    QLabel *lblGuildFounder, *lblGuildName, *lblGuildAcronym;
    QLineEdit *txtGuildOwner, *txtGuildName, *txtGuildAcronym;
    QPushButton *cmdCreate, *cmdCancel;
};

FrmCreateGuild *frmCreateGuild();
bool frmCreateGuildLoaded();

// The Create button: a founder and a name of more than blanks and a
// connection, then the three texts trimmed; the dialog hides. Answers whether it sent.
bool CreateGuildOk();

} // namespace ov
