// The NPC editor's window: the NPC's fields, the name-colour example, the
// sprite preview and the drop panel with its item finder.
#include "editors/frm_npc_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_controls.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"
#include "render/names.h"

#include <QGroupBox>
#include <QLabel>

#include <limits>

namespace ov {
namespace {

// Edits an NPC by two routes. Most fields go from Edit into the controls in Fill, are checked by
// Problem and are read back by Collect. The drops share one set of controls, so StoreDropField
// writes a change straight into Edit.Drop, and ShowDrop loads the drop the bar selects. The flag
// showing_ separates the two directions: while it is set, changes made by code are not stored. A
// timer redraws the sprite preview between Opened and Closing.
FormSlot<FrmNpcEditor> g_Form;

constexpr const char *kForm = "frmNpcEditor";
// Position of "Shop keeper" in kBehaviors; the two must change together, since NpcRangeText
// compares it with the list index.
constexpr int kShopKeeper = 3;
constexpr int kRangeMax = 15;
constexpr int kPreviewMs = 50;
constexpr int kByteMax = 255; // dialogue and quest numbers are one byte in the record
constexpr int kNumberChars = 11; // "-2147483648"
// A double holds 2147483647 exactly, so a number beyond the int32_t range can be compared before
// it is converted.
constexpr double kCountMax = std::numeric_limits<int32_t>::max();

// The index in this table is what the record stores as behaviour; the same holds for the elements
// and spawn times below.
const char *const kBehaviors[] = {"Attack on sight", "Attack when attacked", "Friendly", "Shop keeper", "Guard"};
const char *const kElements[] = {"None", "Earth", "Water", "Fire", "Wind", "Void"};
const char *const kSpawnTimes[] = {"Always", "Day", "Night"};

// Taking the array by reference keeps its length N, so the loop covers the whole table without a
// separate count. The first entry added becomes the current one.
template <size_t N>
QComboBox *List(QWidget *parent, const char *name, double left, double top, const char *const (&texts)[N])
{
    auto *c = MakeControl<QComboBox>(parent, name, left, top, 3600, 315);
    for (const char *t : texts)
        c->addItem(QString::fromLatin1(t));
    return c;
}

// A drop field's number: the text's leading number, 0 when it has none.
int32_t DropNumber(const QLineEdit *box)
{
    // Lenient because it runs on each change while the user types: an emptied box simply stores 0
    // until digits follow.
    return LenientOr<int32_t>(ToAnsi(box->text()), 0);
}

} // namespace

// The range number has two meanings. For a shop keeper it is a facing, so 2 reads "Left" and 7
// reads "Random"; for other behaviours 2 is shown as a plain bar value.
QString NpcRangeText(int behavior, int range)
{
    if (behavior != kShopKeeper)
        return BarText(range);
    static const char *const kFacing[] = {"Down", "Up", "Left", "Right"};
    // The test on both ends also keeps a negative range from indexing before the table.
    return QString::fromLatin1(range >= 0 && range <= 3 ? kFacing[range] : "Random");
}

// Makes the controls first and connects the signals at the end, so building them doesn't reach the
// drop handlers, which would write into Edit.
FrmNpcEditor::FrmNpcEditor() : RecordEditor(EditorKind::Npc, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 10560, Scale::Twips);
    SetHeight(this, 8280, Scale::Twips);

