// The NPC editor: an NPC's name, speech, sprite, strength and spawn, its
// behaviour, dialogue and quest, its name colour and its ten drops. The drop
// bar chooses which drop the drop fields edit; they edit the editor's copy,
// so Cancel leaves the NPC as it was. The sprite preview runs while the
// window shows.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <string>

namespace ov {

class FrmNpcEditor : public RecordEditor<Npc> {
public:
    FrmNpcEditor();
    void Form_Load();

    QLineEdit *txtName, *txtAttackSay, *txtStartHP, *txtExpGiven, *txtSpawnSecs;
    QScrollBar *scrlSprite, *scrlRange, *scrlCriticalHit, *scrlSTR, *scrlDEF, *scrlLevel, *scrlNameColor;
    ClickLabel *lblSprite, *lblRange, *lblCritical, *lblSTR, *lblDEF, *lblLevel, *lblExampleName;
    QComboBox *cmbBehavior, *cmbScript, *cmbElement, *cmbSpawnTime, *cmbQuest;
    QCheckBox *chkBubble;
    PictureForm *picSprite;
    // The drop panel.
    QScrollBar *scrlDropItem;
    ClickLabel *lblDropItem;
    QComboBox *cmbItem;
    QLineEdit *txtValue, *txtChance, *txtSearch;
    QPushButton *cmdSearch;
    QPushButton *cmdOk, *Command1, *cmdCancel;
    QTimer *tmrSprite;

    // The chosen drop into the drop fields (an item that no longer exists
    // shows, and is kept, as none with amount 0).
    void ShowDrop();
    // The next item after the chosen one whose name starts with the search text.
    void FindDropItem();
    // One step of the sprite preview.
    void NpcEditorBltSprite();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    Refusal Problem(const Rec &r) const override;
    void Opened() override;
    void Closing() override;

private:
    void StoreDropField(int field);
    bool showing_ = false; // the drop fields are being filled, not edited
};

FrmNpcEditor *frmNpcEditor();
bool frmNpcEditorLoaded();

// Opens the editor modal on NPC EditorIndex (its record message calls it).
void NpcEditorInit();

// What the range label shows: a shop keeper's range is the way it faces.
QString NpcRangeText(int behavior, int range);

} // namespace ov
