// The book editor's window, its lists and its preview.
#include "editors/frm_book_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/msgbox.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Edits one book through text boxes and two combo lists whose positions double as record numbers.
// Form_Load has to fill those lists before Fill can select in them, and Collect reads the
// positions back as numbers. This slot holds the one window: frmBookEditor fetches it, and the
// function passed to the frame empties the slot after a save or cancel. Preview works from the
// controls alone and hides the window without unloading it, so typed text survives until the
// reader comes back.
FormSlot<FrmBookEditor> g_Form;

constexpr const char *kForm = "frmBookEditor";
constexpr int kNameWidth = 20;  // Title and Header
constexpr int kPageWidth = 500; // each page

// A page box in its frame; it takes no more than the page holds.
QPlainTextEdit *Page(QWidget *parent, QGroupBox *&frame, const char *frameName, const char *name, const char *title,
                     double left)
{
    frame = MakeControl<QGroupBox>(parent, frameName, left, 1560, 3720, 3120, QString::fromLatin1(title));
    auto *box = MakeControl<QPlainTextEdit>(frame, name, 120, 300, 3480, 2700);
    // Setting the text inside this handler raises textChanged again; the inner call finds the
    // length at the limit and stops there.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() > kPageWidth) {
            // A paste that brings the page to 510 characters keeps the first 500. Replacing the
            // text sends the cursor to the start, so it is moved back to the end for further
            // typing.
            box->setPlainText(text.left(kPageWidth));
            box->moveCursor(QTextCursor::End);
        }
    });
    return box;
}

// Selects the list position; a number the list has no place for shows the
// first entry ("No ...") and says so.
void SelectPosition(EditorFrame &frame, QComboBox *list, int64_t position, const char *what)
{
    // Valid positions run from 0 to count - 1. With 10 books the list has 11 entries, so 10 is
    // accepted while 11 and -1 fall back to entry 0, which Collect then stores as 0.
    if (position < 0 || position >= list->count()) {
        frame.Notice(std::string(what) + " " + std::to_string(position) +
                     " is not in the list: shown as none, and saved so.");
        position = 0;
    }
    list->setCurrentIndex(static_cast<int>(position));
}

} // namespace

FrmBookEditor::FrmBookEditor() : RecordEditor(EditorKind::Book, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 7920, Scale::Twips);
    SetHeight(this, 6600, Scale::Twips);
    MakeCaption(this, "Book Name", 120, 180, 1800);
    txtBookTitle = MakeControl<QLineEdit>(this, "txtBookTitle", 1560, 120, 2280, 315);
    MakeCaption(this, "Book Header", 4080, 180, 1800);
    txtBookHeader = MakeControl<QLineEdit>(this, "txtBookHeader", 5520, 120, 2280, 315);
    for (QLineEdit *box : {txtBookTitle, txtBookHeader})
        box->setMaxLength(kNameWidth);
    MakeCaption(this, "Connecting Book", 120, 660, 1800);
    cmbBook = MakeControl<QComboBox>(this, "cmbBook", 1560, 600, 2280, 315);
    MakeCaption(this, "Quest", 4080, 660, 1800);
    cmbQuest = MakeControl<QComboBox>(this, "cmbQuest", 5520, 600, 2280, 315);
    PlaceNotice(120, 1020, 7680, 480);
    txtPage1 = Page(this, fraPage1, "fraPage1", "txtPage1", "Book Page 1", 120);
    txtPage2 = Page(this, fraPage2, "fraPage2", "txtPage2", "Book Page 2", 4080);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 3120, 5880, 1455, 405, QStringLiteral("Ok"));
    cmdPreview = MakeControl<QPushButton>(this, "cmdPreview", 4740, 5880, 1455, 405, QStringLiteral("Preview"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 6345, 5880, 1455, 405, QStringLiteral("Cancel"));
    WireSave(cmdOk, "cmdOk_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
    // The frame's wiring takes only actions of EditorFrame itself, so this button sets up its own
    // guard.
    connect(cmdPreview, &QPushButton::clicked, this,
            [this] { Guard(kForm, "cmdPreview_Click", [this] { Preview(); }); });
}

void FrmBookEditor::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Book Editor)"));
    // A list's position is the book's or quest's number.
    cmbBook->addItem(QStringLiteral("No Book"));
    // Position and number agree as long as the table starts at 1: "No Book" takes position 0 and
    // book 1 lands on position 1. The quest list below depends on the same rule.
    for (int32_t n = Books.First; n <= Books.Last; ++n)
        cmbBook->addItem(FromAnsi(std::to_string(n) + ": " + Books[n].Title.Trimmed()));
    cmbQuest->addItem(QStringLiteral("No Quest"));
    for (int32_t n = Quest.First; n <= Quest.Last; ++n)
        cmbQuest->addItem(FromAnsi(std::to_string(n) + ": " + Quest[n].Name.Trimmed()));
    cmbBook->setCurrentIndex(0);
    cmbQuest->setCurrentIndex(0);
}

