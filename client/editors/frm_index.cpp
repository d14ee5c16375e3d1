// The record picker's window and its buttons.
#include "editors/frm_index.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_flow.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_slot.h"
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

std::vector<std::string> Lines(const QListWidget *list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(ToAnsi(list->item(i)->text()));
    return lines;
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
    lstIndex = MakeControl<QListWidget>(this, "lstIndex", 120, 120, 3975, 3600);
    // One line of text per record: without this the view measures every
    // line's text to lay out a list that can hold 32,767 records.
    lstIndex->setUniformItemSizes(true);
    Label2 = MakeControl<QLabel>(this, "Label2", 120, 3840, 735, 255, QStringLiteral("Search"));
    txtSearch = MakeControl<QLineEdit>(this, "txtSearch", 840, 3795, 2040, 315);
    cmdSearch = Button(this, "cmdSearch", 2880, 3780, "Search");
    cmdOk = Button(this, "cmdOk", 1560, 4320, "Ok");
    cmdCancel = Button(this, "cmdCancel", 2880, 4320, "Cancel");

    connect(cmdOk, &QPushButton::clicked, this, [] { Guard(kForm, "cmdOk_Click", PickerOk); });
    connect(lstIndex, &QListWidget::itemDoubleClicked, this, [] { Guard(kForm, "lstIndex_DblClick", PickerOk); });
    connect(cmdSearch, &QPushButton::clicked, this, [] { Guard(kForm, "cmdSearch_Click", PickerSearch); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [] { Guard(kForm, "txtSearch_KeyPress", PickerSearch); });
    connect(cmdCancel, &QPushButton::clicked, this, [] { Guard(kForm, "cmdCancel_Click", PickerCancel); });
    // Nothing chosen, nothing to ask for.
    connect(lstIndex, &QListWidget::currentRowChanged, this, [this](int row) { cmdOk->setEnabled(row >= 0); });
}

void FrmIndex::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Index)"));
    CenterOnScreen(this);
}

void FrmIndex::reject()
{
    Guard(kForm, "cmdCancel_Click", PickerCancel);
}

FrmIndex *frmIndex() { return g_Form.Get(); }
bool frmIndexLoaded() { return g_Form.Loaded(); }

void ShowPicker(const std::vector<std::string> &lines)
{
    FrmIndex *f = frmIndex();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &line : lines)
        texts.push_back(FromAnsi(line));
    f->lstIndex->clear();
    f->lstIndex->addItems(texts);
    f->lstIndex->setCurrentRow(lines.empty() ? -1 : 0);
    f->cmdOk->setEnabled(!lines.empty());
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
        SearchEditorList(Lines(f->lstIndex), f->lstIndex->currentRow(), ToAnsi(f->txtSearch->text()));
    if (found >= 0) {
        f->lstIndex->setCurrentRow(found);
        f->lstIndex->scrollToItem(f->lstIndex->item(found));
    }
}

void PickerCancel()
{
    ClearEditorFlags();
    ForgetAskedRecord();
    g_Form.Unload();
}

} // namespace ov
