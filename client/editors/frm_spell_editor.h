// The spell editor: a spell's name, type and its type's data, requirements,
// costs (in points or percent), range, casting time, sound, animation and the
// buff or mutation it gives. The "Extra" tab plays the chosen animation from
// the spell sheet and tests the chosen sound; neither changes the spell.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace ov {

class FrmSpellEditor : public RecordEditor<Spell> {
public:
    FrmSpellEditor();
    void Form_Load();

    QTabWidget *SSTab1;
    // "Main"
    QLineEdit *txtName, *txtGuildReq, *txtTargetLevel, *txtCastingTime;
    QComboBox *cmbType, *cmbClassReq;
    QScrollBar *scrlLevelReq, *scrlMAGIReq, *scrlMPUsed, *scrlHPUsed, *scrlRange;
    ClickLabel *lblLevelReq, *lblMAGIReq, *lblMPUsed, *lblHPUsed, *lblRange;
    QCheckBox *chkMP, *chkHP, *chkCastMoving, *chkCastFreeze;
    // "Extra"
    QGroupBox *fraSpellSFX, *fraVitals, *fraGiveItem, *fraWarp, *fraBuff;
    QScrollBar *scrlSpellSFX, *scrlSpellAnim, *scrlSpellTime, *scrlSpellDone;
    ClickLabel *lblSpellSFX, *lblSpellAnim, *lblSpellTime, *lblSpellDone;
    QPushButton *cmdTest, *Command1;
    PictureForm *picSpell;
    ClickLabel *Label4, *lblDurationLabel;
    QScrollBar *scrlVitalMod, *scrlDuration, *scrlItemValue, *scrlMapNum, *scrlMapX, *scrlMapY;
    ClickLabel *lblVitalMod, *lblDuration, *lblItemValue, *lblMapNum, *lblMapX, *lblMapY;
    QComboBox *cmbItem;
    QCheckBox *chkBStr, *chkBDef, *chkBSpeed, *chkBMagic;
    QScrollBar *scrlBStr, *scrlBDef, *scrlBSpeed, *scrlBMagic, *scrlBTime;
    ClickLabel *lblBStr, *lblBDef, *lblBSpeed, *lblBMagic, *LblBTime;
    QLineEdit *txtBSprite;
    QPushButton *cmdOk, *cmdCancel;
    QTimer *Timer1;

    // The frames of the "Extra" tab for the chosen type.
    void ShowTypeFrames();
    // One step of the animation preview.
    void PreviewStep();
    // Plays the chosen sound once.
    void TestSound();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    Refusal Problem(const Rec &r) const override;
    void Opened() override;
    void Closing() override;

private:
    // A cost or buff bar in points or in percent, as its box says.
    void SetPercent(QCheckBox *box, QScrollBar *bar, ClickLabel *label, int absolute, int percent);
};

FrmSpellEditor *frmSpellEditor();
bool frmSpellEditorLoaded();

// Opens the editor modal on spell EditorIndex (its record message calls it).
void SpellEditorInit();

// The spell types of the type list, in order (the position is the type).
inline constexpr int kSpellTypes = 16;
inline constexpr int kSpellGiveItem = 6, kSpellWarp = 7, kSpellStun = 8, kSpellPoison = 10, kSpellBuff = 11,
                     kSpellMutation = 12, kSpellBurn = 15;

// The preview's state lives for the whole program run, so a replay goes on
// from the frame where the last one stopped.
struct SpellPreview {
    int32_t cycle = 0; // cycles played
    int64_t tick = 0;  // clock of the last frame step
    int32_t frame = 0; // the frame column
};
SpellPreview &SpellPreviewState();

} // namespace ov