    // ---- The NPC ----
    MakeCaption(this, "Name", 120, 150, 1200);
    txtName = MakeControl<QLineEdit>(this, "txtName", 1380, 120, 3600, 315);
    txtName->setMaxLength(20);
    MakeCaption(this, "Say", 120, 510, 1200);
    txtAttackSay = MakeControl<QLineEdit>(this, "txtAttackSay", 1380, 480, 3600, 315);
    txtAttackSay->setMaxLength(100);
    // The range 0 to 0 is a placeholder; Form_Load sets the real end.
    BarRow r = MakeBar(this, kForm, "Sprite", "scrlSprite", "lblSprite", 120, 900, 0, 0);
    scrlSprite = r.bar, lblSprite = r.label;
    // Makes a caption and a right-aligned box on one line; the caption sits 30 twips lower to
    // level it with the text in the box.
    auto numberRow = [this](const char *caption, const char *name, double top, int chars) {
        MakeCaption(this, caption, 120, top + 30, 2400);
        auto *b = MakeControl<QLineEdit>(this, name, 2580, top, 1500, 315, QStringLiteral("1"));
        b->setMaxLength(chars);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    // Wide enough for any number the record holds, so a stored value is never cut.
    txtStartHP = numberRow("Starting Hitpoints", "txtStartHP", 1260, kNumberChars);
    txtExpGiven = numberRow("Experience Given", "txtExpGiven", 1620, kNumberChars);
    txtSpawnSecs = numberRow("Spawn Rate (in seconds)", "txtSpawnSecs", 1980, kNumberChars);
    MakeCaption(this, "Behavior", 120, 2370, 1200);
    cmbBehavior = List(this, "cmbBehavior", 1380, 2340, kBehaviors);
    // The text function reads cmbBehavior through `this`, so that list has to be made before this
    // bar.
    r = MakeBar(this, kForm, "Range", "scrlRange", "lblRange", 120, 2760, 0, kRangeMax,
                [this](int v) { return NpcRangeText(cmbBehavior->currentIndex(), v); });
    scrlRange = r.bar, lblRange = r.label;
    r = MakeBar(this, kForm, "Critical %", "scrlCriticalHit", "lblCritical", 120, 3120, 0, 100);
    scrlCriticalHit = r.bar, lblCritical = r.label;
    // The user can't move a disabled bar, but Fill can still set it.
    scrlCriticalHit->setEnabled(false);
    r = MakeBar(this, kForm, "STR", "scrlSTR", "lblSTR", 120, 3480, 0, 32700);
    scrlSTR = r.bar, lblSTR = r.label;
    r = MakeBar(this, kForm, "DEF", "scrlDEF", "lblDEF", 120, 3840, 0, 32766);
    scrlDEF = r.bar, lblDEF = r.label;
    r = MakeBar(this, kForm, "Level", "scrlLevel", "lblLevel", 120, 4200, 0, 1000);
    scrlLevel = r.bar, lblLevel = r.label;
    MakeCaption(this, "Script", 120, 4590, 1200);
    cmbScript = MakeControl<QComboBox>(this, "cmbScript", 1380, 4560, 3600, 315);
    MakeCaption(this, "Element", 120, 4950, 1200);
    cmbElement = List(this, "cmbElement", 1380, 4920, kElements);
    MakeCaption(this, "Spawn", 120, 5310, 1200);
    cmbSpawnTime = List(this, "cmbSpawnTime", 1380, 5280, kSpawnTimes);
    MakeCaption(this, "Quest", 120, 5670, 1200);
    cmbQuest = MakeControl<QComboBox>(this, "cmbQuest", 1380, 5640, 3600, 315);

    // ---- Previews ----
    auto *box = MakeControl<QFrame>(this, "Picture2", 5400, 120, 540, 540);
    box->setFrameShape(QFrame::Box);
    // 480 twips are 32 pixels; with a margin of 30 on both sides the picture fills the 540 of its
    // frame.
    picSprite = MakeControl<PictureForm>(box, "picSprite", 30, 30, 480, 480);
    SetBackColor(picSprite, Qt::black);
    chkBubble = MakeControl<QCheckBox>(this, "chkBubble", 6120, 240, 1500, 255, QStringLiteral("Bubble"));
    auto *colour = MakeControl<QGroupBox>(this, "fraNameColor", 5400, 780, 5040, 1020, QStringLiteral("Name Color"));
    lblExampleName = MakeControl<ClickLabel>(colour, "lblExampleName", 120, 260, 4800, 315,
                                             QStringLiteral("Example Name"));
    lblExampleName->setAlignment(Qt::AlignCenter);
    SetForeColor(lblExampleName, Qt::white);
    scrlNameColor = MakeControl<QScrollBar>(colour, "scrlNameColor", 120, 660, 4800, 255, Qt::Horizontal);
    scrlNameColor->setRange(0, 18);

    // ---- Drops ----
    auto *drops = MakeControl<QGroupBox>(this, "fraDrop", 5400, 1920, 5040, 3000, QStringLiteral("Npc Drop"));
    scrlDropItem = MakeControl<QScrollBar>(drops, "scrlDropItem", 120, 300, 3600, 255, Qt::Horizontal);
    // Drops count from 1, and the bar's value is used directly as the index into Edit.Drop.
    // Setting this range moves the value from 0 to 1, before a handler is connected.
    scrlDropItem->setRange(1, MAX_NPC_DROPS);
    lblDropItem = MakeControl<ClickLabel>(drops, "lblDropItem", 3840, 300, 1000, 255,
                                          QStringLiteral("1/%1").arg(MAX_NPC_DROPS));
    MakeCaption(drops, "Item", 120, 720, 900);
    cmbItem = MakeControl<QComboBox>(drops, "cmbItem", 1080, 690, 3800, 315);
    txtSearch = MakeControl<QLineEdit>(drops, "txtSearch", 1080, 1080, 2400, 315);
    txtSearch->setMaxLength(5);
    cmdSearch = MakeControl<QPushButton>(drops, "cmdSearch", 3600, 1080, 1280, 315, QStringLiteral("Find"));
    MakeCaption(drops, "Amount Dropped", 120, 1500, 2400);
    txtValue = MakeControl<QLineEdit>(drops, "txtValue", 2580, 1470, 1500, 315, QStringLiteral("0"));
    MakeCaption(drops, "Drop Item Chance 1 out of", 120, 1860, 2400);
    txtChance = MakeControl<QLineEdit>(drops, "txtChance", 2580, 1830, 1500, 315, QStringLiteral("0"));
    for (QLineEdit *b : {txtValue, txtChance}) {
        b->setMaxLength(kNumberChars);
        b->setAlignment(Qt::AlignRight);
    }

    PlaceNotice(5400, 5040, 5040, 1500);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 5400, 7560, 1560, 435, QStringLiteral("Save"));
    Command1 = MakeControl<QPushButton>(this, "Command1", 7080, 7560, 1800, 435, QStringLiteral("Save and Return"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 9000, 7560, 1440, 435, QStringLiteral("Cancel"));
    WireSave(cmdOk, "cmdOk_Click");
    WireSaveAndReturn(Command1, "Command1_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");

    connect(scrlNameColor, &QScrollBar::valueChanged, this, [this](int code) {
        Guard(kForm, "scrlNameColor_Change", [this, code] { ShowNameColorExample(lblExampleName, code, true); });
    });
    connect(scrlDropItem, &QScrollBar::valueChanged, this,
            [this] { Guard(kForm, "scrlDropItem_Change", [this] { ShowDrop(); }); });
    // This signal and textChanged below also fire when code changes the control, which is why
    // StoreDropField tests showing_. The argument names the field: 0 item, 1 amount, 2 chance.
    connect(cmbItem, &QComboBox::currentIndexChanged, this,
            [this] { Guard(kForm, "cmbItem_Click", [this] { StoreDropField(0); }); });
    connect(txtValue, &QLineEdit::textChanged, this,
            [this] { Guard(kForm, "txtValue_Change", [this] { StoreDropField(1); }); });
    connect(txtChance, &QLineEdit::textChanged, this,
            [this] { Guard(kForm, "txtChance_Change", [this] { StoreDropField(2); }); });
    connect(cmdSearch, &QPushButton::clicked, this,
            [this] { Guard(kForm, "cmdSearch_Click", [this] { FindDropItem(); }); });
    // The form owns the timer. It is only set up here; Opened starts it.
    tmrSprite = new QTimer(this);
    tmrSprite->setObjectName("tmrSprite");
    tmrSprite->setInterval(kPreviewMs);
    connect(tmrSprite, &QTimer::timeout, this,
            [this] { Guard(kForm, "tmrSprite_Timer", [this] { NpcEditorBltSprite(); }); });
}

void FrmNpcEditor::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Npc Editor)"));
    // Must run before Fill, which compares the stored sprite with this maximum: with the
    // constructor's 0 to 0, a sprite above 0 would be taken as past the last one.
    scrlSprite->setRange(0, LastSpriteOfBar());
}

