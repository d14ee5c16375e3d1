// The sign editor: a sign's header and three lines, with a preview of the sign
// on the skin's sign picture (the window opens without the picture when the
// skin has none).
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace ov {

class FrmSignEditor : public RecordEditor<Sign> {
public:
    FrmSignEditor();
    void Form_Load();

    QLineEdit *txtHeader, *txtLine1, *txtLine2, *txtLine3;
    QGroupBox *fraPreview;
    ImageBox *Image1;
    ClickLabel *lblNameTop, *lblNameBtm, *lblLine1Top, *lblLine1Btm, *lblLine2Top, *lblLine2Btm, *lblLine3Top,
        *lblLine3Btm;
    QPushButton *cmdSubmit, *cmdPreview, *cmdCancel;

    // The four boxes' texts into the preview's labels.
    void ShowPreview();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
};

FrmSignEditor *frmSignEditor();
bool frmSignEditorLoaded();

// Opens the editor modal on sign EditorIndex (its record message calls it).
void SignEditorInit();

} // namespace ov
