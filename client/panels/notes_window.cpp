// The notes window's actions and what a note from the server shows.
#include "panels/notes_window.h"

#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/requests_player.h"
#include "net/requests_trade.h"
#include "panels/frm_note.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// The staff level at which Save and Back return to the list instead of closing.
constexpr int32_t kListKeeperAccess = 9;
constexpr int32_t kImportanceLines = 3;

std::optional<int32_t> ChosenNoteId()
{
    const QListWidgetItem *chosen = frmNote()->lstNotes->currentItem();
    if (!chosen)
        return std::nullopt;
    return NoteIdOfLine(ToAnsi(chosen->text()));
}

// Empties the list and asks the server for it again, on the list view.
void ReloadList()
{
    FrmNote *form = frmNote();
    form->lstNotes->clear();
    SendNoteRequest(0);
    form->picAddNote->hide();
}

bool KeepsTheList()
{
    return GetPlayerAccess(MyIndex) == kListKeeperAccess;
}

} // namespace

std::optional<int32_t> NoteIdOfLine(std::string_view line)
{
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int32_t> id = LenientTo<int32_t>(line.substr(colon + 1));
    if (!id || !Note.Has(*id))
        return std::nullopt;
    return id;
}

std::string NoteListLine(int32_t id)
{
    const NoteRec &n = Note[id];
    return "[" + std::to_string(n.Importance) + "] (ID: " + std::to_string(id) + ") " + n.Title.Trimmed() + " (" +
           n.Author.Trimmed() + ")";
}

void ShowArrivedNote(int32_t id)
{
    const NoteRec &n = Note[id];
    FrmNote *form = frmNote();
    const std::string text = n.Text.Trimmed();
    if (HasLetters(text)) {
        form->txtBody->setPlainText(FromAnsi(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    if (!HasLetters(n.Title.Trimmed()))
        return;
    QListWidget *list = form->lstNotes;
    for (int i = 0; i < list->count(); ++i) {
        const std::string line = ToAnsi(list->item(i)->text());
        if (HasLetters(line) && NoteIdOfLine(line) == id)
            return;
    }
    list->addItem(FromAnsi(NoteListLine(id)));
}

void AddNote()
{
    FrmNote *form = frmNote();
    form->picAddNote->show();
    form->txtTitle->clear();
    form->txtBody->clear();
    form->cmdDelete->hide();
    form->cmbImportance->setCurrentIndex(0);
    // A new note: saving it must not overwrite the note last opened.
    form->NoteID = 0;
}

void OpenChosenNote()
{
    const std::optional<int32_t> id = ChosenNoteId();
    if (!id)
        return;
    FrmNote *form = frmNote();
    form->picAddNote->show();
    const NoteRec &n = Note[*id];
    form->txtTitle->setText(FromAnsi(n.Title.Trimmed()));
    form->cmbImportance->setCurrentIndex(n.Importance < kImportanceLines ? n.Importance : 0);
    SendNoteRequest(static_cast<int16_t>(*id));
    form->NoteID = *id;
}

void SaveNote()
{
    FrmNote *form = frmNote();
    // Lines of the body end in CR LF, as in every text the server keeps.
    const QString body = form->txtBody->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    SendSaveNote(form->NoteID, ToAnsi(form->txtTitle->text()), ToAnsi(body),
                 std::max(0, form->cmbImportance->currentIndex()));
    if (KeepsTheList())
        ReloadList();
    else
        UnloadNoteWindow();
}

void LeaveNote()
{
    if (KeepsTheList())
        frmNote()->picAddNote->hide();
    else
        UnloadNoteWindow();
}

void DeleteChosenNote()
{
    const std::optional<int32_t> id = ChosenNoteId();
    if (!id)
        return;
    SendDeleteNote(*id);
    ReloadList();
}

} // namespace ov