// Writes one field of the selected drop and leaves its other two alone, so nothing has to be
// stored before the bar moves to another drop.
void FrmNpcEditor::StoreDropField(int field)
{
    if (showing_)
        return;
    NpcDropRec &d = Edit.Drop[scrlDropItem->value()];
    // A list without a selection gives -1, stored as 0, "No Item".
    if (field == 0)
        d.Item = std::max(cmbItem->currentIndex(), 0);
    else if (field == 1)
        d.Value = DropNumber(txtValue);
    else
        d.Chance = DropNumber(txtChance);
}

// Loads the selected drop into the shared controls. It reads the bar, so the bar has to be moved
// first.
void FrmNpcEditor::ShowDrop()
{
    const int32_t n = scrlDropItem->value();
    const NpcDropRec &d = Edit.Drop[n];
    // The old value is put back at the end rather than false, because Fill calls this with the
    // flag already set and still needs it afterwards.
    const bool was = showing_;
    showing_ = true;
    txtChance->setText(QString::number(d.Chance));
    cmbItem->setCurrentIndex(d.Item);
    txtValue->setText(QString::number(d.Value));
    lblDropItem->setText(QStringLiteral("%1/%2").arg(n).arg(MAX_NPC_DROPS));
    showing_ = was;
}

void FrmNpcEditor::FindDropItem()
{
    // The search is given the current position and the typed text. With no match the result is
    // negative and the selection stays.
    const int found = FindEntryByName(ListEntries(cmbItem), cmbItem->currentIndex(), ToAnsi(txtSearch->text()));
    if (found >= 0)
        cmbItem->setCurrentIndex(found);
}

