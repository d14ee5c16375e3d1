// The two editors of rights records: frmUserGroup (the rights of one access
// level, boxes laid out from the rights table) and frmGuildPermissions (the
// rights of one guild rank). Both are on the editor frame, so a save while the
// connection is down is refused and Cancel sends nothing; a record of the one
// open that arrives meanwhile is announced in the window.
#pragma once

#include "core/tables.h"
#include "core/user_rights.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace ov {

class FrmUserGroup : public RecordEditor<UserGroup> {
public:
    FrmUserGroup();
    void Form_Load();

    QLineEdit *txtGroupName;
    std::array<QGroupBox *, kRightFrames> fraRights;   // Moderator .. Server Owner
    std::array<QCheckBox *, USER_GROUP_RIGHTS> chkAbility; // by right number
    std::array<QCheckBox *, kRightFrames> chkAll;
    ClickLabel *lblExampleName;
    QScrollBar *scrlNameColor;
    QPushButton *cmdSave, *cmdCancel;

    // An "All" box was clicked: every box it governs takes its new value.
    void AllClicked(int frame);

protected:
    void Fill() override;
    void Collect(Rec &r) override;
};

FrmUserGroup *frmUserGroup();
bool frmUserGroupLoaded();
// Opens the editor modal on group EditorIndex (its record message calls it).
void UserGroupEditorInit();

class FrmGuildPermissions : public RecordEditor<GuildRank> {
public:
    FrmGuildPermissions();

    QLineEdit *txtGroupName;
    std::array<QCheckBox *, 7> chkAbility;
    ClickLabel *lblExampleName;
    QScrollBar *scrlNameColor;
    QPushButton *cmdSave, *cmdCancel;

protected:
    void Fill() override;
    void Collect(Rec &r) override;
};

FrmGuildPermissions *frmGuildPermissions();
bool frmGuildPermissionsLoaded();
void GuildPermissionsEditorInit();

// A record of this kind and number came from the server: an editor open on
// it says that Save would replace the server's newer values.
void RecordChangedUnderEditor(EditorKind kind, int32_t n);

// The name-colour frame both editors and their sample share.
void MakeNameColorFrame(EditorFrame *form, const char *formName, double left, double top, ClickLabel *&sample,
                        QScrollBar *&bar);

} // namespace ov
