// The spell editor's window: its two tabs, the type frames, the percent
// modes of the cost and buff bars, the animation preview and the sound test.
#include "editors/frm_spell_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_controls.h"
#include "platform/tick.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"
#include "render/play_sound.h"
#include "render/surfaces.h"

#include <QLabel>

#include <limits>

namespace ov {
namespace {

// Builds the window that edits one spell record and moves values between the record and its
// controls. The constructor makes and wires the widgets, Form_Load sets what depends on game data,
// Fill copies Edit into the controls, Problem checks the typed numbers and Collect writes the
// controls back. The chosen type decides which Extra frame is visible and what Data1 to Data3
// mean, so ShowTypeFrames, Fill and Collect must agree on it. Percent boxes set the limits of
// their bars and must be settled before the values arrive. A timer drives the preview, whose state
// lives outside the form.
FormSlot<FrmSpellEditor> g_Form;

constexpr const char *kForm = "frmSpellEditor";
constexpr int kTextWidth = 20;
// Upper ends of the bars in pairs: the first of a pair holds while the percent box is clear, the
// second while it is ticked. SetPercent switches between them.
constexpr int kCostMax = 999, kCostPercentMax = 100, kBuffMax = 10000, kBuffPercentMax = 255;
// The preview timer's beat in milliseconds, and the last frame column: columns 0 to 15 make one
// cycle of 16 frames.
constexpr int kPreviewMs = 50, kLastFrame = 15;

// The position in this list is the type number stored in the spell, so the order must match the
// kSpell constants: entry 6 is "Give Item" and kSpellGiveItem is 6. An entry added in the middle
// would change the meaning of the later types in saved spells.
const char *const kTypeNames[kSpellTypes] = {
    "Cure (Add HP)", "Warmth (Add MP)", "Burst (Add SP)", "Death (Sub HP)", "Physche (Sub MP)", "Slow (Sub SP)",
    "Give Item", "Warp", "Stun", "Drain (Half Damage Heal Player)", "Poison (Slow Drain)", "Buff", "Mutation",
    "Confusion (Change Target)", "Weapon Power (Damage + Vital)", "Burn (Fast Drain)",
};

QString Plain(int v)
{
    return QString::number(v);
}

// A bar's label with its percent sign while the box is ticked.
std::function<QString(int)> WithPercent(QCheckBox *const &box)
{
    // The lambda holds a reference to the caller's pointer, not a copy, because the bar and its
    // label are made before the box exists. Until then the pointer is null and no sign is added.
    // The argument must therefore be a form member that outlives the label; a local pointer would
    // dangle.
    return [&box](int v) { return BarText(v) + (box && box->isChecked() ? QStringLiteral("%") : QString()); };
}

} // namespace

SpellPreview &SpellPreviewState()
{
    static SpellPreview preview;
    return preview;
}

// Hands the base class a callback that unloads the form slot, then creates the controls. Values
// that depend on loaded tables are left to Form_Load and Fill, so the ranges given here for such
// controls are placeholders.
FrmSpellEditor::FrmSpellEditor() : RecordEditor(EditorKind::Spell, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 7320, Scale::Twips);
    SetHeight(this, 6720, Scale::Twips);
    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", 120, 120, 7080, 5760);
    auto *main = new QWidget;
    auto *extra = new QWidget;
    SSTab1->addTab(main, QStringLiteral("Main"));
    SSTab1->addTab(extra, QStringLiteral("Extra"));
    // Restarts the preview by clearing the cycle count alone; frame and tick stay, so play resumes
    // at the current column. With the cycle bar at 0 the count already equals the goal and nothing
    // plays.
    auto replay = [] { SpellPreviewState().cycle = 0; };

