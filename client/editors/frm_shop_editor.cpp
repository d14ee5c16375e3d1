// The shop editor's window: the shop's own fields, the trade list and the
// fields of the chosen slot.
#include "editors/frm_shop_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"

#include <QLabel>

#include <limits>

namespace ov {
namespace {

// Edits one shop through two layers of fields. Fill puts the shop's own values from Edit into the
// boxes, and Collect writes them into the record it is given, with Problem holding the checks on
// the boxes. Trade slots take a separate path: LoadSlot copies the chosen slot of Edit into the
// lower fields, and UpdateSlot writes them back into Edit and rebuilds the list. Both work on the
// current row of lstTradeItem, where row 0 is slot 1. Ticking chkValue runs UseItemValue, which
// fixes the payment to item 1 at the wanted item's ShopValue.
FormSlot<FrmShopEditor> g_Form;

constexpr const char *kForm = "frmShopEditor";
// Three characters still admit a rate such as 999, so the length limit doesn't replace the range
// check in Problem.
constexpr int kNameWidth = 20, kSayWidth = 100, kRateWidth = 3;
// The largest value an int32_t holds, which lets UpdateSlot narrow an accepted number without
// loss.
constexpr int64_t kAmountMax = std::numeric_limits<int32_t>::max();

// The position in this table is the number stored as the shop's Type: 0 is "Sold Items" and 11 is
// "All Items". Moving or inserting an entry would change the meaning of shops already saved.
const char *const kShopTypes[] = {"Sold Items", "None",     "Weapons",  "Armor",  "Helmets", "Shields",
                                  "Potions",    "Keys",     "Currency", "Spells", "Books",   "All Items"};

std::string ItemName(int32_t n)
{
    return Item.Has(n) ? Item[n].Name.Trimmed() : "(item " + std::to_string(n) + ")";
}

// Selects the list position of a stored item number; a number outside the list shows as none.
void PickItem(QComboBox *list, int32_t n)
{
    // With 101 entries the positions run from 0 to 100, so both 101 and -1 select entry 0.
    list->setCurrentIndex(n >= 0 && n < list->count() ? n : 0);
}

} // namespace

// The slot number is used as an index without a check, so the caller must pass a valid one. Slot 3
// giving 1 Sword for 50 Gold reads "3: 50 Gold for 1 Sword"; with a second payment of 2 Gems it
// reads "3: 50 Gold and 2 Gems for 1 Sword".
std::string TradeSlotLine(const ShopRec &shop, int32_t s)
{
    const TradeItemRec &t = shop.TradeSlot[s];
    const std::string n = std::to_string(s) + ": ";
    const std::string get = " for " + std::to_string(t.GetValue) + " " + ItemName(t.GetItem);
    // The second payment shows only when both its item and its amount are at least 1; otherwise
    // the line falls through to the single-payment form.
    if (t.GiveItem2 >= 1 && t.GiveValue2 >= 1 && t.GetItem >= 1 && t.GiveItem >= 1)
        return n + std::to_string(t.GiveValue) + " " + ItemName(t.GiveItem) + " and " + std::to_string(t.GiveValue2) +
               " " + ItemName(t.GiveItem2) + get;
    // Only the item numbers decide whether a slot counts as empty, so an amount of 0 is still
    // listed as a trade.
    if (t.GetItem >= 1 && t.GiveItem >= 1)
        return n + std::to_string(t.GiveValue) + " " + ItemName(t.GiveItem) + get +
               (shop.ItemValue[s] >= 1 ? " (Item Value)" : "");
    return "Empty Trade Slot";
}

// The function handed to the base class empties g_Form, so the next call of frmShopEditor() goes
// through an unloaded slot.
FrmShopEditor::FrmShopEditor() : RecordEditor(EditorKind::Shop, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 9600, Scale::Twips);
    SetHeight(this, 7560, Scale::Twips);
    MakeCaption(this, "Name", 120, 150, 1500);
    txtName = MakeControl<QLineEdit>(this, "txtName", 1560, 120, 3000, 315);
    txtName->setMaxLength(kNameWidth);
    MakeCaption(this, "Join Say", 120, 510, 1500);
    txtJoinSay = MakeControl<QLineEdit>(this, "txtJoinSay", 1560, 480, 7800, 315);
    txtJoinSay->setMaxLength(kSayWidth);
    MakeCaption(this, "Leave Say", 120, 870, 1500);
    txtLeaveSay = MakeControl<QLineEdit>(this, "txtLeaveSay", 1560, 840, 7800, 315);
    txtLeaveSay->setMaxLength(kSayWidth);
    chkFixesItems = MakeControl<QCheckBox>(this, "chkFixesItems", 120, 1260, 1500, 255, QStringLiteral("Fixes Items"));
    chkBank = MakeControl<QCheckBox>(this, "chkBank", 1680, 1260, 1200, 255, QStringLiteral("Bank"));
    MakeCaption(this, "Buy Rate (From Players)", 3000, 1260, 2100);
    txtBuyRate = MakeControl<QLineEdit>(this, "txtBuyRate", 5160, 1230, 600, 315);
    MakeCaption(this, "%", 5820, 1260, 200);
    MakeCaption(this, "Sell Rate (To Players)", 3000, 1620, 2100);
    txtSellRate = MakeControl<QLineEdit>(this, "txtSellRate", 5160, 1590, 600, 315);
    MakeCaption(this, "%", 5820, 1620, 200);
    for (QLineEdit *rate : {txtBuyRate, txtSellRate}) {
        rate->setMaxLength(kRateWidth);
        rate->setAlignment(Qt::AlignRight);
    }
    MakeCaption(this, "Shop Buys", 6240, 1260, 1500);
    cmbType = MakeControl<QComboBox>(this, "cmbType", 6240, 1560, 3120, 315);
    for (const char *t : kShopTypes)
        cmbType->addItem(QString::fromLatin1(t));

