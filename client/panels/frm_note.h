// The notes window: a list of the server's notes for staff, and the writing
// panel that covers it. "/note" opens it; reading, saving and deleting come
// with the notes panel.
#pragma once

#include "platform/ui/controls.h"

#include <QListWidget>
#include <QPushButton>

namespace ov {

class FrmNote : public PictureForm {
    Q_OBJECT
public:
    FrmNote();

    QListWidget *lstNotes;
    PictureForm *picAddNote; // the writing panel; hidden at design
    QPushButton *cmdDelete;  // on the writing panel; hidden unless staff opened the window
};

FrmNote *frmNote();
bool frmNoteLoaded();

} // namespace ov