    // ---- Main ----
    auto *general = MakeControl<QGroupBox>(main, "fraGeneral", 120, 120, 6720, 4200, QStringLiteral("General"));
    MakeCaption(general, "Name", 120, 300, 1200);
    txtName = MakeControl<QLineEdit>(general, "txtName", 1380, 240, 3000, 315);
    txtName->setMaxLength(kTextWidth);
    MakeCaption(general, "Type", 120, 660, 1200);
    cmbType = MakeControl<QComboBox>(general, "cmbType", 1380, 600, 3000, 315);
    for (const char *t : kTypeNames)
        cmbType->addItem(QString::fromLatin1(t));
    // A combo box selects its first entry when it is filled, so the choice is cleared again. Fill
    // picks the real type.
    cmbType->setCurrentIndex(-1);
    MakeCaption(general, "Class", 120, 1020, 1200);
    cmbClassReq = MakeControl<QComboBox>(general, "cmbClassReq", 1380, 960, 3000, 315);
    MakeCaption(general, "Guild", 120, 1380, 1200);
    txtGuildReq = MakeControl<QLineEdit>(general, "txtGuildReq", 1380, 1320, 3000, 315);
    txtGuildReq->setMaxLength(kTextWidth);
    MakeCaption(general, "Min Target Level", 4500, 300, 1500);
    txtTargetLevel = MakeControl<QLineEdit>(general, "txtTargetLevel", 4500, 600, 1000, 315, QStringLiteral("0"));
    txtTargetLevel->setEnabled(false);
    BarRow r = MakeBar(general, kForm, "Level Req", "scrlLevelReq", "lblLevelReq", 120, 1800, 0, 999);
    scrlLevelReq = r.bar, lblLevelReq = r.label;
    r = MakeBar(general, kForm, "MAGI Req", "scrlMAGIReq", "lblMAGIReq", 120, 2220, 0, 999);
    scrlMAGIReq = r.bar, lblMAGIReq = r.label;
    // Both members must be null before the bars are made, since the label functions below test
    // them and would otherwise read an uninitialised pointer.
    chkMP = chkHP = nullptr;
    r = MakeBar(general, kForm, "MP Used", "scrlMPUsed", "lblMPUsed", 120, 2640, 0, kCostMax, WithPercent(chkMP));
    scrlMPUsed = r.bar, lblMPUsed = r.label;
    r = MakeBar(general, kForm, "HP Used", "scrlHPUsed", "lblHPUsed", 120, 3060, 0, kCostMax, WithPercent(chkHP));
    scrlHPUsed = r.bar, lblHPUsed = r.label;
    chkMP = MakeControl<QCheckBox>(general, "chkMP", 5400, 2640, 900, 255, QStringLiteral("%"));
    chkHP = MakeControl<QCheckBox>(general, "chkHP", 5400, 3060, 900, 255, QStringLiteral("%"));
    r = MakeBar(general, kForm, "Range", "scrlRange", "lblRange", 120, 3480, 0, 999);
    scrlRange = r.bar, lblRange = r.label;
    MakeCaption(main, "Casting Speed (Milliseconds)", 120, 4500, 2600);
    txtCastingTime = MakeControl<QLineEdit>(main, "txtCastingTime", 2760, 4440, 1500, 315, QStringLiteral("0"));
    chkCastMoving = MakeControl<QCheckBox>(main, "chkCastMoving", 120, 4920, 3000, 255,
                                           QStringLiteral("Cannot Cast While Moving"));
    chkCastFreeze = MakeControl<QCheckBox>(main, "chkCastFreeze", 3240, 4920, 2400, 255,
                                           QStringLiteral("Freeze After Cast"));
    chkCastMoving->setEnabled(false);
    chkCastFreeze->setEnabled(false);

    // ---- Extra ----
    fraSpellSFX = MakeControl<QGroupBox>(extra, "fraSpellSFX", 120, 120, 6720, 960, QStringLiteral("Spell SFX"));
    MakeCaption(fraSpellSFX, "Sound to play when spell is cast :", 120, 260, 3600);
    r = MakeBar(fraSpellSFX, kForm, "", "scrlSpellSFX", "lblSpellSFX", -1140, 600, 0, 100);
    scrlSpellSFX = r.bar, lblSpellSFX = r.label;
    scrlSpellSFX->setPageStep(10);
    cmdTest = MakeControl<QPushButton>(fraSpellSFX, "cmdTest", 5400, 540, 1080, 315, QStringLiteral("Test"));

