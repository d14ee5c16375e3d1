// The record picker's window and its buttons.
#include "editors/frm_index.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_flow.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmIndex> g_Form;

constexpr const char *kForm = "frmIndex";

QPushButton *Button(QWidget *parent, const char *name, double left, double top, const char *caption)
{
    auto *b = MakeControl<QPushButton>(parent, name, left, top, 1215, 375, QString::fromLatin1(caption));
    // Enter in the search box searches; it must not press a button of the dialog as well.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmIndex::FrmIndex()
{
    setObjectName(kForm);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    SetWidth(this, 4230, Scale::Twips);
    SetHeight(this, 5160, Scale::Twips);
    setFixedSize(size());
    // A list can hold 32,767 records: its lines are made as they are shown.
    lstIndex = MakeControl<LineList>(this, "lstIndex", 120, 120, 3975, 3600);
    Label2 = MakeControl<QLabel>(this, "Label2", 120, 3840, 735, 255, QStringLiteral("Search"));
    txtSearch = MakeControl<QLineEdit>(this, "txtSearch", 840, 3795, 2040, 315);
    cmdSearch = Button(this, "cmdSearch", 2880, 3780, "Search");
    cmdOk = Button(this, "cmdOk", 1560, 4320, "Ok");
    cmdCancel = Button(this, "cmdCancel", 2880, 4320, "Cancel");

    connect(cmdOk, &QPushButton::clicked, this, [] { Guard(kForm, "cmdOk_Click", PickerOk); });
    connect(lstIndex, &LineList::doubleClicked, this, [] { Guard(kForm, "lstIndex_DblClick", PickerOk); });
    connect(cmdSearch, &QPushButton::clicked, this, [] { Guard(kForm, "cmdSearch_Click", PickerSearch); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [] { Guard(kForm, "txtSearch_KeyPress", PickerSearch); });
    connect(cmdCancel, &QPushButton::clicked, this, [] { Guard(kForm, "cmdCancel_Click", PickerCancel); });
    // Nothing chosen, nothing to ask for.
    connect(lstIndex, &LineList::currentRowChanged, this, [this](int row) { cmdOk->setEnabled(row >= 0); });
}

void FrmIndex::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Index)"));
    CentreWindow(this);
}

void FrmIndex::reject()
{
    Guard(kForm, "cmdCancel_Click", PickerCancel);
}

FrmIndex *frmIndex() { return g_Form.Get(); }
bool frmIndexLoaded() { return g_Form.Loaded(); }

void ShowPicker(int count, std::function<std::string(int)> lineOf)
{
    // A list of thousands of records takes a moment to open.
    const BusyCursor busy;
    FrmIndex *f = frmIndex();
    f->lstIndex->SetLines(count, std::move(lineOf));
    f->lstIndex->setCurrentRow(count > 0 ? 0 : -1);
    f->cmdOk->setEnabled(count > 0);
    f->show();
    f->raise();
    f->activateWindow();
}

void PickerOk()
{
    if (!frmIndexLoaded())
        return;
    const int position = frmIndex()->lstIndex->currentRow();
    if (position < 0)
        return;
    // The picker goes first: a list message that arrives while the request is
    // sent opens a picker of its own.
    g_Form.Unload();
    PickRecord(position);
}

void PickerSearch()
{
    FrmIndex *f = frmIndex();
    const int found =
        SearchEditorList(f->lstIndex->Lines(), f->lstIndex->currentRow(), ToAnsi(f->txtSearch->text()));
    if (found >= 0) {
        f->lstIndex->setCurrentRow(found);
        f->lstIndex->scrollTo(f->lstIndex->currentIndex());
    }
}

void PickerCancel()
{
    ClearEditorFlags();
    ForgetAskedRecord();
    g_Form.Unload();
}

} // namespace ov
