// The book editor: a book's name, heading, two pages, the book after it and
// the quest it offers. Its preview shows the book on the game window's book
// panel; going back from there returns to the editor with everything as typed.
#pragma once

#include "core/book_preview.h"
#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ov {

class FrmBookEditor : public RecordEditor<Books> {
public:
    FrmBookEditor();
    void Form_Load();

    QLineEdit *txtBookTitle, *txtBookHeader;
    QGroupBox *fraPage1, *fraPage2;
    QPlainTextEdit *txtPage1, *txtPage2;
    QComboBox *cmbBook, *cmbQuest;
    QPushButton *cmdOk, *cmdPreview, *cmdCancel;

    // Hides the editor and shows the book on the game window's book panel.
    void Preview();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
};

FrmBookEditor *frmBookEditor();
bool frmBookEditorLoaded();

// Opens the editor modal on book EditorIndex (its record message calls it).
void BookEditorInit();

// What the preview shows of the typed texts: the header (or the title when
// the header is empty), page 1 with each "*" as a line break, page 2 as typed.
BookPreview BookPreviewOf(const std::string &title, const std::string &header, const std::string &page1,
                          const std::string &page2);

} // namespace ov