    auto *animation = MakeControl<QGroupBox>(extra, "fraAnimation", 120, 1200, 6720, 1560, QStringLiteral("Animation"));
    r = MakeBar(animation, kForm, "Animation", "scrlSpellAnim", "lblSpellAnim", 120, 300, 0, 255, Plain, replay);
    scrlSpellAnim = r.bar, lblSpellAnim = r.label;
    r = MakeBar(animation, kForm, "", "scrlSpellTime", "lblSpellTime", 120, 720, 0, 500,
                [](int v) { return QStringLiteral("Time: %1").arg(v); }, replay, QStringLiteral("Time: 40"));
    scrlSpellTime = r.bar, lblSpellTime = r.label;
    // The word follows the number: 1 gives "Cycle Animation 1 Time", 0 and 3 give "Cycle Animation
    // 0 Times" and "Cycle Animation 3 Times".
    r = MakeBar(animation, kForm, "", "scrlSpellDone", "lblSpellDone", 120, 1140, 0, 10,
                [](int v) { return QStringLiteral("Cycle Animation %1 %2").arg(v).arg(v == 1 ? "Time" : "Times"); },
                replay, QStringLiteral("Cycle Animation 1 Time"));
    scrlSpellDone = r.bar, lblSpellDone = r.label;
    // These two labels hold their caption and value in one text, so they need more width than a
    // bare number.
    for (ClickLabel *l : {lblSpellTime, lblSpellDone})
        SetWidth(l, 2200, Scale::Twips);
    Command1 = MakeControl<QPushButton>(animation, "Command1", 5400, 1080, 1080, 315, QStringLiteral("Refresh"));
    auto *box = MakeControl<QFrame>(animation, "Picture2", 6000, 300, 540, 540);
    box->setFrameShape(QFrame::Box);
    picSpell = MakeControl<PictureForm>(box, "picSpell", 30, 30, 480, 480);
    SetBackColor(picSpell, Qt::black);

    // The type frames share one place.
    const double typeTop = 2880, typeHeight = 2640;
    fraVitals = MakeControl<QGroupBox>(extra, "fraVitals", 120, typeTop, 6720, typeHeight, QStringLiteral("Vitals Data"));
    r = MakeBar(fraVitals, kForm, "", "scrlVitalMod", "lblVitalMod", 120, 600, 0, 9999);
    scrlVitalMod = r.bar, lblVitalMod = r.label;
    Label4 = MakeControl<ClickLabel>(fraVitals, "Label4", 120, 300, 1500, 255, QStringLiteral("Vital Mod"));
    lblDurationLabel = MakeControl<ClickLabel>(fraVitals, "lblDurationLabel", 120, 1020, 2400, 255,
                                               QStringLiteral("Duration (Per 5 sec.)"));
    r = MakeBar(fraVitals, kForm, "", "scrlDuration", "lblDuration", 120, 1320, 0, 9999);
    scrlDuration = r.bar, lblDuration = r.label;

    fraGiveItem = MakeControl<QGroupBox>(extra, "fraGiveItem", 120, typeTop, 6720, typeHeight, QStringLiteral("Give Item"));
    cmbItem = MakeControl<QComboBox>(fraGiveItem, "cmbItem", 120, 300, 4000, 315);
    r = MakeBar(fraGiveItem, kForm, "Value", "scrlItemValue", "lblItemValue", 120, 780, 0, 32767);
    scrlItemValue = r.bar, lblItemValue = r.label;

    fraWarp = MakeControl<QGroupBox>(extra, "fraWarp", 120, typeTop, 6720, typeHeight, QStringLiteral("Warp Spell"));
    // The range 1 to 1 is a placeholder until Form_Load puts in the real number of maps.
    r = MakeBar(fraWarp, kForm, "Map #", "scrlMapNum", "lblMapNum", 120, 300, 1, 1, Plain);
    scrlMapNum = r.bar, lblMapNum = r.label;
    r = MakeBar(fraWarp, kForm, "X", "scrlMapX", "lblMapX", 120, 720, 0, 15, Plain);
    scrlMapX = r.bar, lblMapX = r.label;
    r = MakeBar(fraWarp, kForm, "Y", "scrlMapY", "lblMapY", 120, 1140, 0, 11, Plain);
    scrlMapY = r.bar, lblMapY = r.label;

