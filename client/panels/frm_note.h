// The notes window: a list of the server's notes for staff, and the writing
// panel that covers it. "/note" opens it; its buttons go to
// panels/notes_window.
#pragma once

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

namespace ov {

class FrmNote : public PictureForm {
    Q_OBJECT
public:
    FrmNote();
    void Form_Load();

    QListWidget *lstNotes; // sorted by text: "[importance] (ID: id) title (author)"
    QPushButton *cmdAdd, *cmdClose;
    QGroupBox *fraNoteType; // "Note Type": Player or Admin; nothing reads the choice
    QRadioButton *optPlayer, *optAdmin;
    PictureForm *picAddNote; // the writing panel; hidden at design
    QLineEdit *txtTitle;
    QPlainTextEdit *txtBody;
    QComboBox *cmbImportance; // line i: importance i (0 regular, 1 important, 2
                              // critical)
    QPushButton *cmdSave, *cmdBack;
    QPushButton *cmdDelete;  // on the writing panel; hidden unless staff opened the window
    // The note being written: the one last opened from the list, 0 for a new one.
    int32_t NoteID = 0;

protected:
    // The close box unloads the window as its Close button does.
    void closeEvent(QCloseEvent *e) override;
};

FrmNote *frmNote();
bool frmNoteLoaded();
// Unloads the window: its lists and boxes are gone, the next use makes it anew.
void UnloadNoteWindow();

} // namespace ov
