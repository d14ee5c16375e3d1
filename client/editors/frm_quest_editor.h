// The quest editor: a quest's name, NPC and its five texts; its requirements
// (class, level, up to five items in amounts, each perhaps taken); its rewards
// (an item in an amount, experience, statistic points and statistics, a
// sprite, full vitals); the once-only switch and the quest that follows.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <array>

namespace ov {

class FrmQuestEditor : public RecordEditor<Quest> {
public:
    FrmQuestEditor();
    void Form_Load();

    QTabWidget *SSTab1;
    // "Main"
    QLineEdit *txtName, *txtNpcSay, *txtHadItem, *txtNotHadItem, *txtNotReady, *txtCompleted;
    QComboBox *cmbNpc, *cmbClassReq, *cmbQuest;
    QScrollBar *scrlLevel;
    ClickLabel *lblLevel;
    // "Extra"
    QComboBox *cmbItemGet;
    QLineEdit *txtItemGetValue, *txtExpGet;
    QScrollBar *scrlStr, *scrlDef, *scrlSpeed, *scrlMagi, *scrlStatGet, *scrlSprite;
    ClickLabel *lblStr, *lblDef, *lblSpeed, *lblMagi, *lblStatPoints, *lblSprite;
    // "Requirements": index k stands for required item k + 1.
    std::array<QComboBox *, 5> cmbItemHas;
    std::array<QLineEdit *, 5> txtItemHasValue;
    std::array<QCheckBox *, 5> chkTake;
    // Below the tabs.
    QCheckBox *chkHealth, *chkMana, *chkStamina, *chkOnce;
    QPushButton *cmdSubmit, *cmdCancel;

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    Refusal Problem(const Rec &r) const override;
};

FrmQuestEditor *frmQuestEditor();
bool frmQuestEditorLoaded();

// Opens the editor modal on quest EditorIndex (its record message calls it).
void QuestEditorInit();

} // namespace ov