    fraBuff = MakeControl<QGroupBox>(extra, "fraBuff", 120, typeTop, 6720, typeHeight, QStringLiteral("Buff"));
    // Cleared for the same reason as the cost boxes: each buff bar's label function looks at its
    // box before the loop has made it.
    chkBStr = chkBDef = chkBSpeed = chkBMagic = nullptr;
    // One row of the buff frame: the object names and the addresses of the form members that
    // receive the widgets, so that a single loop can build the four rows.
    struct BuffRow {
        const char *caption, *box, *bar, *label;
        QCheckBox **boxMember;
        QScrollBar **barMember;
        ClickLabel **labelMember;
    };
    const BuffRow buffs[] = {
        {"Strength", "chkBStr", "scrlBStr", "lblBStr", &chkBStr, &scrlBStr, &lblBStr},
        {"Defense", "chkBDef", "scrlBDef", "lblBDef", &chkBDef, &scrlBDef, &lblBDef},
        {"Speed", "chkBSpeed", "scrlBSpeed", "lblBSpeed", &chkBSpeed, &scrlBSpeed, &lblBSpeed},
        {"Magic", "chkBMagic", "scrlBMagic", "lblBMagic", &chkBMagic, &scrlBMagic, &lblBMagic},
    };
    // Rows are 360 twips apart: the four buffs sit at 300, 660, 1020 and 1380. The loop leaves top
    // at 1740 for the sprite line, and the time bar follows at 2160. A fifth buff would push both
    // down and out of the frame's 2640.
    double top = 300;
    for (const BuffRow &b : buffs) {
        // Dereferencing boxMember yields the form's own member, so the reference kept by
        // WithPercent stays valid after this local table is gone and sees the box assigned two
        // lines below.
        r = MakeBar(fraBuff, kForm, b.caption, b.bar, b.label, 120, top, 0, kBuffMax, WithPercent(*b.boxMember));
        *b.barMember = r.bar, *b.labelMember = r.label;
        *b.boxMember = MakeControl<QCheckBox>(fraBuff, b.box, 5400, top, 900, 255, QStringLiteral("%"));
        top += 360;
    }
    MakeCaption(fraBuff, "Sprite:", 120, top, 1200);
    txtBSprite = MakeControl<QLineEdit>(fraBuff, "txtBSprite", 1380, top - 30, 900, 315, QStringLiteral("0"));
    txtBSprite->setMaxLength(4);
    r = MakeBar(fraBuff, kForm, "", "scrlBTime", "LblBTime", 120, top + 420, 0, 1500,
                [](int v) { return QStringLiteral("Time: %1 (Sec)").arg(BarText(v)); }, {},
                QStringLiteral("Time: 0 (Sec)"));
    scrlBTime = r.bar, LblBTime = r.label;
    SetWidth(LblBTime, 2200, Scale::Twips);
    // The four frames lie on top of each other, so they start hidden and ShowTypeFrames uncovers
    // the one that fits the type.
    for (QGroupBox *f : {fraVitals, fraGiveItem, fraWarp, fraBuff})
        f->hide();

    PlaceNotice(120, 5940, 4200, 660);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 4440, 6000, 1320, 435, QStringLiteral("Ok"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 5880, 6000, 1320, 435, QStringLiteral("Cancel"));
    WireSave(cmdOk, "cmdOk_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");