void FrmNpcEditor::NpcEditorBltSprite()
{
    // Takes the number from the bar, not from Edit, so moving the bar changes the preview at the
    // next tick, within about 50 ms.
    DrawSpritePreview(picSprite, scrlSprite->value());
}

// The order matters: the lists are filled before an entry is picked, the behaviour is set before
// the range text that depends on it, and the drops are checked against the filled item list before
// the first one is shown.
void FrmNpcEditor::Fill()
{
    showing_ = true; // the lists' refill must not write into drop 1
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    txtAttackSay->setText(FromAnsi(Edit.AttackSay.Trimmed()));
    // Takes the limits from the bar itself, so a range changed in the constructor needs no second
    // change here.
    auto bar = [this](QScrollBar *b, const char *what, int64_t v) {
        SetScrollValue(b, Fit(what, v, b->minimum(), b->maximum()));
    };
    // A sprite too high becomes 0, not the last one: with 40 as the last sprite, a stored 55 gives
    // the notice and shows 0.
    if (Edit.Sprite > scrlSprite->maximum())
        Notice("Sprite " + std::to_string(Edit.Sprite) + " is past the last sprite: shown as 0, and saved so.");
    bar(scrlSprite, "Sprite", Edit.Sprite > scrlSprite->maximum() ? 0 : Edit.Sprite);
    // Each opening fills the lists anew.
    FillNumberedList(cmbScript, "No Script", 1, Script.Last, [](int32_t n) { return Script[n].Name.Trimmed(); });
    FillNumberedList(cmbQuest, "No Quest", 1, Quest.Last, [](int32_t n) { return Quest[n].Name.Trimmed(); });
    FillNumberedList(cmbItem, "No Item", 1, Item.Last, [](int32_t n) { return Item[n].Name.Trimmed(); });
    txtSpawnSecs->setText(QString::number(Edit.SpawnSecs));
    // The upper limit is count() - 1, so this may run only after the list has its entries.
    auto pick = [this](QComboBox *list, const char *what, int64_t v) {
        list->setCurrentIndex(Fit(what, v, 0, list->count() - 1));
    };
    pick(cmbBehavior, "Behaviour", Edit.Behavior);
    pick(cmbScript, "Dialogue", Edit.Script);
    pick(cmbQuest, "Quest", Edit.Quest);
    pick(cmbElement, "Element", Edit.Element);
    pick(cmbSpawnTime, "Spawn time", Edit.SpawnTime);
    bar(scrlNameColor, "Name colour", Edit.NameColor);
    ShowNameColorExample(lblExampleName, scrlNameColor->value(), true);
    bar(scrlRange, "Range", Edit.Range);
    // Set directly because the text depends on the behaviour too: range 2 on both the last NPC and
    // this one moves no bar, yet may now have to read "Left".
    lblRange->setText(NpcRangeText(cmbBehavior->currentIndex(), scrlRange->value()));
    if (Edit.StartHP < 1)
        Notice("Starting hitpoints " + std::to_string(Edit.StartHP) + " shown as 1, and saved so.");
    txtStartHP->setText(QString::number(Edit.StartHP < 1 ? 1 : Edit.StartHP));
    // Shown as stored, even when negative; Problem then refuses the save until the number is
    // changed.
    txtExpGiven->setText(QString::number(Edit.ExpGiven));
    // A drop of an item that no longer exists drops nothing.
    for (int32_t n = 1; n <= MAX_NPC_DROPS; ++n) {
        // A reference into Edit, so the correction lands in what is saved; Collect does not touch
        // the drops.
        NpcDropRec &d = Edit.Drop[n];
        // count() includes "No Item": with 50 items it is 51, so 0 to 50 pass and 51 is reset. The
        // chance is kept.
        if (d.Item < 0 || d.Item >= cmbItem->count()) {
            Notice("Drop " + std::to_string(n) + " names item " + std::to_string(d.Item) +
                   ", which does not exist: shown as No Item with amount 0, and saved so.");
            d.Item = 0;
            d.Value = 0;
        }
    }
    scrlDropItem->setValue(1);
    // Needed besides setValue(1), which sends no signal when the bar already stands at 1.
    ShowDrop();
    // showing_ is still set, so this formatted text isn't parsed and stored as the chance.
    txtChance->setText(BarText(Edit.Drop[1].Chance)); // the first drop's chance as a bar label shows it
    showing_ = false;
    // -1 is the stored form of a tick. Other values show as unticked and are saved as 0.
    chkBubble->setChecked(Edit.Bubble == -1);
    bar(scrlLevel, "Level", Edit.Level);
    bar(scrlSTR, "STR", Edit.STR);
    bar(scrlDEF, "DEF", Edit.DEF);
    // The critical hit rate is not edited here: shown, and saved as received.
    scrlCriticalHit->setValue(std::clamp<int32_t>(Edit.CriticalHit, 0, 100));
}

