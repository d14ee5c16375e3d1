// The arrow editor: an arrow kind's name, its picture row on the arrow sheet
// (shown, redrawn every 50 ms) and its range in tiles. The record message
// carries only the name; picture and range are those the client was told, and
// the window says so when it was told none.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace ov {

class FrmEditArrows : public RecordEditor<Arrow> {
public:
    FrmEditArrows();
    void Form_Load();

    QLineEdit *txtName;
    QScrollBar *scrlArrow, *scrlRange;
    ClickLabel *lblArrow, *lblRange;
    PictureForm *picArrows;
    QTimer *tmrArrows;
    QPushButton *cmdOk, *cmdReturn, *Command1;

    // The picture of the chosen row onto picArrows.
    void DrawPreview();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    void Opened() override;
    void Closing() override;
};

FrmEditArrows *frmEditArrows();
bool frmEditArrowsLoaded();

// Opens the editor modal on arrow kind EditorIndex (its record message calls it).
void ArrowEditorInit();

} // namespace ov