    // Each percent box switches its bar between points and percent.
    const std::tuple<QCheckBox *, QScrollBar *, ClickLabel *, int, int> modes[] = {
        {chkMP, scrlMPUsed, lblMPUsed, kCostMax, kCostPercentMax},
        {chkHP, scrlHPUsed, lblHPUsed, kCostMax, kCostPercentMax},
        {chkBStr, scrlBStr, lblBStr, kBuffMax, kBuffPercentMax},
        {chkBDef, scrlBDef, lblBDef, kBuffMax, kBuffPercentMax},
        {chkBSpeed, scrlBSpeed, lblBSpeed, kBuffMax, kBuffPercentMax},
        {chkBMagic, scrlBMagic, lblBMagic, kBuffMax, kBuffPercentMax},
    };
    // The table above copies pointer values, so it has to be built after the boxes, bars and
    // labels exist; built earlier it would hold nulls.
    for (const auto &mode : modes) {
        // Plain copies: lambdas may not capture structured bindings everywhere.
        QCheckBox *check = std::get<0>(mode);
        QScrollBar *bar = std::get<1>(mode);
        ClickLabel *label = std::get<2>(mode);
        const int absolute = std::get<3>(mode), percent = std::get<4>(mode);
        // Gives Guard a procedure name for the box at hand, such as "chkMP_Click" for chkMP.
        const std::string procedure = check->objectName().toStdString() + "_Click";
        // Captures by value, because the loop's locals are gone when the signal comes. The signal
        // also comes when code changes the box, which Fill relies on to set the bar's range.
        connect(check, &QCheckBox::stateChanged, this, [=, this] {
            Guard(kForm, procedure, [=, this] { SetPercent(check, bar, label, absolute, percent); });
        });
    }
    // Connected after the list was filled and cleared, so those index changes do not run
    // ShowTypeFrames on a half-built form.
    connect(cmbType, &QComboBox::currentIndexChanged, this,
            [this] { Guard(kForm, "cmbType_Click", [this] { ShowTypeFrames(); }); });
    connect(cmdTest, &QPushButton::clicked, this, [this] { Guard(kForm, "cmdTest_Click", [this] { TestSound(); }); });
    connect(Command1, &QPushButton::clicked, this, [replay] { Guard(kForm, "Command1_Click", replay); });
    // The form is the timer's parent and deletes it. The timer stands still until Opened starts
    // it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kPreviewMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Guard(kForm, "Timer1_Timer", [this] { PreviewStep(); }); });
}

// Finishes the controls that need the game's name, the map count and the item table.
void FrmSpellEditor::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Spell Editor)"));
    // The upper end never falls below 1, so a map count of 0 still gives a valid range.
    scrlMapNum->setRange(1, MAX_MAPS > 1 ? MAX_MAPS : 1);
    // The labels are written directly because a bar whose value does not change emits no signal
    // that would refresh them.
    lblMapNum->setText(Plain(scrlMapNum->value()));
    lblMapX->setText(Plain(scrlMapX->value()));
    lblMapY->setText(Plain(scrlMapY->value()));
    // Fill and Collect use the list position as the item number, so "No Item" has to stay at
    // position 0 and the items must follow by number without gaps.
    FillNumberedList(cmbItem, "No Item", 1, Item.Last, [](int32_t n) { return Item[n].Name.Trimmed(); });
}

// Moves a bar between its two ranges. A cost of 250 becomes 100 when the box is ticked; clearing
// the box raises the limit to 999 again but leaves the value at 100, since the old one is not
// kept.
void FrmSpellEditor::SetPercent(QCheckBox *box, QScrollBar *bar, ClickLabel *label, int absolute, int percent)
{
    if (box->isChecked()) {
        if (bar->value() > percent)
            bar->setValue(percent);
        bar->setMaximum(percent);
    } else {
        bar->setMaximum(absolute);
    }
    // Written here as well as by the bar, since a value such as 40 stays 40 through the switch and
    // emits no signal, while its percent sign has to appear or vanish.
    label->setText(BarText(bar->value()) + (box->isChecked() ? QStringLiteral("%") : QString()));
}