    lstTradeItem = MakeControl<QListWidget>(this, "lstTradeItem", 120, 2040, 9240, 2400);

    // The chosen slot's fields.
    auto itemRow = [this](const char *caption, const char *list, const char *box, double top, QComboBox *&l,
                          QLineEdit *&b) {
        MakeCaption(this, caption, 120, top + 30, 1500);
        l = MakeControl<QComboBox>(this, list, 1560, top, 3600, 315);
        b = MakeControl<QLineEdit>(this, box, 5280, top, 1200, 315, QStringLiteral("1"));
        b->setAlignment(Qt::AlignRight);
    };
    // Each call sets the list and box members through references, so these three lines must run
    // before anything uses those members.
    itemRow("Item Give", "cmbItemGive", "txtItemGiveValue", 4560, cmbItemGive, txtItemGiveValue);
    itemRow("Item Give2", "cmbItem2Give", "txtItem2GiveValue", 4920, cmbItem2Give, txtItem2GiveValue);
    itemRow("Item Get", "cmbItemGet", "txtItemGetValue", 5280, cmbItemGet, txtItemGetValue);
    MakeCaption(this, "Class", 120, 5670, 1500);
    cmbClass = MakeControl<QComboBox>(this, "cmbClass", 1560, 5640, 3600, 315);
    MakeCaption(this, "Level Required", 5280, 5670, 1400);
    txtLevelReq = MakeControl<QLineEdit>(this, "txtLevelReq", 6720, 5640, 900, 315, QStringLiteral("1"));
    txtLevelReq->setAlignment(Qt::AlignRight);
    chkValue = MakeControl<QCheckBox>(this, "chkValue", 6600, 4560, 2000, 255, QStringLiteral("Use Item Value"));
    chkValue->setToolTip(
        QStringLiteral("Uses the item value and automatically updates shop price when the item value changes."));
    cmdUpdate = MakeControl<QPushButton>(this, "cmdUpdate", 6600, 5040, 1320, 375, QStringLiteral("Update "));
    cmdUpdate->setEnabled(false);

    PlaceNotice(120, 6060, 6000, 1320);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 6600, 6900, 1320, 435, QStringLiteral("Ok"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 8040, 6900, 1320, 435, QStringLiteral("Cancel"));
    WireSave(cmdOk, "cmdOk_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");

