// The item editor: an item's name, type and its type's data, requirements,
// bonuses, sounds, rarity and picture. The picture is picked on the item
// sheet (scrolled by row and column, or clicked); the type decides which of
// the type frames shows and which of the data fields the save writes, the
// others go back as received. Every box is checked before anything of the
// record is written, so a refused box leaves the record as it was.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <cstdint>
#include <string>

namespace ov {

// The cell of the item sheet chosen last (column and row); they outlive the
// window, the next opening sets them again from the item's picture.
extern int32_t EditorItemX;
extern int32_t EditorItemY;

// The item types of the type list, in order (the position is the type).
inline constexpr int kItemTypes = 18;
// The highest row of the item sheet the picker scrolls to.
inline constexpr int kItemSheetRows = 800;
// Pixels of a cell of the item sheet, each way.
inline constexpr int kItemSheetCell = 32;
// The attack speed of a fresh window and of an item that has none.
inline constexpr int kItemAttackSpeedDefault = 1000;

class FrmItemEditor : public RecordEditor<Item> {
public:
    FrmItemEditor();
    void Form_Load();

    QTabWidget *SSTab1;
    // "General"
    QLineEdit *txtName, *txtStr, *txtMax, *txtDur, *txtDesc, *txtShopValue;
    QComboBox *cmbType;
    ClickLabel *Label3;
    QFrame *picPic;
    PictureForm *picItems, *picSelect;
    QScrollBar *VScroll1, *HScroll1;
    ClickLabel *lblItemPic;
    QCheckBox *chkQuest, *chkIndest, *chkRepair, *chkDropable;
    // "Requirements"
    QLineEdit *txtStrReq, *txtDefReq, *txtSpeedReq, *txtMagicReq, *txtLevelReq, *txtGuildReq;
    QComboBox *cmbClass, *cmbAccess;
    // "Attack SFX" and "Rarity"
    QScrollBar *scrlAttackSFX, *scrlCriticalSFX, *scrlRarity;
    ClickLabel *lblAttackSFX, *lblCriticalSFX, *lblRarity;
    QPushButton *cmdTest, *cmdCritical;
    // "Attributes"
    QScrollBar *scrlAddHP, *scrlHPRegen, *scrlAddMP, *scrlMPRegen, *scrlAddSP, *scrlAddStr, *scrlAddDef,
        *scrlAddMagi, *scrlAddSpeed, *scrlAddEXP, *scrlAttackSpeed;
    ClickLabel *lblAddHP, *lblHPRegen, *lblAddMP, *lblMPRegen, *lblAddSP, *lblAddStr, *lblAddDef, *lblAddMagi,
        *lblAddSpeed, *lblAddEXP, *lblAttackSpeed;
    // The type frames, sharing one place.
    QGroupBox *fraBow, *fraArrow, *fraVitals, *fraSpell, *fraBook, *fraKey, *fraWarp;
    QCheckBox *chkBow, *chkArrow, *chkUnlockAll;
    QComboBox *cmbBow, *cmbSpell, *cmbBook;
    PictureForm *picArrows;
    QScrollBar *scrlVitalMod, *scrlMapNum, *scrlMapX, *scrlMapY;
    ClickLabel *lblVitalMod, *lblMapNum, *lblMapX, *lblMapY;
    // Never shown: the window carries these from the record back to it.
    QGroupBox *fraElement, *fraCurrency;
    QComboBox *cmbElement;
    QLineEdit *txtStackLimit, *txtTotalStacks;
    QPushButton *cmdCancel, *cmdClear, *cmdSaveandEdit, *cmdOk;
    QTimer *tmrPic;

    // The frames and the damage box for the chosen type.
    void TypeChanged();
    // The arrow list for the Bow box; the arrow preview for the chosen kind.
    void BowChanged();
    void ArrowKindChanged();
    // A mouse button pressed on the sheet at (x, y) of the sheet.
    void SheetClicked(int button, int x, int y);
    // The chosen cell into the preview box (every 50 ms while shown).
    void ShowChosenCell();
    // The "Clear" button.
    void Clear();
    // The two sound tests.
    void TestAttackSound();
    void TestCriticalSound();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    Refusal Problem(const Rec &r) const override;
    void Opened() override;
    void Closing() override;

private:
    // The groups of controls (frm_item_editor_layout.cpp).
    void BuildGeneral(QWidget *page);
    void BuildRequirements(QWidget *page);
    void BuildAttributes(QWidget *page);
    void BuildTypeFrames(QWidget *page);
    void BuildButtons(QWidget *page);
    // The buttons, lists, bars and the timer wired to their events.
    void ConnectEvents();
    void ShowPicNumber();
};

FrmItemEditor *frmItemEditor();
bool frmItemEditorLoaded();

// Opens the editor modal on item EditorIndex (its record message calls it).
void ItemEditorInit();

// The sound file a test button plays: `zero` for 0, else "<folder>/<name><n>.wav".
std::string ItemSoundFile(int value, const char *zero, const char *folder);

} // namespace ov