// Shows the frame that fits the chosen type. It runs on a change of the type box and directly from
// Fill. A type without a frame of its own, or no choice at all, gets the vitals frame.
void FrmSpellEditor::ShowTypeFrames()
{
    const int t = cmbType->currentIndex();
    fraBuff->hide();
    // Returns early: the captions and duration controls set below belong to the vitals frame,
    // which is hidden here, and are set anew when another type is chosen.
    if (t == kSpellGiveItem) {
        fraVitals->hide();
        fraWarp->hide();
        fraGiveItem->show();
        return;
    }
    const bool stun = t == kSpellStun;
    Label4->setText(stun ? QStringLiteral("Stun (Secs)") : QStringLiteral("Vital Mod"));
    fraVitals->setTitle(stun ? QStringLiteral("Stun") : QStringLiteral("Vitals Data"));
    // Poison and Burn are the types whose Data2 holds a duration; Fill and Collect test the same
    // pair, so a new lasting type must be added in all three places.
    const bool lasting = t == kSpellPoison || t == kSpellBurn;
    for (QWidget *w : {static_cast<QWidget *>(lblDurationLabel), static_cast<QWidget *>(lblDuration),
                       static_cast<QWidget *>(scrlDuration)})
        w->setVisible(lasting);
    fraGiveItem->hide();
    fraWarp->setVisible(t == kSpellWarp);
    fraVitals->setVisible(t != kSpellWarp);
    // Comes last because the lines above have just shown the vitals frame for these two types.
    // Both share the buff frame and differ in its title.
    if (t == kSpellBuff || t == kSpellMutation) {
        fraVitals->hide();
        fraWarp->hide();
        fraBuff->setTitle(t == kSpellBuff ? QStringLiteral("Buff") : QStringLiteral("Mutation"));
        fraBuff->show();
    }
}

// Loads the record in Edit into the controls. The order matters: the class list before the class
// is looked up, the percent boxes before their bars, and the type before its data.
void FrmSpellEditor::Fill()
{
    FillClassList(cmbClassReq);
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    const int entry = ClassListEntry(cmbClassReq, Edit.ClassReq);
    if (entry < 0)
        Notice("Class requirement " + std::to_string(Edit.ClassReq) +
               " names no class in the list: shown as All Classes, and saved so.");
    // A class the list does not hold falls back to entry 0, which Collect would then store.
    cmbClassReq->setCurrentIndex(entry < 0 ? 0 : entry);
    txtGuildReq->setText(FromAnsi(Edit.GuildReq.Trimmed()));
    // Reads the bar's limits at the moment of the call, so they must be final by then. With the MP
    // box ticked, a stored cost of 250 is fitted to 0 to 100, otherwise to 0 to 999.
    auto bar = [this](QScrollBar *b, const char *what, int64_t v) {
        SetScrollValue(b, Fit(what, v, b->minimum(), b->maximum()));
    };
    bar(scrlLevelReq, "Level requirement", Edit.LevelReq);
    // The percent boxes first: each puts its bar into its range before the value comes.
    const std::pair<QCheckBox *, std::pair<const char *, int64_t>> boxes[] = {
        {chkMP, {"MP percent switch", Edit.MPPercent}},
        {chkHP, {"HP percent switch", Edit.HPPercent}},
        {chkBStr, {"Strength percent switch", Edit.BuffStrPercent}},
        {chkBDef, {"Defense percent switch", Edit.BuffDefPercent}},
        {chkBSpeed, {"Speed percent switch", Edit.BuffSpeedPercent}},
        {chkBMagic, {"Magic percent switch", Edit.BuffMagiPercent}},
    };
    // A box already in the wanted state emits no signal, but its bar then still has the range that
    // goes with that state.
    for (const auto &[box, field] : boxes)
        SetCheckValue(box, Fit(field.first, field.second, 0, 1));
    bar(scrlMPUsed, "MP used", Edit.MPUsed);
    bar(scrlHPUsed, "HP used", Edit.HPUsed);
    cmbType->setCurrentIndex(Fit("Type", Edit.Type, 0, kSpellTypes - 1));
    // Called directly because choosing the index that is already selected emits no signal, and the
    // frames would stay as they were.
    ShowTypeFrames();
    // Read back from the box instead of from Edit, as Fit may have replaced a type outside 0 to
    // 15.
    const int t = cmbType->currentIndex();
    if (t == kSpellGiveItem) {
        cmbItem->setCurrentIndex(Fit("Item", Edit.Data1, 0, cmbItem->count() - 1));
        bar(scrlItemValue, "Item value", Edit.Data2);
    } else if (t == kSpellWarp) {
        bar(scrlMapNum, "Warp map", Edit.Data1);
        bar(scrlMapX, "Warp X", Edit.Data2);
        bar(scrlMapY, "Warp Y", Edit.Data3);
    } else {
        // Types that show no vital bar, such as Buff, still load Data1 into it, because Collect
        // writes Data1 from this bar for them too.
        bar(scrlVitalMod, t == kSpellStun ? "Stun seconds" : "Vital mod", Edit.Data1);
        if (t == kSpellPoison || t == kSpellBurn)
            bar(scrlDuration, "Duration", Edit.Data2);
    }
    bar(scrlSpellSFX, "Sound", Edit.SpellSFX);
    bar(scrlRange, "Range", Edit.Range);
    bar(scrlSpellAnim, "Animation", Edit.SpellAnim);
    bar(scrlSpellTime, "Frame time", Edit.SpellTime);
    bar(scrlSpellDone, "Cycles", Edit.SpellDone);
    txtCastingTime->setText(QString::number(Edit.CastTime));
    bar(scrlBStr, "Strength buff", Edit.BuffSTR);
    bar(scrlBDef, "Defense buff", Edit.BuffDEF);
    bar(scrlBSpeed, "Speed buff", Edit.BuffSPEED);
    bar(scrlBMagic, "Magic buff", Edit.BuffMAGI);
    bar(scrlBTime, "Buff time", Edit.BuffTime);
    txtBSprite->setText(QString::number(Edit.BuffSprite));
    bar(scrlMAGIReq, "MAGI requirement", Edit.MagiReq);
}