    connect(lstTradeItem, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(kForm, "lstTradeItem_DblClick", [this] { LoadSlot(); }); });
    // Nothing chosen, nothing to update.
    connect(lstTradeItem, &QListWidget::currentRowChanged, this, [this](int row) { cmdUpdate->setEnabled(row >= 0); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { Guard(kForm, "cmdUpdate_Click", [this] { UpdateSlot(); }); });
    // stateChanged also fires when code changes the tick, so setChecked in LoadSlot and in
    // UseItemValue itself runs the handler too.
    connect(chkValue, &QCheckBox::stateChanged, this,
            [this] { Guard(kForm, "chkValue_Click", [this] { UseItemValue(); }); });
}

void FrmShopEditor::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Shop Editor)"));
}

void FrmShopEditor::UpdateShopTradeList()
{
    // The row is read before clear(), which drops the current row. Setting it again at the end
    // also brings cmdUpdate back to the right state through currentRowChanged; -1 leaves nothing
    // chosen.
    const int chosen = lstTradeItem->currentRow();
    lstTradeItem->clear();
    for (int32_t s = 1; s <= MAX_SHOP_TRADES; ++s)
        lstTradeItem->addItem(FromAnsi(TradeSlotLine(Edit, s)));
    lstTradeItem->setCurrentRow(chosen);
}

void FrmShopEditor::LoadSlot()
{
    // With no row chosen currentRow() is -1, which gives slot 0, and the Has check then leaves the
    // fields untouched.
    const int s = lstTradeItem->currentRow() + 1;
    if (!Edit.TradeSlot.Has(s))
        return;
    const TradeItemRec &t = Edit.TradeSlot[s];
    PickItem(cmbItemGive, t.GiveItem);
    txtItemGiveValue->setText(QString::number(t.GiveValue));
    PickItem(cmbItem2Give, t.GiveItem2);
    txtItem2GiveValue->setText(QString::number(t.GiveValue2));
    PickItem(cmbItemGet, t.GetItem);
    txtItemGetValue->setText(QString::number(t.GetValue));
    txtLevelReq->setText(QString::number(t.LevelReq));
    // A class that isn't in the list gives a negative entry, and the first entry is shown instead.
    const int entry = ClassListEntry(cmbClass, t.ClassReq);
    cmbClass->setCurrentIndex(entry < 0 ? 0 : entry);
    // Ticking must come last: it can run UseItemValue, which reads the chosen item of cmbItemGet
    // and overwrites the payment fields filled above.
    chkValue->setChecked(Edit.ItemValue[s] >= 1);
}

bool FrmShopEditor::UpdateSlot()
{
    // All boxes are read and checked before the slot is touched, so a refusal leaves the slot as
    // it was.
    const int s = lstTradeItem->currentRow() + 1;
    if (!Edit.TradeSlot.Has(s))
        return false;
    const bool byValue = chkValue->isChecked();
    const auto give = BoxNumber(txtItemGiveValue, 0, kAmountMax);
    const auto give2 = BoxNumber(txtItem2GiveValue, 0, kAmountMax);
    const auto get = BoxNumber(txtItemGetValue, 0, kAmountMax);
    const auto level = BoxNumber(txtLevelReq, 0, kAmountMax);
    // The two payment amounts are checked only when they will be used; by item value they are
    // ignored. The wanted amount and the level must be valid either way.
    if ((!byValue && (!give || !give2)) || !get || !level) {
        MsgBox("Amounts and the level must be whole numbers between 0 and 2147483647.", vbOKOnly | vbExclamation,
               GameName);
        return false;
    }
    TradeItemRec &t = Edit.TradeSlot[s];
    if (byValue) {
        const int got = cmbItemGet->currentIndex();
        // The price is taken afresh from the item table, not from the box, and the second payment
        // is cleared. An item with a ShopValue of 250 stores 250 of item 1.
        t.GiveItem = 1;
        t.GiveValue = Item.Has(got) ? Item[got].ShopValue : 0;
        t.GiveItem2 = 0;
        t.GiveValue2 = 0;
    } else {
        // List positions are stored directly as item numbers, with 0 for "None", so the lists must
        // keep the order Fill gives them. The check above guarantees that both amounts hold a
        // value here.
        t.GiveItem = cmbItemGive->currentIndex();
        t.GiveValue = static_cast<int32_t>(*give);
        t.GiveItem2 = cmbItem2Give->currentIndex();
        t.GiveValue2 = static_cast<int32_t>(*give2);
    }
    t.ClassReq = ChosenClass(cmbClass);
    t.LevelReq = static_cast<int32_t>(*level);
    t.GetItem = cmbItemGet->currentIndex();
    t.GetValue = static_cast<int32_t>(*get);
    // The mark lives in an array beside the trade slots, under the same slot number, and must be
    // written along with the slot.
    Edit.ItemValue[s] = byValue ? 1 : 0;
    UpdateShopTradeList();
    return true;
}

