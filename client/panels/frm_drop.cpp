// The drop dialog's controls at their design places (twips) and its events.
#include "panels/frm_drop.h"

#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "net/requests_player.h"
#include "platform/font_families.h"
#include "platform/msgbox.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

#include <QGuiApplication>
#include <QScreen>

namespace ov {
namespace {

// Runs the modal drop dialog from loading to sending. OpenDropDialog stores the slot, loads a
// fresh form and waits in exec; the form's events change one DropChoice through the rules of
// amounts.h and copy the result to the labels. OK hands the typed text and the held count to
// DropConfirm, whose verdict decides between sending, a message box and staying open. The slot has
// to be stored before the form is loaded, since Form_Load copies it into InvNum.
FormSlot<FrmDrop> g_Form;
int32_t g_SlotToLoad = 0; // the slot the next load takes

// Both arrays run in parallel: entry i gives a step and the left edge of its column, as well as
// the place in cmdPlus and cmdMinus. ShowMode also loops over kSteps, so all of them must keep the
// same length.
constexpr std::array<int32_t, 4> kSteps = {1, 10, 100, 1000};
constexpr std::array<double, 4> kStepLefts = {480, 1800, 3120, 4440};

QFont Face(const char *face)
{
    return FaceFont(face, 12);
}

// Makes one step button, such as cmdPlus10 with the caption "+ 10". The plus row lies at 840 and
// the minus row at 1320; with a height of 495 the rows overlap by 15 twips, as do the columns,
// 1320 apart and 1335 wide.
QPushButton *StepButton(QWidget *parent, int32_t step, bool plus, double left)
{
    const std::string name = std::string(plus ? "cmdPlus" : "cmdMinus") + std::to_string(step);
    const std::string caption = std::string(plus ? "+ " : "- ") + std::to_string(step);
    auto *b = MakeControl<QPushButton>(parent, name.c_str(), left, plus ? 840 : 1320, 1335, 495,
                                       QString::fromLatin1(caption.c_str()));
    b->setFont(Face("Verdana"));
    // In a QDialog push buttons are auto-default, so Enter could press one of them; this turns
    // that off.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds and connects the controls but fills in nothing that depends on the slot; Form_Load does
// that.
FrmDrop::FrmDrop() : QDialog(frmOV()), InvNum(0)
{
    setObjectName("frmDrop");
    // With CustomizeWindowHint just the title bar is asked for, without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(Face("Arial"));
    SetWidth(this, 5880, Scale::Twips);
    SetHeight(this, 3225, Scale::Twips);
    // Must follow the two size calls, because it freezes whatever size the window has by then.
    setFixedSize(size());

    lblName = MakeControl<ClickLabel>(this, "lblName", 480, 120, 3600, 330, QString());
    lblAmount = MakeControl<ClickLabel>(this, "lblAmount", 480, 480, 3600, 330, QString());
    for (ClickLabel *l : {lblName, lblAmount})
        l->setFont(Face("Verdana"));
    lblStatus = MakeControl<ClickLabel>(this, "lblStatus", 4200, 120, 1575, 855, QString());
    lblStatus->setWordWrap(true);
    OptAdd = MakeControl<QRadioButton>(this, "OptAdd", 240, 1080, 240, 240, QString());
    optText = MakeControl<QRadioButton>(this, "optText", 240, 2040, 240, 240, QString());
    for (size_t i = 0; i < kSteps.size(); ++i) {
        cmdPlus[i] = StepButton(this, kSteps[i], true, kStepLefts[i]);
        cmdMinus[i] = StepButton(this, kSteps[i], false, kStepLefts[i]);
        // Copied into a local so that each button's handler keeps its own step; the minus button
        // passes it negated.
        const int32_t step = kSteps[i];
        connect(cmdPlus[i], &QPushButton::clicked, this, [this, step] { Step_Click(step); });
        connect(cmdMinus[i], &QPushButton::clicked, this, [this, step] { Step_Click(-step); });
    }
    txtAmount = MakeControl<QLineEdit>(this, "txtAmount", 600, 1995, 5115, 390);
    // Nine characters allow at most 999999999, which stays below the 2147483647 that DropConfirm
    // accepts.
    txtAmount->setMaxLength(9);
    txtAmount->setFont(Face("Verdana"));
    SetBackColor(txtAmount, Qt::white);
    SetForeColor(txtAmount, Qt::black);
    cmdOK = MakeControl<QPushButton>(this, "cmdOK", 120, 2640, 2775, 495, QStringLiteral("OK"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 3000, 2640, 2775, 495, QStringLiteral("Cancel"));
    for (QPushButton *b : {cmdOK, cmdCancel}) {
        b->setFont(Face("Verdana"));
        b->setAutoDefault(false);
    }

    connect(OptAdd, &QRadioButton::clicked, this, [this] { OptAdd_Click(); });
    connect(optText, &QRadioButton::clicked, this, [this] { optText_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void FrmDrop::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Drop Item)"));
    InvNum = g_SlotToLoad;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // An emptied slot or an unknown item number must not index the table, so Has is asked first
    // and the name stays blank otherwise.
    const int32_t num = GetPlayerInvItemNum(MyIndex, InvNum);
    lblName->setText(FromAnsi(Item.Has(num) ? Item[num].Name.Trimmed() : std::string()));
    // Starts from amount 1, text "1" and an empty status, so nothing of an earlier drop remains.
    choice = DropChoice{};
    txtAmount->setText(FromAnsi(choice.text));
    // Checking one radio button clears its sibling, but setChecked does not emit clicked. ShowMode
    // is therefore called by hand.
    OptAdd->setChecked(true);
    ShowMode();
    RefreshAmount();
}

// Reads the inventory anew on each call, so a stack that changes while the dialog is open is
// judged by its current count.
int32_t FrmDrop::Held() const
{
    return GetPlayerInvItemValue(MyIndex, InvNum);
}

// Takes the mode from optText and enables just that mode's input. choice.typedMode has to agree
// with the buttons, since DropConfirm goes by it.
void FrmDrop::ShowMode()
{
    const bool typed = optText->isChecked();
    choice.typedMode = typed;
    for (size_t i = 0; i < kSteps.size(); ++i) {
        cmdPlus[i]->setEnabled(!typed);
        cmdMinus[i]->setEnabled(!typed);
    }
    txtAmount->setEnabled(typed);
}

// The step is added to the current amount and then bounded: from 1, +10 gives 11, or 5 when 5 are
// held; from 1, -1 gives 0 and ends at 1.
void FrmDrop::Step_Click(int32_t delta)
{
    DropStep(choice, delta, Held());
    RefreshAmount();
}

void FrmDrop::OptAdd_Click()
{
    OptAdd->setChecked(true);
    ShowMode();
}

void FrmDrop::optText_Click()
{
    optText->setChecked(true);
    ShowMode();
}

// Bounds the amount before showing it as chosen/held. With nothing held the label reads "1/0", as
// the lower bound is applied last.
void FrmDrop::RefreshAmount()
{
    const int32_t held = Held();
    DropRefreshAmount(choice, held);
    lblAmount->setText(QString::number(choice.amount) + "/" + QString::number(held));
}

void FrmDrop::cmdOk_Click()
{
    // Copied in both modes; in button mode DropConfirm does not look at it and hands it back
    // unchanged.
    choice.text = ToAnsi(txtAmount->text());
    const DropOutcome out = DropConfirm(choice, Held(), ToAnsi(lblName->text()));
    // DropConfirm may have changed the text: a number above the held count comes back as "0" with
    // a status line, while a refused text such as "abc" stays for correction.
    txtAmount->setText(FromAnsi(choice.text));
    lblStatus->setText(FromAnsi(choice.status));
    switch (out.verdict) {
    case DropVerdict::Send:
        // Closed first, so a second OK while the request goes out finds no dialog.
        accept();
        SendDropItem(InvNum, out.amount);
        return;
    case DropVerdict::RefuseBox:
        MsgBox(kDropAmountRefusal, vbOKOnly, GameName);
        return;
    case DropVerdict::Stay:
        return;
    }
}

void FrmDrop::cmdCancel_Click()
{
    reject();
}

FrmDrop *frmDrop() { return g_Form.Get(); }
bool frmDropLoaded() { return g_Form.Loaded(); }

// An open dialog is dropped first, because its InvNum belongs to the old slot and Form_Load must
// run again for the new one.
FrmDrop *LoadDropDialog(int32_t slot)
{
    UnloadDropDialog();
    g_SlotToLoad = slot;
    return frmDrop();
}

void UnloadDropDialog()
{
    g_Form.Unload();
}

void OpenDropDialog(int32_t slot)
{
    FrmDrop *dialog = LoadDropDialog(slot);
    // exec runs its own event loop until accept or reject, so other handlers can run before it
    // returns.
    dialog->exec();
    // Another showing may have replaced it meanwhile; that one unloads itself.
    if (g_Form.Loaded() && frmDrop() == dialog)
        UnloadDropDialog();
}

} // namespace ov
