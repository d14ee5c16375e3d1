// The quest editor's window: its three tabs, the lists of items, NPCs,
// classes and quests, and the checks of the amount boxes.
#include "editors/frm_quest_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_controls.h"
#include "platform/numbers.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"

#include <QLabel>

#include <limits>

namespace ov {
namespace {

// Builds the quest window and carries one quest between the editor's copy, Edit, and the controls.
// Form_Load prepares the item and quest lists, and Fill then shows the record in them, telling the
// user of values the lists can not show. On the way back Problem names the first entry that can
// not be stored, and Collect writes the controls into a record. The lists must be filled before
// Fill chooses in them, because their lengths are the limits it checks against. The window lives
// in one form slot, and the base class is given the call that unloads it.
FormSlot<FrmQuestEditor> g_Form;

constexpr const char *kForm = "frmQuestEditor";
// A typed amount has nine characters at most, so it can reach 999999999 and stays below the limit
// of a signed 32-bit number.
constexpr int kNameWidth = 20, kTextWidth = 255, kAmountWidth = 9;
// The top of the level, points and sprite bars. Fill checks the points against this same constant,
// so the bar and the check can not drift apart.
constexpr int kBarMax = 999;
// The four statistics a quest gives are bytes in the record: the bars stop there.
constexpr int kStatMax = 255;
// Amounts are stored as int32_t, so a number within this limit passes the cast in Collect
// unchanged.
constexpr int64_t kAmountMax = std::numeric_limits<int32_t>::max();

// Required item k + 1 in the record: item 1 lies among the first fields, items 2 to 5 near the end.
constexpr int32_t QuestRec::*kHas[5] = {&QuestRec::ItemHas1, &QuestRec::ItemHas2, &QuestRec::ItemHas3,
                                        &QuestRec::ItemHas4, &QuestRec::ItemHas5};
// Runs parallel to kHas and kTake: index 1 reaches ItemHas2, ItemHasValue2 and Take2. A change of
// order in one table alone would pair an item with another item's amount or take switch.
constexpr int32_t QuestRec::*kHasValue[5] = {&QuestRec::ItemHasValue1, &QuestRec::ItemHasValue2,
                                             &QuestRec::ItemHasValue3, &QuestRec::ItemHasValue4,
                                             &QuestRec::ItemHasValue5};
constexpr uint8_t QuestRec::*kTake[5] = {&QuestRec::Take1, &QuestRec::Take2, &QuestRec::Take3, &QuestRec::Take4,
                                         &QuestRec::Take5};

// The caption sits 30 twips lower than the box so that their texts line up. The length set here is
// a default, which the constructor lowers for the quest name.
QLineEdit *TextBox(QWidget *parent, const char *name, const char *caption, double top)
{
    MakeCaption(parent, caption, 120, top + 30, 1500);
    auto *box = MakeControl<QLineEdit>(parent, name, 1680, top, 5160, 315);
    box->setMaxLength(kTextWidth);
    return box;
}

// Starts with 0 rather than blank, so the box holds a number before Fill has run.
QLineEdit *AmountBox(QWidget *parent, const char *name, double left, double top)
{
    auto *box = MakeControl<QLineEdit>(parent, name, left, top, 1200, 315, QStringLiteral("0"));
    box->setMaxLength(kAmountWidth);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Shared by the given item list and the five required item lists, so an item reads the same in
// each.
std::string ItemName(int32_t n)
{
    return Item[n].Name.Trimmed();
}

} // namespace

// Creates the controls only; the lists stay empty until Form_Load and Fill. The base class gets a
// function that unloads the slot, so it can close this window without knowing the form's type.
FrmQuestEditor::FrmQuestEditor() : RecordEditor(EditorKind::Quest, kForm, [] { g_Form.Unload(); })
{
    setWindowTitle(FromAnsi(GameName + " (Quest Editor)"));
    SetWidth(this, 7320, Scale::Twips);
    SetHeight(this, 6840, Scale::Twips);
    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", 120, 120, 7080, 4920);
    // The pages start without a parent. addTab hands them to the tab widget, which from then on
    // owns them and the controls placed on them.
    auto *main = new QWidget;
    auto *extra = new QWidget;
    auto *needs = new QWidget;
    SSTab1->addTab(main, QStringLiteral("Main"));
    SSTab1->addTab(extra, QStringLiteral("Extra"));
    SSTab1->addTab(needs, QStringLiteral("Requirements"));

    // ---- Main ----
    txtName = TextBox(main, "txtName", "Quest Name", 120);
    // Must come after TextBox, which has just set the longer limit of 255.
    txtName->setMaxLength(kNameWidth);
    MakeCaption(main, "Npc", 120, 510, 1500);
    cmbNpc = MakeControl<QComboBox>(main, "cmbNpc", 1680, 480, 3000, 315);
    txtNpcSay = TextBox(main, "txtNpcSay", "Npc Say", 840);
    txtHadItem = TextBox(main, "txtHadItem", "Completed", 1200);
    txtNotHadItem = TextBox(main, "txtNotHadItem", "Not Had Item", 1560);
    txtNotReady = TextBox(main, "txtNotReady", "Not Ready", 1920);
    txtCompleted = TextBox(main, "txtCompleted", "Already Done", 2280);
    MakeCaption(main, "Class Req", 120, 2670, 1500);
    cmbClassReq = MakeControl<QComboBox>(main, "cmbClassReq", 1680, 2640, 3000, 315);
    // This BarRow is used again for the bars of the second tab, so its two pointers are copied
    // into the members at once.
    BarRow r = MakeBar(main, kForm, "Level Req", "scrlLevel", "lblLevel", 120, 3060, 0, kBarMax, [](int v) {
        return QString::number(v);
    });
    scrlLevel = r.bar, lblLevel = r.label;
    MakeCaption(main, "On Completion, jump to", 120, 3450, 2400);
    cmbQuest = MakeControl<QComboBox>(main, "cmbQuest", 2520, 3420, 3000, 315);

    // ---- Extra ----
    MakeCaption(extra, "Given Item", 120, 150, 1500);
    cmbItemGet = MakeControl<QComboBox>(extra, "cmbItemGet", 1680, 120, 3000, 315);
    MakeCaption(extra, "Given Value", 120, 510, 1500);
    txtItemGetValue = AmountBox(extra, "txtItemGetValue", 1680, 480);
    // One row of the table below. It holds the addresses of the member pointers, not their values,
    // because the members are still unset when the table is built; the loop writes through these
    // addresses.
    struct Row {
        const char *caption, *bar, *label;
        QScrollBar **barMember;
        ClickLabel **labelMember;
        int max;
    };
    const Row rows[] = {
        {"Strength", "scrlStr", "lblStr", &scrlStr, &lblStr, kStatMax},
        {"Defense", "scrlDef", "lblDef", &scrlDef, &lblDef, kStatMax},
        {"Speed", "scrlSpeed", "lblSpeed", &scrlSpeed, &lblSpeed, kStatMax},
        {"Magi", "scrlMagi", "lblMagi", &scrlMagi, &lblMagi, kStatMax},
        {"Points", "scrlStatGet", "lblStatPoints", &scrlStatGet, &lblStatPoints, kBarMax},
        {"Sprite", "scrlSprite", "lblSprite", &scrlSprite, &lblSprite, kBarMax},
    };
    // The bars start below the two given item rows. Six rows of 390 bring top from 900 to 3240,
    // which is where the experience box then goes; another row in the table moves that box down by
    // itself.
    double top = 900;
    for (const Row &row : rows) {
        r = MakeBar(extra, kForm, row.caption, row.bar, row.label, 120, top, 0, row.max,
                    [](int v) { return QString::number(v); });
        *row.barMember = r.bar, *row.labelMember = r.label;
        top += 390;
    }
    MakeCaption(extra, "Experience", 120, top + 30, 1500);
    txtExpGet = AmountBox(extra, "txtExpGet", 1680, top);

    // ---- Requirements ----
    for (size_t k = 0; k < 5; ++k) {
        // Each required item takes two lines in a block of 840 twips: for k = 2 the list stands at
        // 1800 and its amount at 2190.
        const double y = 120 + 840 * k;
        const std::string n = std::to_string(k + 1);
        auto *caption = MakeControl<QLabel>(needs, "", 120, y + 30, 1500, 255, QString::fromStdString("Req Item " + n));
        caption->setObjectName(QString());
        cmbItemHas[k] = MakeControl<QComboBox>(needs, "cmbItemHas", 1680, y, 3000, 315);
        MakeCaption(needs, "Req Value", 120, y + 420, 1500);
        txtItemHasValue[k] = AmountBox(needs, "txtItemHasValue", 1680, y + 390);
        chkTake[k] = MakeControl<QCheckBox>(needs, "chkTake", 3000, y + 420, 1500, 255, QStringLiteral("Take Item"));
        // The five controls of a kind share one object name, so this property is what tells them
        // apart: index 0 belongs to required item 1.
        for (QWidget *w : {static_cast<QWidget *>(cmbItemHas[k]), static_cast<QWidget *>(txtItemHasValue[k]),
                           static_cast<QWidget *>(chkTake[k])})
            w->setProperty("index", static_cast<int>(k));
    }

    // These switches are children of the window and not of a tab page, so they stay in sight
    // whichever tab is chosen.
    chkHealth = MakeControl<QCheckBox>(this, "chkHealth", 120, 5160, 1500, 255, QStringLiteral("Full Health"));
    chkMana = MakeControl<QCheckBox>(this, "chkMana", 1680, 5160, 1500, 255, QStringLiteral("Full Magic"));
    chkStamina = MakeControl<QCheckBox>(this, "chkStamina", 3240, 5160, 1500, 255, QStringLiteral("Full Stamina"));
    chkOnce = MakeControl<QCheckBox>(this, "chkOnce", 4800, 5160, 1200, 255, QStringLiteral("Once"));
    PlaceNotice(120, 5520, 4200, 1080);
    cmdSubmit = MakeControl<QPushButton>(this, "cmdSubmit", 4440, 6120, 1320, 435, QStringLiteral("Save"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 5880, 6120, 1320, 435, QStringLiteral("Cancel"));
    WireSave(cmdSubmit, "cmdSubmit_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
}

// Fills the lists whose first entry stands for none. That entry takes position 0 and the records
// follow from 1, so a position in these lists is the record number itself, and Fill and Collect
// use it without conversion.
void FrmQuestEditor::Form_Load()
{
    FillNumberedList(cmbItemGet, "No Item", 1, Item.Last, ItemName);
    for (QComboBox *list : cmbItemHas)
        FillNumberedList(list, "No Item", 1, Item.Last, ItemName);
    FillNumberedList(cmbQuest, "No Quest", 1, Quest.Last, [](int32_t n) { return Quest[n].Name.Trimmed(); });
}

// Shows Edit in the controls. Values that do not fit are replaced on the screen by one that does,
// and since Collect reads the controls, the replacement is what a save stores.
void FrmQuestEditor::Fill()
{
    // No caption for a none entry is passed here: for the NPC, none is the index -1, a list with
    // nothing chosen.
    FillNumberedList(cmbNpc, nullptr, 1, Npc.Last, [](int32_t n) { return Npc[n].Name.Trimmed(); });
    FillClassList(cmbClassReq);
    // A class number is not used as a list position directly, so it is looked up. A negative
    // result means that the class is not in the list, and the first entry is taken instead.
    const int entry = ClassListEntry(cmbClassReq, Edit.ClassReq);
    if (entry < 0)
        Notice("Class requirement " + std::to_string(Edit.ClassReq) +
               " names no class in the list: shown as All Classes, and saved so.");
    cmbClassReq->setCurrentIndex(entry < 0 ? 0 : entry);
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));

    // Chooses an entry by record number. The last position is the upper limit: with 501 entries, 0
    // to 500 can be chosen, and 700 is out of range.
    auto pick = [this](QComboBox *list, const std::string &what, int64_t v) {
        list->setCurrentIndex(Fit(what.c_str(), v, 0, list->count() - 1));
    };
    for (size_t k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        pick(cmbItemHas[k], "Required item " + n, Edit.*kHas[k]);
        txtItemHasValue[k]->setText(QString::number(Edit.*kHasValue[k]));
        SetCheckValue(chkTake[k], Fit(("Take switch " + n).c_str(), Edit.*kTake[k], 0, 1));
    }
    pick(cmbItemGet, "Given item", Edit.ItemGet);
    txtItemGetValue->setText(QString::number(Edit.ItemGetValue));
    SetScrollValue(scrlStatGet, Fit("Points", Edit.StatGet, 0, kBarMax));
    txtExpGet->setText(QString::number(Edit.ExpGet));

    // The NPC is kept as the text of its list position; -1 is none.
    const std::string npcText = Edit.QuestNpc.Trimmed();
    // The text must be a number as a whole to count. The wide type lets an overlong number be
    // compared with the list before it is narrowed to int for the index.
    const std::optional<int64_t> npc = StrictTo<int64_t>(npcText);
    if (npc && *npc >= -1 && *npc < cmbNpc->count()) {
        cmbNpc->setCurrentIndex(static_cast<int>(*npc));
    } else {
        Notice("NPC \"" + npcText + "\" is not in the list: shown as none, and saved as -1.");
        cmbNpc->setCurrentIndex(-1);
    }

    txtNpcSay->setText(FromAnsi(Edit.NpcSay.Trimmed()));
    txtHadItem->setText(FromAnsi(Edit.HadItem.Trimmed()));
    txtNotHadItem->setText(FromAnsi(Edit.NotHadItem.Trimmed()));
    txtNotReady->setText(FromAnsi(Edit.NotReady.Trimmed()));
    txtCompleted->setText(FromAnsi(Edit.Completed.Trimmed()));
    // The record holds -1 for on. Any other value shows as off, and Collect then stores it as 0.
    chkOnce->setChecked(Edit.Once == -1);
    SetCheckValue(chkHealth, Fit("Full health switch", Edit.FullHealth, 0, 1));
    SetCheckValue(chkMana, Fit("Full magic switch", Edit.FullMagic, 0, 1));
    SetCheckValue(chkStamina, Fit("Full stamina switch", Edit.FullStamina, 0, 1));
    // Each bar is paired with the name and value for Fit. The limits are read from the bar itself,
    // so a statistic is held to 255 while sprite and level may go to 999.
    const std::pair<QScrollBar *, std::pair<const char *, int64_t>> bars[] = {
        {scrlStr, {"Strength", Edit.StatStr}},     {scrlDef, {"Defense", Edit.StatDef}},
        {scrlSpeed, {"Speed", Edit.StatSpeed}},    {scrlMagi, {"Magi", Edit.StatMagi}},
        {scrlSprite, {"Sprite", Edit.Sprite}},     {scrlLevel, {"Level requirement", Edit.LevelReq}},
    };
    for (const auto &[bar, field] : bars)
        SetScrollValue(bar, Fit(field.first, field.second, bar->minimum(), bar->maximum()));
    // A quest the list does not hold is none, never another quest to chain to.
    if (Edit.NextQuest >= -1 && Edit.NextQuest < cmbQuest->count()) {
        // A stored -1 is let through as well: it leaves the list without a choice, and Collect
        // writes -1 back.
        cmbQuest->setCurrentIndex(Edit.NextQuest);
    } else {
        Notice("Next quest " + std::to_string(Edit.NextQuest) + " is not in the list: shown as No Quest, and saved so.");
        cmbQuest->setCurrentIndex(0);
    }
}

// Reads the controls and not the record it is given, because a record of int32_t fields could no
// longer show that a box held unreadable text. The first failing test decides the message; an
// empty Refusal means that nothing stands in the way.
Refusal FrmQuestEditor::Problem(const Rec &) const
{
    if (!BoxNumber(txtItemGetValue, 0, kAmountMax))
        return {"ItemGetValue must be between 0 and 2147483647.", kProgramTitle};
    if (!BoxNumber(txtExpGet, 0, kAmountMax))
        return "Experience must be between 0 and 2147483647!";
    for (const QLineEdit *box : txtItemHasValue)
        if (!BoxNumber(box, 0, kAmountMax))
            return {"Values must be between 0 and 2147483647.", kProgramTitle};
    // NextQuest is a signed 16-bit field. Quest 32768 would turn into -32768 when narrowed, so it
    // is refused here by its number.
    if (cmbQuest->currentIndex() > std::numeric_limits<int16_t>::max())
        return "Quest " + std::to_string(cmbQuest->currentIndex()) +
               " cannot follow: a quest can name the quests up to 32767 only.";
    return {};
}

// Writes each control into r. List positions go in as record numbers, which holds only as long as
// Form_Load keeps the none entry at position 0.
void FrmQuestEditor::Collect(Rec &r)
{
    // A box without a number in range leaves the amount that r already holds, so unreadable text
    // never becomes a 0 in the record.
    auto amount = [](const QLineEdit *box, int32_t was) {
        return static_cast<int32_t>(BoxNumber(box, 0, kAmountMax).value_or(was));
    };
    r.Name = ToAnsi(txtName->text());
    for (size_t k = 0; k < 5; ++k) {
        r.*kHas[k] = cmbItemHas[k]->currentIndex();
        r.*kHasValue[k] = amount(txtItemHasValue[k], r.*kHasValue[k]);
        r.*kTake[k] = static_cast<uint8_t>(CheckValue(chkTake[k]));
    }
    r.ItemGet = cmbItemGet->currentIndex();
    r.ItemGetValue = amount(txtItemGetValue, r.ItemGetValue);
    r.StatGet = scrlStatGet->value();
    r.ExpGet = amount(txtExpGet, r.ExpGet);
    // The position is stored as text, the form in which Fill reads it back: "4" for position 4,
    // and "-1" when nothing is chosen.
    r.QuestNpc = std::to_string(cmbNpc->currentIndex());
    r.NpcSay = ToAnsi(txtNpcSay->text());
    r.HadItem = ToAnsi(txtHadItem->text());
    r.NotHadItem = ToAnsi(txtNotHadItem->text());
    r.NotReady = ToAnsi(txtNotReady->text());
    r.Completed = ToAnsi(txtCompleted->text());
    r.FullHealth = static_cast<uint8_t>(CheckValue(chkHealth));
    r.FullMagic = static_cast<uint8_t>(CheckValue(chkMana));
    r.FullStamina = static_cast<uint8_t>(CheckValue(chkStamina));
    // Written as -1 and not 1, because Fill takes only -1 as on.
    r.Once = chkOnce->isChecked() ? -1 : 0;
    // The four statistic bars end at 255, so these casts to a byte lose nothing. Raising their
    // limit would make 256 wrap to 0 here.
    r.StatStr = static_cast<uint8_t>(scrlStr->value());
    r.StatDef = static_cast<uint8_t>(scrlDef->value());
    r.StatSpeed = static_cast<uint8_t>(scrlSpeed->value());
    r.StatMagi = static_cast<uint8_t>(scrlMagi->value());
    r.Sprite = scrlSprite->value();
    r.LevelReq = scrlLevel->value();
    // Asks for the class behind the chosen entry and not for the entry's position, the counterpart
    // of ClassListEntry in Fill.
    r.ClassReq = static_cast<uint8_t>(ChosenClass(cmbClassReq));
    // The same limit as in Problem, kept here so that the cast can not wrap; beyond it, r keeps
    // the next quest it had.
    if (cmbQuest->currentIndex() <= std::numeric_limits<int16_t>::max())
        r.NextQuest = static_cast<int16_t>(cmbQuest->currentIndex());
}

FrmQuestEditor *frmQuestEditor() { return g_Form.Get(); }
// Asks the slot for its state without calling Get, so a caller can test for the window without
// requesting it.
bool frmQuestEditorLoaded() { return g_Form.Loaded(); }

void QuestEditorInit()
{
    frmQuestEditor()->Open(EditorIndex);
}

} // namespace ov
