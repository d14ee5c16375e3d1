// The notes window's controls.
#include "panels/frm_note.h"

#include "core/globals.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmNote> g_Form;

} // namespace

FrmNote::FrmNote()
{
    setObjectName("frmNote");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Note)"));
    SetWidth(this, 5400, Scale::Twips);
    SetHeight(this, 4800, Scale::Twips);
    lstNotes = MakeControl<QListWidget>(this, "lstNotes", 120, 360, 5040, 3360);
    lstNotes->setSortingEnabled(true);
    picAddNote = MakeControl<PictureForm>(this, "picAddNote", 0, 0, 5400, 4800);
    picAddNote->hide();
    cmdDelete = MakeControl<QPushButton>(picAddNote, "cmdDelete", 4680, 3960, 480, 375, QStringLiteral("X"));
    cmdDelete->hide();
}

FrmNote *frmNote() { return g_Form.Get(); }
bool frmNoteLoaded() { return g_Form.Loaded(); }

} // namespace ov
