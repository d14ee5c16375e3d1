// The moral editor: one of the sixteen map morals, its name, name colour and
// two switches. The picker opens it directly on the client's own copy of the
// moral (there is no record message), not modal.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace ov {

class FrmMoralEditor : public RecordEditor<Moral> {
public:
    FrmMoralEditor();

    QLineEdit *txtName;
    QScrollBar *scrlNameColor;
    ClickLabel *lblExampleName;
    QCheckBox *chkAttackPlayers, *chkCastSpells;
    QPushButton *cmdOk, *cmdCancel;

protected:
    void Fill() override;
    void Collect(Rec &r) override;
};

FrmMoralEditor *frmMoralEditor();
bool frmMoralEditorLoaded();

// Shows the editor on moral EditorIndex, filled anew (also when it is open).
void MoralEditorShow();

} // namespace ov