void FrmShopEditor::UseItemValue()
{
    if (!chkValue->isChecked()) {
        cmbItemGive->setEnabled(true);
        txtItemGiveValue->setEnabled(true);
        return;
    }
    const int got = cmbItemGet->currentIndex();
    // Covers both "None" at 0 and no selection at -1, as there is no item to take a value from.
    if (got <= 0) {
        MsgBox("Select the shop GiveItem before selecting this!", vbOKOnly, GameName);
        // Clearing the tick calls this method again through stateChanged, and that inner call
        // enables the payment fields.
        chkValue->setChecked(false);
        return;
    }
    // Entry 1 is item 1, the same payment UpdateSlot stores; a list holding only "None" falls back
    // to entry 0.
    cmbItemGive->setCurrentIndex(cmbItemGive->count() > 1 ? 1 : 0);
    cmbItemGive->setEnabled(false);
    txtItemGiveValue->setText(QString::number(Item.Has(got) ? Item[got].ShopValue : 0));
    txtItemGiveValue->setEnabled(false);
}

void FrmShopEditor::Fill()
{
    FillClassList(cmbClass);
    cmbClass->setCurrentIndex(-1);
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    txtJoinSay->setText(FromAnsi(Edit.JoinSay.Trimmed()));
    txtLeaveSay->setText(FromAnsi(Edit.LeaveSay.Trimmed()));
    SetCheckValue(chkFixesItems, Fit("Fixes items switch", Edit.FixesItems, 0, 1));
    SetCheckValue(chkBank, Fit("Bank switch", Edit.Bank, 0, 1));
    txtBuyRate->setText(QString::number(Edit.BuyRate));
    txtSellRate->setText(QString::number(Edit.SellRate));
    // The upper bound follows the list, so it is 11 with the twelve types above.
    cmbType->setCurrentIndex(Fit("Type", Edit.Type, 0, cmbType->count() - 1));
    for (QComboBox *list : {cmbItemGive, cmbItem2Give, cmbItemGet})
        FillNumberedList(list, "None", 1, Item.Last, ItemName);
    // The row is cleared first because UpdateShopTradeList keeps the current one; otherwise a slot
    // chosen earlier would stay chosen.
    lstTradeItem->setCurrentRow(-1);
    UpdateShopTradeList();
}

Refusal FrmShopEditor::Problem(const Rec &) const
{
    // 0 to 255 is the range of the uint8_t fields that Collect writes.
    if (!BoxNumber(txtBuyRate, 0, 255) || !BoxNumber(txtSellRate, 0, 255))
        return "Invalid values for buy/sell rate: each must be a number from 0 to 255.";
    if (!StrictNumber(ToAnsi(txtLevelReq->text())))
        return "Invalid value for level requirement.";
    return {};
}

// Trade slots are not gathered here, since UpdateSlot writes them into Edit. Changes in the slot
// fields that were never confirmed with cmdUpdate are therefore not picked up.
void FrmShopEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    r.JoinSay = ToAnsi(txtJoinSay->text());
    r.LeaveSay = ToAnsi(txtLeaveSay->text());
    r.FixesItems = static_cast<uint8_t>(CheckValue(chkFixesItems));
    r.Bank = static_cast<uint8_t>(CheckValue(chkBank));
    // A box without a valid number leaves the record's present rate in place.
    r.BuyRate = static_cast<uint8_t>(BoxNumber(txtBuyRate, 0, 255).value_or(r.BuyRate));
    r.SellRate = static_cast<uint8_t>(BoxNumber(txtSellRate, 0, 255).value_or(r.SellRate));
    r.Type = static_cast<uint8_t>(cmbType->currentIndex());
}

FrmShopEditor *frmShopEditor() { return g_Form.Get(); }
bool frmShopEditorLoaded() { return g_Form.Loaded(); }

void ShopEditorInit()
{
    // EditorIndex must already hold the shop's number when this runs.
    frmShopEditor()->Open(EditorIndex);
}

} // namespace ov
