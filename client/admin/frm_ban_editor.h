// The ban and mute editor: one entry of the ban list or of the mute list. Its
// mode is fixed when the window is made (mute when the mute list was opened
// last) and every save goes to that list, whatever list message arrives while
// it is open. Save and Unban/Unmute need the list's right exactly granted.
#pragma once

#include "core/list_records.h"
#include "editors/editor_frame.h"

#include <QLineEdit>
#include <QPushButton>

namespace ov {

class FrmBanEditor : public CopyEditor<BanRec> {
public:
    FrmBanEditor();
    void Form_Load();

    bool MuteMode() const { return Kind() == EditorKind::Mute; }

    ClickLabel *lblName, *lblBannedBy;
    QLineEdit *txtName, *txtLogin, *txtIP, *txtSerial, *txtReason, *txtDate, *txtUnban, *txtTime, *txtBannedBy;
    QPushButton *cmdSave, *cmdUnban, *imgCancel;

    // Unban / Unmute: every text but the end date emptied, then saved.
    bool Unban();

protected:
    void Load() override;
    void Store() override;
    void Fill() override;
    void Collect(BanRec &r) override;
};

FrmBanEditor *frmBanEditor();
bool frmBanEditorLoaded();
// Open the editor modal on entry EditorIndex of the ban or the mute list.
void BanEditorInit();
void MuteEditorInit();

} // namespace ov