void FrmBookEditor::Fill()
{
    txtBookTitle->setText(FromAnsi(Edit.Title.Trimmed()));
    txtBookHeader->setText(FromAnsi(Edit.Header.Trimmed()));
    txtPage1->setPlainText(FromAnsi(Edit.Page1.Trimmed()));
    txtPage2->setPlainText(FromAnsi(Edit.Page2.Trimmed()));
    SelectPosition(*this, cmbBook, Edit.NextBook, "Connecting book");
    SelectPosition(*this, cmbQuest, Edit.Quest, "Quest");
}

// Runs on opening, on every check for changes and on saving, so it must write only to r and leave
// Edit and the controls alone.
void FrmBookEditor::Collect(Rec &r)
{
    r.Title = ToAnsi(txtBookTitle->text());
    r.Header = ToAnsi(txtBookHeader->text());
    r.Page1 = ToAnsi(txtPage1->toPlainText());
    r.Page2 = ToAnsi(txtPage2->toPlainText());
    // Position 0, the "No ..." entry, is stored as 0, meaning no following book; the quest works
    // alike.
    r.NextBook = static_cast<int16_t>(cmbBook->currentIndex());
    r.Quest = static_cast<int16_t>(cmbQuest->currentIndex());
}

void FrmBookEditor::Preview()
{
    // Takes the texts from the controls and not from Edit, so unsaved typing is shown and the
    // record stays untouched.
    const BookPreview book =
        BookPreviewOf(ToAnsi(txtBookTitle->text()), ToAnsi(txtBookHeader->text()),
                      ToAnsi(txtPage1->toPlainText()), ToAnsi(txtPage2->toPlainText()));
    // The editor stays loaded with everything typed; going back shows it again.
    hide();
    const bool shown = ShowBookPreview(book, [] {
        // The editor may have been unloaded while the preview was up. Asking first matters because
        // frmBookEditor() would then make a new, unfilled window.
        if (!frmBookEditorLoaded())
            return;
        FrmBookEditor *f = frmBookEditor();
        f->setModal(false);
        f->show();
        f->raise();
        f->activateWindow();
    });
    // No preview took over, so the editor is brought back before the message appears.
    if (!shown) {
        show();
        MsgBox("The book can be previewed only while the game window is open.", vbOKOnly | vbInformation, GameName);
    }
}

FrmBookEditor *frmBookEditor() { return g_Form.Get(); }
bool frmBookEditorLoaded() { return g_Form.Loaded(); }

void BookEditorInit()
{
    // Returns once the modal loop ends, which can be a preview hiding the window and not only a
    // save or cancel.
    frmBookEditor()->Open(EditorIndex);
}

BookPreview BookPreviewOf(const std::string &title, const std::string &header, const std::string &page1,
                          const std::string &page2)
{
    BookPreview book;
    // Nothing is trimmed here, so a header of a single space still counts as filled in and
    // replaces the title.
    book.heading = header.empty() ? title : header;
    // "Once*upon" becomes two lines, "Once" and "upon"; a star in page 2 stays a star.
    for (char c : page1)
        if (c == '*')
            book.page1 += '\n';
        else
            book.page1 += c;
    book.page2 = page2;
    return book;
}

} // namespace ov