// Checks the two typed numbers in their boxes, not in the record; the bars need no check because
// their ranges bound them. An empty refusal means the spell may be saved.
Refusal FrmSpellEditor::Problem(const Rec &) const
{
    // Read with the widest limits so that a number out of range can be told from text that is no
    // number: 3000000000 reaches the second message, "abc" gets the first.
    const auto time = BoxNumber(txtCastingTime, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!time)
        return "The casting time must be a number of milliseconds.";
    if (*time < 0 || *time > std::numeric_limits<int32_t>::max())
        return "Casting time cannot exceed 2147483647!";
    if (!BoxNumber(txtBSprite, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
        return "The buff sprite must be a whole number.";
    return {};
}

// Writes the controls into the record. Data2 and Data3 are written just for the types that use
// them and otherwise keep what the record held.
void FrmSpellEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    r.GuildReq = ToAnsi(txtGuildReq->text());
    r.ClassReq = static_cast<uint8_t>(ChosenClass(cmbClassReq));
    r.LevelReq = scrlLevelReq->value();
    r.MPUsed = static_cast<int16_t>(scrlMPUsed->value());
    r.HPUsed = static_cast<int16_t>(scrlHPUsed->value());
    r.Type = static_cast<uint8_t>(cmbType->currentIndex());
    if (r.Type == kSpellGiveItem) {
        // An empty choice has index -1 and is stored as 0, the "No Item" entry.
        r.Data1 = static_cast<int16_t>(cmbItem->currentIndex() < 0 ? 0 : cmbItem->currentIndex());
        r.Data2 = static_cast<int16_t>(scrlItemValue->value());
    } else {
        r.Data1 = static_cast<int16_t>(scrlVitalMod->value());
    }
    // Has to follow the branch above, which has put the hidden vital bar's value into Data1; for a
    // warp the map number replaces it.
    if (r.Type == kSpellWarp) {
        r.Data1 = static_cast<int16_t>(scrlMapNum->value());
        r.Data2 = static_cast<int16_t>(scrlMapX->value());
        r.Data3 = static_cast<int16_t>(scrlMapY->value());
    }
    if (r.Type == kSpellPoison || r.Type == kSpellBurn)
        r.Data2 = static_cast<int16_t>(scrlDuration->value());
    r.SpellSFX = static_cast<int16_t>(scrlSpellSFX->value());
    r.Range = scrlRange->value();
    r.SpellAnim = scrlSpellAnim->value();
    r.SpellTime = scrlSpellTime->value();
    r.SpellDone = scrlSpellDone->value();
    // The switches are stored beside the bare numbers: 50 with MPPercent set is a share, 50
    // without it is points.
    r.MPPercent = IsTicked(chkMP);
    r.HPPercent = IsTicked(chkHP);
    r.BuffStrPercent = IsTicked(chkBStr);
    r.BuffDefPercent = IsTicked(chkBDef);
    r.BuffSpeedPercent = IsTicked(chkBSpeed);
    r.BuffMagiPercent = IsTicked(chkBMagic);
    // A box Problem() refuses keeps the value it had.
    r.CastTime = static_cast<int32_t>(BoxNumber(txtCastingTime, 0, std::numeric_limits<int32_t>::max())
                                             .value_or(r.CastTime));
    r.BuffSTR = scrlBStr->value();
    r.BuffDEF = scrlBDef->value();
    r.BuffSPEED = scrlBSpeed->value();
    r.BuffMAGI = scrlBMagic->value();
    r.BuffTime = scrlBTime->value();
    // Text that gives no 32-bit whole number leaves the record's sprite as it was, like the
    // casting time above.
    r.BuffSprite = static_cast<int32_t>(
        BoxNumber(txtBSprite, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
            .value_or(r.BuffSprite));
    r.MagiReq = scrlMAGIReq->value();
}

// Runs on each timer beat: stops if there is nothing to play, wraps a finished cycle, advances the
// frame when its time is up, then draws the cell.
void FrmSpellEditor::PreviewStep()
{
    SpellPreview &p = SpellPreviewState();
    const int anim = scrlSpellAnim->value();
    // Animation 0 means none. The count rises by one per cycle, so it meets the bar's number
    // exactly: at 2 the preview rests after two cycles until replay clears the count.
    if (anim <= 0 || p.cycle == scrlSpellDone->value())
        return;
    if (p.frame > kLastFrame) {
        ++p.cycle;
        p.frame = 0;
    }
    const int64_t now = GetTickCount();
    // A frame can change only on a timer beat, so the bar's time is rounded up to the next one: at
    // 40 it changes on every beat of 50 ms, at 120 on about the third.
    if (now > p.tick + scrlSpellTime->value()) {
        p.tick = now;
        ++p.frame;
    }
    // The sheet has one row per animation and one column per frame: frame 3 of animation 2 is the
    // cell at x 96, y 64. The step that raises the frame to 16 gets here before the wrap, at x
    // 512, and the check below skips a cell outside the sheet.
    const QRect cell(p.frame * 32, anim * 32, 32, 32);
    if (SpellSheet.IsNull() || !SpellSheet.Rect().contains(cell))
        return;
    picSpell->DrawOnBox(SpellSheet.Image(), cell, QRect(0, 0, 32, 32));
    picSpell->update();
}

// Builds the file name from the bar's current number, saved or not: 7 plays
// "sfx/magic/magic7.wav".
void FrmSpellEditor::TestSound()
{
    PlaySound("sfx/magic/magic" + std::to_string(scrlSpellSFX->value()) + ".wav");
}

void FrmSpellEditor::Opened()
{
    Timer1->start();
}

// Stops the beats so that no preview step runs for a closed editor. The preview state is left
// alone and carries over to the next opening.
void FrmSpellEditor::Closing()
{
    Timer1->stop();
}

FrmSpellEditor *frmSpellEditor() { return g_Form.Get(); }
bool frmSpellEditorLoaded() { return g_Form.Loaded(); }

void SpellEditorInit()
{
    // EditorIndex is read at this moment, so it must already name the spell to edit.
    frmSpellEditor()->Open(EditorIndex);
}

} // namespace ov
