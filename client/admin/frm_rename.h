// The staff dialog that renames a player; the staff panel and "/rename" show it.
#pragma once

#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace ov {

class FrmRename : public PictureForm {
    Q_OBJECT
public:
    FrmRename();
    void Form_Load();

    QLabel *Label1, *Label2;
    QLineEdit *txtName, *txtNewName;
    QPushButton *cmdRename, *cmdCancel;
};

FrmRename *frmRename();
bool frmRenameLoaded();
void UnloadRename();

// The Rename button: a player and a new name of more than blanks and a
// connection, then both names as typed; the dialog closes. Answers whether it sent.
bool RenameOk();

} // namespace ov
