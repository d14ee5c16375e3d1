// The NPC dialogue editor: what the NPC says, five questions the player can
// choose and the NPC's response to each. Cancel leaves the dialogue as it was.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace ov {

class FrmScriptEditor : public RecordEditor<Script> {
public:
    FrmScriptEditor();

    QLineEdit *txtName, *txtSay;
    std::array<QLineEdit *, 5> txtQuestion; // txtQuestion1 .. txtQuestion5
    std::array<QLineEdit *, 5> txtResponse; // txtResponse1 .. txtResponse5
    QPushButton *cmdSave, *cmdCancel;

protected:
    void Fill() override;
    void Collect(Rec &r) override;
};

FrmScriptEditor *frmScriptEditor();
bool frmScriptEditorLoaded();

// Opens the editor modal on dialogue EditorIndex (its record message calls it).
void ScriptEditorInit();

} // namespace ov