// Tests the boxes, not the record it is given, since their text may not be a number at all.
Refusal FrmNpcEditor::Problem(const Rec &) const
{
    for (const QLineEdit *box : {txtStartHP, txtExpGiven, txtSpawnSecs}) {
        const auto n = StrictNumber(ToAnsi(box->text()));
        // Empty text, letters, negative numbers and 2147483648 are refused with the same message;
        // 0 and 2147483647 pass.
        if (!n || n->value < 0 || n->value > kCountMax)
            return "Values can not exceed 2147483647!";
    }
    // A list can be longer than one byte counts: entry 300 would turn into 44 in a plain cast and
    // name another record.
    if (cmbScript->currentIndex() > kByteMax || cmbQuest->currentIndex() > kByteMax)
        return "Dialogue and quest numbers above " + std::to_string(kByteMax) + " can not be stored in an NPC.";
    // An empty refusal means there is no objection.
    return {};
}

// Overwrites just the fields that have an editable control; the others in `r` keep what they held.
void FrmNpcEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    r.AttackSay = ToAnsi(txtAttackSay->text());
    r.Sprite = scrlSprite->value();
    // Falls back to the old value for text that is no number or doesn't fit an int32_t. Problem
    // refuses such text, so this is a second barrier.
    auto number = [](const QLineEdit *box, int32_t old) {
        const auto n = StrictNumber(ToAnsi(box->text()));
        return n ? FitTo<int32_t>(*n).value_or(old) : old;
    };
    r.StartHP = number(txtStartHP, r.StartHP);
    r.ExpGiven = number(txtExpGiven, r.ExpGiven);
    r.SpawnSecs = number(txtSpawnSecs, r.SpawnSecs);
    // The max turns the -1 of a list without a selection into 0; cast directly, it would be stored
    // as 255.
    r.Behavior = static_cast<uint8_t>(std::max(cmbBehavior->currentIndex(), 0));
    r.Script = static_cast<uint8_t>(std::clamp(cmbScript->currentIndex(), 0, kByteMax));
    r.Range = scrlRange->value();
    r.Quest = static_cast<uint8_t>(std::clamp(cmbQuest->currentIndex(), 0, kByteMax));
    r.Element = static_cast<uint8_t>(std::max(cmbElement->currentIndex(), 0));
    r.SpawnTime = static_cast<uint8_t>(std::max(cmbSpawnTime->currentIndex(), 0));
    r.STR = scrlSTR->value();
    r.DEF = scrlDEF->value();
    r.Level = scrlLevel->value();
    r.NameColor = static_cast<uint8_t>(scrlNameColor->value());
    r.Bubble = chkBubble->isChecked() ? -1 : 0;
    // The drops are in the copy already; the critical hit rate and the
    // server's two reserved fields go back as they came.
}

void FrmNpcEditor::Opened()
{
    // The preview is redrawn just while the window is open; Closing stops the timer again.
    tmrSprite->start();
}

void FrmNpcEditor::Closing()
{
    tmrSprite->stop();
}

FrmNpcEditor *frmNpcEditor() { return g_Form.Get(); }
bool frmNpcEditorLoaded() { return g_Form.Loaded(); }

// EditorIndex has to name the NPC before this is called, since Open takes it as the record to
// edit. Unlike MoralEditorShow, it leaves Open's second argument at its default.
void NpcEditorInit()
{
    frmNpcEditor()->Open(EditorIndex);
}

} // namespace ov
